// Stepping through UTF-16 text by code point: a surrogate pair is one step, every other unit (an
// unpaired surrogate too) is one step of its own and reads as itself.
#include "platform/codepoints.h"

#include <QtTest>

using namespace Qt::StringLiterals;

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
        QTest::newRow("pair") << u"a"_s + high + low + u"b"_s << QList<uint>{'a', 0x1F600, 'b'}
                              << QList<qsizetype>{1, 3, 4};
        QTest::newRow("lone high at the end")
            << u"a"_s + high << QList<uint>{'a', 0xD83D} << QList<qsizetype>{1, 2};
        QTest::newRow("high before a letter")
            << QString(high) + u"b"_s << QList<uint>{0xD83D, 'b'} << QList<qsizetype>{1, 2};
        QTest::newRow("two highs, then a low")
            << QString(high) + high + low << QList<uint>{0xD83D, 0x1F600} << QList<qsizetype>{1, 3};
        QTest::newRow("lone low") << QString(low) + u"b"_s << QList<uint>{0xDE00, 'b'}
                                  << QList<qsizetype>{1, 2};
        QTest::newRow("low before high")
            << QString(low) + high << QList<uint>{0xDE00, 0xD83D} << QList<qsizetype>{1, 2};
    }
    void stepsByCodePoint() {
        QFETCH(QString, text);
        QFETCH(QList<uint>, codePoints);
        QFETCH(QList<qsizetype>, ends);
        QList<uint> read;
        QList<qsizetype> at;
        for (qsizetype i = 0; i < text.size();) {
            read << nextCodePoint(text, i);
            at << i;
        }
        QCOMPARE(read, codePoints);
        QCOMPARE(at, ends);
    }
};

QTEST_GUILESS_MAIN(TestCodePoints)
#include "tst_codepoints.moc"
