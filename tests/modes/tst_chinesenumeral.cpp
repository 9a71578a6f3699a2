// Chinese numerals to digits: the required results (by the grammar and by the positional reading
// it falls back to), the numerals only the grammar reads right, and the first-run and every-run
// replacements in names and texts.
#include "modes/word_style_regex_pinyin/chinesenumeral.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestChineseNumeral : public QObject {
    Q_OBJECT

private slots:
    void requiredResults_data() {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("digits");
        const char16_t* table[][2] = {
            {u"三万二十一", u"30021"}, {u"一百零五", u"105"}, {u"一千零一", u"1001"}, {u"一万零一", u"10001"},
            {u"一千二百三十四", u"1234"}, {u"壹佰贰拾叁", u"123"}, {u"九十九", u"99"}, {u"一百一十", u"110"},
            {u"一千零一十", u"1010"}, {u"十", u"10"}, {u"十一", u"11"}, {u"二十", u"20"},
            {u"二〇一三", u"2013"}, {u"二○一三", u"2013"}, {u"一二三", u"123"}, {u"五五", u"55"},
            {u"三百五", u"350"}, {u"三千五", u"3500"}, {u"三万五", u"35000"}, {u"百", u"100"},
            {u"万", u"10000"}, {u"十万", u"100000"}, {u"三百万", u"3000000"}, {u"一亿", u"100000000"},
            {u"十亿", u"1000000000"}, {u"零五", u"05"}, {u"○五", u"05"}, {u"○○五", u"005"},
            {u"零零", u"00"}, {u"〇", u"0"}, {u"", u""}, {u"万五", u"10005"}, {u"五a", u"50"},
        };
        for (const auto& row : table)
            QTest::newRow(QString::fromUtf16(row[0]).toUtf8().constData()) << QString::fromUtf16(row[0]) << QString::fromUtf16(row[1]);
    }
    // Both readings give the required results.
    void requiredResults() {
        QFETCH(QString, run);
        QFETCH(QString, digits);
        QCOMPARE(ConvertChineseNumeral(run), digits);
        QCOMPARE(ConvertChineseNumeralPositional(run), digits);
    }

    void grammar_data() {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("positional"); // what the positional reading gives
        QTest::newRow("十 without a digit inside") << u"一百十"_s << u"110"_s << u"10"_s;
        QTest::newRow("零 then 十 without a digit") << u"一千零十"_s << u"1010"_s << u"1000"_s;
        QTest::newRow("tens of 万") << u"二十万"_s << u"200000"_s << u"20000"_s;
        QTest::newRow("十二万") << u"十二万"_s << u"120000"_s << u"100000"_s;
        QTest::newRow("十五万") << u"十五万"_s << u"150000"_s << u"100000"_s;
        QTest::newRow("hundreds of 万") << u"一百二十万"_s << u"1200000"_s << u"100210000"_s;
        QTest::newRow("亿 with a 万 section") << u"一亿二千万"_s << u"120000000"_s << u"102010000"_s;
        QTest::newRow("long digit run stays exact") << u"一二三四五六七八九〇一二三四五六七"_s
                                                    << u"12345678901234567"_s << u"1.23456789012346E+16"_s;
        QTest::newRow("〇 first in a digit run") << u"〇五"_s << u"05"_s << u"5"_s;
    }
    void grammar() {
        QFETCH(QString, run);
        QTEST(ConvertChineseNumeral(run), "digits");
        QTEST(ConvertChineseNumeralPositional(run), "positional");
    }

    void moreGrammar_data() {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("digits");
        QTest::newRow("万亿") << u"三万亿"_s << u"3000000000000"_s;
        QTest::newRow("亿 and 万 sections") << u"五亿零三万零六"_s << u"500030006"_s;
        QTest::newRow("spoken short form after 亿") << u"一亿五"_s << u"150000000"_s;
        QTest::newRow("digit after a bare 亿 is added") << u"亿五"_s << u"100000005"_s;
        QTest::newRow("spoken short form after 百 in a section") << u"一千二百五"_s << u"1250"_s;
        QTest::newRow("萬 and formal digits") << u"贰萬零叁"_s << u"20003"_s;
        QTest::newRow("leading zeros before units") << u"零十二"_s << u"012"_s;
        QTest::newRow("past 64 bits") << u"一亿亿亿"_s << u"1000000000000000000000000"_s;
        QTest::newRow("thousands of 亿") << u"一"_s + QString(2000, u'亿') << u"1"_s + QString(16000, u'0');
    }
    void moreGrammar() {
        QFETCH(QString, run);
        QTEST(ConvertChineseNumeral(run), "digits");
    }

    // Units out of order or repeated are read positionally.
    void fallback_data() {
        QTest::addColumn<QString>("run");
        QTest::newRow("units out of order") << u"十百"_s;
        QTest::newRow("unit repeated") << u"一百一百"_s;
        QTest::newRow("two digits before a unit") << u"二三百"_s;
        QTest::newRow("万 inside a 万 multiplier") << u"一万万"_s;
    }
    void fallback() {
        QFETCH(QString, run);
        QCOMPARE(ConvertChineseNumeral(run), ConvertChineseNumeralPositional(run));
    }

    void replace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("every");
        QTest::newRow("first run only in names") << u"第三章第五节"_s << u"第3章第五节"_s << u"第3章第5节"_s;
        QTest::newRow("run at the end") << u"文档三万二十一"_s << u"文档30021"_s << u"文档30021"_s;
        QTest::newRow("no numeral") << u"abc"_s << u"abc"_s << u"abc"_s;
        QTest::newRow("〇 ends a run") << u"二〇一三"_s << u"2〇一三"_s << u"2〇13"_s;
        QTest::newRow("runs on two lines") << u"三\r十二"_s << u"3\r十二"_s << u"3\r12"_s;
    }
    void replace() {
        QFETCH(QString, text);
        QTEST(ReplaceFirstChineseNumeral(text), "first");
        QTEST(ReplaceEveryChineseNumeral(text), "every");
    }

    void numeralChars() {
        QCOMPARE(ChineseNumeralChars.size(), 29);
        QVERIFY(IsChineseNumeralChar(u'○'));
        QVERIFY(!IsChineseNumeralChar(u'〇'));
    }
};

QTEST_GUILESS_MAIN(TestChineseNumeral)
#include "tst_chinesenumeral.moc"
