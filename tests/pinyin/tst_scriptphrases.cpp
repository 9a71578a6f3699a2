// The traditional characters a simplified text stands for, from OpenCC's tables compiled in at
// build time: the same as OpenCC's own phrase-level conversion gives, character for character.
#include "pinyin/pinyinwords.h"
#include "pinyin/scriptphrases.h"
#include "platform/chinesescript.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QString traditional(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    std::vector<char32_t> forms(std::size_t(characters.size()));
    pinyin::traditionalForms(characters, forms);
    QString out;
    for (const char32_t c : forms)
        out += QChar::fromUcs4(c);
    return out;
}

} // namespace

class TestScriptPhrases : public QObject {
    Q_OBJECT

private slots:
    void traditionalForms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("forms");
        // One simplified character for characters that traditional script keeps apart.
        QTest::newRow("发 of hair") << u"头发"_s << u"頭髮"_s;
        QTest::newRow("发 of sending") << u"发货"_s << u"發貨"_s;
        QTest::newRow("干 of drying") << u"晒干"_s << u"曬乾"_s;
        QTest::newRow("干 of doing") << u"干活"_s << u"幹活"_s;
        QTest::newRow("只 as a measure word") << u"两只鸟"_s << u"兩隻鳥"_s;
        QTest::newRow("只 as only") << u"只是"_s << u"只是"_s;
        // From the left, the longest phrase: 发展 before 展览.
        QTest::newRow("longest phrase from the left") << u"发展览"_s << u"發展覽"_s;
        QTest::newRow("no phrase: first forms") << u"书"_s << u"書"_s;
        QTest::newRow("already traditional") << u"頭髮"_s << u"頭髮"_s;
        QTest::newRow("outside the BMP") << u"𠀀发"_s << u"𠀀發"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void traditionalForms() {
        QFETCH(QString, text);
        QFETCH(QString, forms);
        QCOMPARE(traditional(text), forms);
    }

    // The compiled-in tables convert as OpenCC converts: every seventh of libpinyin's words, alone
    // and run together with the next two (so that phrases meet across words).
    void sameAsOpenCC() {
        const pinyinwords::Table& table = pinyinwords::table();
        const auto word = [&table](std::size_t w) {
            return QString::fromUtf16(table.keys + table.starts[w],
                                      qsizetype(table.starts[w + 1] - table.starts[w]));
        };
        int compared = 0;
        for (std::size_t w = 0; w + 2 < table.count; w += 7) {
            for (const QString& text : {word(w), word(w) + word(w + 1) + word(w + 2)}) {
                const QString converted = ConvertChinesePhrases(text, ScriptDirection::ToTraditional);
                if (converted.toUcs4().size() != text.toUcs4().size()) continue; // no place kept
                QCOMPARE(traditional(text), converted);
                ++compared;
            }
        }
        QVERIFY(compared > 20000);
    }
};

QTEST_GUILESS_MAIN(TestScriptPhrases)
#include "tst_scriptphrases.moc"
