// Stepping through UTF-16 text by code point: a surrogate pair is one step, every other unit (an
// unpaired surrogate too) is one step of its own and reads as itself. Cutting text at a length
// keeps every such code point whole.
#include "platform/codepoints.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Checks two functions over UTF-16 text with tables of paired, unpaired and swapped surrogates.
// nextCodePoint returns the code point at an index and moves that index past it, so calling it
// until the end walks the whole text. codePointCut takes a maximum number of units and returns how
// many to keep, giving up one unit when the limit would split a pair.
class TestCodePoints : public QObject {
    Q_OBJECT

private slots:
    void stepsByCodePoint_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<uint>>("codePoints");
        QTest::addColumn<QList<qsizetype>>("ends"); // where each step leaves the index
        const QChar high(0xD83D), low(0xDE00);      // together U+1F600
        QTest::newRow("empty") << QString() << QList<uint>{} << QList<qsizetype>{};
        QTest::newRow("BMP characters")
            << u"a中é"_s << QList<uint>{'a', 0x4E2D, 0xE9} << QList<qsizetype>{1, 2, 3};
        // The index goes from 0 to 1 after a, to 3 after the pair and to 4 after b. The pair reads
        // as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        QTest::newRow("pair") << u"a"_s + high + low + u"b"_s << QList<uint>{'a', 0x1F600, 'b'}
                              << QList<qsizetype>{1, 3, 4};
        QTest::newRow("lone high at the end")
            << u"a"_s + high << QList<uint>{'a', 0xD83D} << QList<qsizetype>{1, 2};
        QTest::newRow("high before a letter")
            << QString(high) + u"b"_s << QList<uint>{0xD83D, 'b'} << QList<qsizetype>{1, 2};
        // The first high is followed by another high, so it stands alone and moves the index by
        // one. The second joins the low and moves it by two, to 3.
        QTest::newRow("two highs, then a low")
            << QString(high) + high + low << QList<uint>{0xD83D, 0x1F600} << QList<qsizetype>{1, 3};
        QTest::newRow("lone low") << QString(low) + u"b"_s << QList<uint>{0xDE00, 'b'}
                                  << QList<qsizetype>{1, 2};
        // The two halves make a pair only with the high first. In this order they are two steps.
        QTest::newRow("low before high")
            << QString(low) + high << QList<uint>{0xDE00, 0xD83D} << QList<qsizetype>{1, 2};
    }
    void stepsByCodePoint() {
        QFETCH(QString, text);
        QFETCH(QList<uint>, codePoints);
        QFETCH(QList<qsizetype>, ends);
        QList<uint> read;
        QList<qsizetype> at;
        // The loop has no increment of its own: nextCodePoint advances i, and must do so even on
        // an unpaired surrogate or the loop would not end.
        for (qsizetype i = 0; i < text.size();) {
            read << nextCodePoint(text, i);
            at << i;
        }
        QCOMPARE(read, codePoints);
        // Checked apart from the values, since a right code point could still leave the index in
        // the wrong place.
        QCOMPARE(at, ends);
    }

    void cutsBetweenCodePoints_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("maxUnits");
        QTest::addColumn<qsizetype>("kept");
        const QChar high(0xD83D), low(0xDE00); // together U+1F600
        const QString pair = QString(high) + low;
        QTest::newRow("empty") << QString() << qsizetype(3) << qsizetype(0);
        QTest::newRow("no length") << u"ab"_s << qsizetype(0) << qsizetype(0);
        // A negative limit gives 0 and is not passed on as a length.
        QTest::newRow("a length below 0") << u"ab"_s << qsizetype(-1) << qsizetype(0);
        QTest::newRow("shorter than the length") << u"ab"_s << qsizetype(5) << qsizetype(2);
        QTest::newRow("as long as the length") << u"ab"_s << qsizetype(2) << qsizetype(2);
        QTest::newRow("cut between characters") << u"a中b"_s << qsizetype(2) << qsizetype(2);
        // The units are a, b, high, low. A limit of 3 falls between high and low, so the cut moves
        // back to 2.
        QTest::newRow("cut inside a pair") << u"ab"_s + pair << qsizetype(3) << qsizetype(2);
        QTest::newRow("cut after a pair") << u"a"_s + pair + u"b"_s << qsizetype(3) << qsizetype(3);
        // The limit equals the text's size, so the pair is complete and there is no unit after the
        // cut to look at.
        QTest::newRow("pair at the very end") << u"a"_s + pair << qsizetype(3) << qsizetype(3);
        // Moving back from 1 leaves nothing, so the result can be 0 although the limit is above 0.
        QTest::newRow("cut inside the first pair") << pair + pair << qsizetype(1) << qsizetype(0);
        // A high just before the cut is not enough to move it: the next unit is b, not a low, so
        // both units stay.
        QTest::newRow("unpaired high at the cut") << u"a"_s + high + u"b"_s << qsizetype(2) << qsizetype(2);
        QTest::newRow("unpaired low at the cut") << u"a"_s + low + u"b"_s << qsizetype(2) << qsizetype(2);
    }
    void cutsBetweenCodePoints() {
        QFETCH(QString, text);
        QFETCH(qsizetype, maxUnits);
        QFETCH(qsizetype, kept);
        QCOMPARE(codePointCut(text, maxUnits), kept);
    }
};

QTEST_GUILESS_MAIN(TestCodePoints)
#include "tst_codepoints.moc"
