// Chinese numerals to digits: the required results (by the grammar and by the positional reading),
// the numerals only the grammar reads right, the runs it cannot read and leaves alone, variant
// characters and ASCII digits in a numeral, and the first-run and every-run replacements in names
// and texts.
#include "modes/word_style_regex_pinyin/chinesenumeral.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Qt Test runs each check slot once for every row its matching _data slot adds, and a row carries
// a run or text with the results it must give. The conversion slots feed bare runs to
// ConvertChineseNumeral, the replace slot feeds whole texts to the two replacement functions, and
// the unreadable runs go through both layers. No state is kept between slots, so a row can be
// added or moved without touching the others.
class TestChineseNumeral : public QObject {
    Q_OBJECT

private slots:
    void requiredResults_data() {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("digits");
        // 三万二十一 is 3 × 10000 + 2 × 10 + 1 = 30021. A last digit straight after a unit takes the
        // next lower unit, so 三百五 is 350, while 零 stops that and 一百零五 is 105. A bare 万 has no
        // multiplier digit to shorten, so 万五 adds up to 10005. Runs without units are read place
        // by place, which keeps the zeros of ○○五.
        const char16_t* table[][2] = {
            {u"三万二十一", u"30021"},
            {u"一百零五", u"105"},
            {u"一千零一", u"1001"},
            {u"一万零一", u"10001"},
            {u"一千二百三十四", u"1234"},
            {u"壹佰贰拾叁", u"123"},
            {u"九十九", u"99"},
            {u"一百一十", u"110"},
            {u"一千零一十", u"1010"},
            {u"十", u"10"},
            {u"十一", u"11"},
            {u"二十", u"20"},
            {u"二〇一三", u"2013"},
            {u"二○一三", u"2013"},
            {u"一二三", u"123"},
            {u"五五", u"55"},
            {u"三百五", u"350"},
            {u"三千五", u"3500"},
            {u"三万五", u"35000"},
            {u"百", u"100"},
            {u"万", u"10000"},
            {u"十万", u"100000"},
            {u"三百万", u"3000000"},
            {u"一亿", u"100000000"},
            {u"十亿", u"1000000000"},
            {u"零五", u"05"},
            {u"○五", u"05"},
            {u"○○五", u"005"},
            {u"零零", u"00"},
            {u"〇", u"0"},
            {u"", u""},
            {u"万五", u"10005"},
            {u"五a", u"50"},
        };
        // The run itself names the row. The UTF-8 bytes are a temporary that lives until the end
        // of the statement, long enough because newRow copies the name.
        for (const auto& row : table)
            QTest::newRow(QString::fromUtf16(row[0]).toUtf8().constData())
                << QString::fromUtf16(row[0]) << QString::fromUtf16(row[1]);
    }
    void requiredResults() {
        QFETCH(QString, run);
        QFETCH(QString, digits);
        // Strings are compared, not numbers, so a lost leading zero (5 for 05) fails the row.
        QCOMPARE(ConvertChineseNumeral(run), digits);
    }

    void grammar_data() {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("digits");
        // 十 with no digit before it counts as one ten even inside a numeral: 100 + 10.
        QTest::newRow("十 without a digit inside") << u"一百十"_s << u"110"_s;
        QTest::newRow("零 then 十 without a digit") << u"一千零十"_s << u"1010"_s;
        QTest::newRow("tens of 万") << u"二十万"_s << u"200000"_s;
        QTest::newRow("十二万") << u"十二万"_s << u"120000"_s;
        QTest::newRow("十五万") << u"十五万"_s << u"150000"_s;
        QTest::newRow("hundreds of 万") << u"一百二十万"_s << u"1200000"_s;
        // Each section is multiplied by its own unit and then added: 1 × 100000000 + 2000 × 10000.
        QTest::newRow("亿 with a 万 section") << u"一亿二千万"_s << u"120000000"_s;
        // Seventeen digits are past 2^53, where a double no longer holds each whole number, so a
        // conversion through floating point would change the last digits.
        QTest::newRow("long digit run stays exact")
            << u"一二三四五六七八九〇一二三四五六七"_s << u"12345678901234567"_s;
        QTest::newRow("〇 first in a digit run") << u"〇五"_s << u"05"_s;
    }
    void grammar() {
        QFETCH(QString, run);
        // QTEST fetches the expected value from the column named by its second argument, so that
        // column needs no QFETCH here.
        QTEST(ConvertChineseNumeral(run), "digits");
    }

    void moreGrammar_data() {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("digits");
        // 万 can stand in the multiplier of 亿: 3 × 10^4 × 10^8 = 3 × 10^12.
        QTest::newRow("万亿") << u"三万亿"_s << u"3000000000000"_s;
        QTest::newRow("亿 and 万 sections") << u"五亿零三万零六"_s << u"500030006"_s;
        // The 5 takes the unit one step below 亿, which is ten million: 100000000 + 50000000.
        QTest::newRow("spoken short form after 亿") << u"一亿五"_s << u"150000000"_s;
        QTest::newRow("digit after a bare 亿 is added") << u"亿五"_s << u"100000005"_s;
        QTest::newRow("spoken short form after 百 in a section") << u"一千二百五"_s << u"1250"_s;
        QTest::newRow("萬 and formal digits") << u"贰萬零叁"_s << u"20003"_s;
        // The leading zero is kept as a character in front of the value of the rest: 0, then 12.
        QTest::newRow("leading zeros before units") << u"零十二"_s << u"012"_s;
        // Each 亿 multiplies by 10^8 again, giving 10^24, while a 64-bit integer ends near 1.8 ×
        // 10^19.
        QTest::newRow("past 64 bits") << u"一亿亿亿"_s << u"1000000000000000000000000"_s;
        // 2000 units of eight zeros each make 16000 zeros, so neither the value nor the length of
        // the result may have a fixed limit near ordinary sizes.
        QTest::newRow("thousands of 亿") << u"一"_s + QString(2000, u'亿') << u"1"_s + QString(16000, u'0');
        // 〇, 两 and 兩, 億, the traditional forms 貳 參 叄 陸, and 廿 and 卅 are numeral characters.
        QTest::newRow("两 before 千, spoken short form") << u"两千六"_s << u"2600"_s;
        QTest::newRow("兩 and 萬") << u"兩萬"_s << u"20000"_s;
        QTest::newRow("〇 filling a gap") << u"三千〇二"_s << u"3002"_s;
        QTest::newRow("〇 in a digit run") << u"二〇二三"_s << u"2023"_s;
        QTest::newRow("億") << u"一億"_s << u"100000000"_s;
        QTest::newRow("億 and 萬 sections") << u"三億零五萬"_s << u"300050000"_s;
        QTest::newRow("traditional formal digits") << u"貳佰參拾陸"_s << u"236"_s;
        QTest::newRow("叄") << u"叄仟"_s << u"3000"_s;
        QTest::newRow("digits without units") << u"貳參陸两"_s << u"2362"_s;
        QTest::newRow("廿") << u"廿"_s << u"20"_s;
        QTest::newRow("廿 and a digit") << u"廿一"_s << u"21"_s;
        QTest::newRow("卅 and a digit") << u"卅五"_s << u"35"_s;
        QTest::newRow("廿 after 百") << u"二百廿"_s << u"220"_s;
        QTest::newRow("leading 〇 before units") << u"〇十二"_s << u"012"_s;
        // Values past 2^53 come out exactly, in plain digits.
        QTest::newRow("sixteen nines")
            << u"九千九百九十九万九千九百九十九亿九千九百九十九万九千九百九十九"_s << u"9999999999999999"_s;
        // This is the smallest positive whole number a double cannot hold. It is built as (9007 ×
        // 10^4 + 1992) × 10^8 + 5474 × 10^4 + 993.
        QTest::newRow("2^53 + 1") << u"九千零七万一千九百九十二亿五千四百七十四万零九百九十三"_s
                                  << u"9007199254740993"_s;
        QTest::newRow("long digit run")
            << u"一二三四五六七八九〇一二三四五六七八九〇"_s << u"12345678901234567890"_s;
    }
    void moreGrammar() {
        QFETCH(QString, run);
        QTEST(ConvertChineseNumeral(run), "digits");
    }

    // A run the grammar cannot read comes back exactly as it stands: no invented number, no
    // exponent form.
    void unreadableLeftAlone_data() {
        QTest::addColumn<QString>("run");
        // Inside a section the units must fall from left to right, and here 百 follows the smaller
        // 十.
        QTest::newRow("units out of order") << u"十百"_s;
        QTest::newRow("unit repeated") << u"一百一百"_s;
        QTest::newRow("two digits before a unit") << u"二三百"_s;
        // Unlike 亿, which may be repeated (一亿亿亿 above), 万 may not multiply a value that already
        // holds 万.
        QTest::newRow("万 inside a 万 multiplier") << u"一万万"_s;
        QTest::newRow("十 after 十") << u"十一十二"_s;
        QTest::newRow("bare 十 after a bare 百") << u"百十一"_s;
        QTest::newRow("百 after 百") << u"一百百"_s;
        QTest::newRow("bare 千 after 万") << u"一千万千"_s;
        QTest::newRow("万万 after 千") << u"一千万万"_s;
        // 一千零十 is read as 1010, but the bare unit after 零 is accepted for 十 and not for 百.
        QTest::newRow("bare 百 after 零") << u"一千零百"_s;
        QTest::newRow("bare 万 after 亿") << u"一亿万"_s;
        QTest::newRow("leading zeros kept with the run") << u"零百十一"_s;
        QTest::newRow("variant characters kept") << u"兩兩千"_s;
        QTest::newRow("two ASCII digits before 千") << u"12千"_s;
        QTest::newRow("two ASCII digits after 千") << u"1千50"_s;
        QTest::newRow("ASCII multiplier 0") << u"0万"_s;
        // The limit of 9999 belongs to 万 alone: 12000亿 is read in the replacement rows.
        QTest::newRow("ASCII multiplier of 万 past 9999") << u"12000万"_s;
    }
    void unreadableLeftAlone() {
        QFETCH(QString, run);
        QCOMPARE(ConvertChineseNumeral(run), run);
        // The run is framed by ordinary characters to show that the replacement does not convert a
        // readable part of it, such as 一百 out of 一百百.
        QCOMPARE(ReplaceFirstChineseNumeral(u"第"_s + run + u"集"_s), u"第"_s + run + u"集"_s);
    }

    void replace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("every");
        QTest::newRow("first run only in names") << u"第三章第五节"_s << u"第3章第五节"_s << u"第3章第5节"_s;
        QTest::newRow("run at the end") << u"文档三万二十一"_s << u"文档30021"_s << u"文档30021"_s;
        QTest::newRow("no numeral") << u"abc"_s << u"abc"_s << u"abc"_s;
        QTest::newRow("〇 inside a run") << u"二〇一三年"_s << u"2013年"_s << u"2013年"_s;
        // The line break ends the first run. Joined across it, the characters would read as 三十二,
        // one number instead of two.
        QTest::newRow("runs on two lines") << u"三\r十二"_s << u"3\r十二"_s << u"3\r12"_s;
        QTest::newRow("no exponent form") << u"第一千万万集"_s << u"第一千万万集"_s << u"第一千万万集"_s;
        QTest::newRow("两 not cut off") << u"第两千六集"_s << u"第2600集"_s << u"第2600集"_s;
        QTest::newRow("億 not cut off") << u"一億元"_s << u"100000000元"_s << u"100000000元"_s;
        // ASCII digits next to a run with units belong to the numeral; where the grammar cannot read
        // them, or they belong to a decimal number, or digits of another script touch the run, it stays.
        QTest::newRow("multiplier of 万") << u"约100万人"_s << u"约1000000人"_s << u"约1000000人"_s;
        QTest::newRow("single digit before 千") << u"3千"_s << u"3000"_s << u"3000"_s;
        // An ASCII 0 does the work of 零: 100 + 01 = 101, and the 1 does not become a ten.
        QTest::newRow("zero filling a gap") << u"1百01"_s << u"101"_s << u"101"_s;
        QTest::newRow("two digits before 万") << u"12万"_s << u"120000"_s << u"120000"_s;
        // A single digit after 万 is the short form, 10000 + 5 × 1000, whereas the four digits of
        // 2万5000 in the next row are added as they stand.
        QTest::newRow("spoken short form") << u"月薪1万5"_s << u"月薪15000"_s << u"月薪15000"_s;
        QTest::newRow("digits after 万") << u"2万5000"_s << u"25000"_s << u"25000"_s;
        QTest::newRow("亿 and 万") << u"1亿2000万"_s << u"120000000"_s << u"120000000"_s;
        QTest::newRow("ASCII multiplier of 亿") << u"12000亿"_s << u"1200000000000"_s << u"1200000000000"_s;
        QTest::newRow("digits between runs")
            << u"共3千元和5百元"_s << u"共3000元和5百元"_s << u"共3000元和500元"_s;
        // Taking only the 5 as multiplier would turn 1.5万 into 1.50000, so the whole decimal
        // number blocks the run.
        QTest::newRow("decimal point before") << u"1.5万"_s << u"1.5万"_s << u"1.5万"_s;
        QTest::newRow("thousands separator before") << u"1,200万"_s << u"1,200万"_s << u"1,200万"_s;
        QTest::newRow("decimal point after") << u"3万5.2"_s << u"3万5.2"_s << u"3万5.2"_s;
        // The point is followed by a letter and not by a digit, so the 5 still belongs to the
        // numeral and the file extension is left in place.
        QTest::newRow("a point that is no decimal point")
            << u"3万5.jpg"_s << u"35000.jpg"_s << u"35000.jpg"_s;
        QTest::newRow("full-width digits before") << u"１５万"_s << u"１５万"_s << u"１５万"_s;
        // Without a unit the run does not reach out to the ASCII digits beside it, so 二 alone is
        // converted and the decimal point does not matter.
        QTest::newRow("digit run without units as today") << u"1.5二"_s << u"1.52"_s << u"1.52"_s;
        // ASCII digits alone do not count as the first run; 三 does.
        QTest::newRow("plain digits are no run") << u"2023年三月"_s << u"2023年3月"_s << u"2023年3月"_s;
    }
    void replace() {
        QFETCH(QString, text);
        QTEST(ReplaceFirstChineseNumeral(text), "first");
        QTEST(ReplaceEveryChineseNumeral(text), "every");
    }

    void numeralChars() {
        for (const QChar c :
             u"一二三四五六七八九○壹贰叁肆伍陆柒捌玖零百千万亿佰仟萬十拾〇两兩貳參叄陸億廿卅"_s)
            QVERIFY2(IsChineseNumeralChar(c), qPrintable(QString(c)));
        // An ASCII digit is no numeral character by itself, although the replacements draw it into
        // a run that has a unit.
        QVERIFY(!IsChineseNumeralChar(u'5'));
        QVERIFY(!IsChineseNumeralChar(u'个'));
    }
};

// The tests need no window system, so this main creates a core application only.
QTEST_GUILESS_MAIN(TestChineseNumeral)
#include "tst_chinesenumeral.moc"
