// The style rules of names and text contents: letter styles per code point, width and script
// conversions and their order, and the line handling of text contents (each line end kept).
#include "modes/word_style_regex_pinyin/stylerule.h"
#include "modes/word_style_regex_pinyin/textlines.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Settings from a table row: width 0 none, 1 half, 2 full; script 0 none, 1 "繁→简", 2 "简→繁".
StyleSettings settingsOf(int style, int width, int script) {
    StyleSettings s;
    // The number is cast as it stands, so every row depends on the numeric values of LetterStyle;
    // renumbering that enum changes what the rows test.
    s.style = LetterStyle(style);
    s.width = width == 1   ? WidthConversion::ToHalf
              : width == 2 ? WidthConversion::ToFull
                           : WidthConversion::None;
    // With script 0 the field keeps the default StyleSettings gives it, and the rows rely on that
    // default converting nothing.
    if (script) s.script = script == 1 ? ScriptDirection::ToSimplified : ScriptDirection::ToTraditional;
    return s;
}

// The columns must exist before the first newRow, and each row's values must follow this order and
// these types. checkRow fetches them by the same names.
void addSettingsColumns() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("script");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
}

// The rule applied to the current table row's settings and input gives its output.
void checkRow(QString (*rule)(const QString&, const StyleSettings&)) {
    QFETCH(int, style);
    QFETCH(int, width);
    QFETCH(int, script);
    QFETCH(QString, input);
    QTEST(rule(input, settingsOf(style, width, script)), "output");
}

} // namespace

class TestStyleRule : public QObject {
    Q_OBJECT

private slots:
    void computeStyleName_data() {
        // As the rows show, style 0 raises the first character, 1 is proper case, 2 swaps case, 3
        // lowers, 4 raises all, 5 keeps the letters and 6 turns Chinese numerals into digits.
        addSettingsColumns();
        QTest::newRow("first character up") << 0 << 0 << 0 << u"my file 1"_s << u"My file 1"_s;
        QTest::newRow("first character a digit") << 0 << 0 << 0 << u"1abc"_s << u"1abc"_s;
        QTest::newRow("proper case") << 1 << 0 << 0 << u"hELLO wORLD"_s << u"Hello World"_s;
        // A tab starts a new word but a hyphen does not, so b is raised and c stays small.
        QTest::newRow("proper case, tab and hyphen") << 1 << 0 << 0 << u"a\tb-c"_s << u"A\tB-c"_s;
        QTest::newRow("swap ASCII case only") << 2 << 0 << 0 << u"My File 1 Ａｂé"_s << u"mY fILE 1 Ａｂé"_s;
        QTest::newRow("swap ignores width and script") << 2 << 2 << 1 << u"ab電"_s << u"AB電"_s;
        QTest::newRow("lower") << 3 << 0 << 0 << u"My FILE"_s << u"my file"_s;
        // A full upper-casing would turn ß into SS and lengthen the name from 6 to 7 characters;
        // the rule leaves ß alone instead.
        QTest::newRow("upper keeps the length") << 4 << 0 << 0 << u"straße"_s << u"STRAßE"_s;
        // This letter is a surrogate pair in UTF-16. Mapping each 16-bit unit by itself would find
        // no capital, so the rule has to work on whole code points.
        QTest::newRow("upper beyond 16 bits") << 4 << 0 << 0 << u"\U00010428x"_s << u"\U00010400X"_s;
        QTest::newRow("keep, half width then simplified")
            << 5 << 1 << 1 << u"ＡＢ　電影～｟ｱ"_s << u"AB 电影~｟ｱ"_s;
        QTest::newRow("keep, full width") << 5 << 2 << 0 << u"a b~"_s << u"ａ　ｂ～"_s;
        QTest::newRow("upper then full width then traditional") << 4 << 2 << 2 << u"a头"_s << u"Ａ頭"_s;
        // In a name 三 becomes 3 and the later 五 stays; the text rules below convert every run.
        QTest::newRow("numeral, first run only") << 6 << 0 << 0 << u"第三章第五节"_s << u"第3章第五节"_s;
        QTest::newRow("numeral ignores the script") << 6 << 0 << 1 << u"三電"_s << u"3電"_s;
        QTest::newRow("numeral, none in the name") << 6 << 0 << 0 << u"abc"_s << u"abc"_s;
    }
    void computeStyleName() { checkRow(ComputeStyleName); }

    void convertStyleText_data() {
        addSettingsColumns();
        // Each line gets CR LF and one more CR LF closes the whole text, so two lines give three
        // line ends. Empty text has no lines and leaves just the closing one.
        QTest::newRow("upper, no final line end") << 4 << 0 << 0 << u"a\r\nb"_s << u"A\r\nB\r\n\r\n"_s;
        QTest::newRow("empty text") << 5 << 0 << 0 << QString() << u"\r\n"_s;
        QTest::newRow("CR line ends become CR LF") << 5 << 0 << 0 << u"a\rb\r"_s << u"a\r\nb\r\n\r\n"_s;
        QTest::newRow("first character of each line, spaces trimmed")
            << 0 << 0 << 0 << u"  hello world \r\nx"_s << u"Hello world\r\nX\r\n\r\n"_s;
        // Here only CR or CR LF splits lines, so b is not a first character and stays small.
        // ConvertStyleLines does split at a lone line feed.
        QTest::newRow("line feed alone stays inside the line")
            << 0 << 0 << 0 << u"a\nb"_s << u"A\nb\r\n\r\n"_s;
        // The tab survives and counts as the first character, which is why h is not raised.
        QTest::newRow("tabs are not trimmed") << 0 << 0 << 0 << u"\thi"_s << u"\thi\r\n\r\n"_s;
        QTest::newRow("swap case per line") << 2 << 0 << 0 << u"ab 中文 CD"_s << u"AB 中文 cd\r\n\r\n"_s;
        QTest::newRow("proper case: CR starts a word")
            << 1 << 0 << 0 << u"aB\r\ncD"_s << u"Ab\r\nCd\r\n\r\n"_s;
        QTest::newRow("every numeral run") << 6 << 0 << 0 << u"三\r\n十二"_s << u"3\r\n12\r\n\r\n"_s;
        QTest::newRow("width and script after the line style")
            << 0 << 2 << 1 << u"ab電"_s << u"Ａｂ电\r\n\r\n"_s;
        // GBK has no code for U+20000 or the emoji, so a detour through that code page would lose
        // them while 電 is converted.
        QTest::newRow("outside GBK survives")
            << 5 << 0 << 1 << u"電\U00020000😀"_s << u"电\U00020000😀\r\n\r\n"_s;
    }
    void convertStyleText() { checkRow(ConvertStyleText); }

    void convertStyleLines_data() {
        addSettingsColumns();
        // Unlike ConvertStyleText, this rule adds no line end of its own, so empty input gives
        // empty output.
        QTest::newRow("empty text stays empty") << 4 << 0 << 0 << QString() << QString();
        QTest::newRow("each line end kept, last without one")
            << 4 << 0 << 0 << u"a\r\nb\nc\rd"_s << u"A\r\nB\nC\rD"_s;
        QTest::newRow("last line end kept") << 4 << 0 << 0 << u"a\n"_s << u"A\n"_s;
        // LF followed by CR is not a pair: an empty line lies between them, and b opens the third
        // line and is raised.
        QTest::newRow("LF CR is two line ends") << 0 << 0 << 0 << u"a\n\rb"_s << u"A\n\rB"_s;
        QTest::newRow("blank lines kept") << 0 << 0 << 0 << u"\n\r\n\r"_s << u"\n\r\n\r"_s;
        QTest::newRow("first upper per LF line, spaces trimmed")
            << 0 << 0 << 0 << u"  hi there \nx"_s << u"Hi there\nX"_s;
        // Trimming empties the line but its line end stays, so the number of lines does not
        // change.
        QTest::newRow("spaces-only line becomes empty") << 0 << 0 << 0 << u"a\n   \nb"_s << u"A\n\nB"_s;
        QTest::newRow("proper case per line") << 1 << 0 << 0 << u"aB cD\neF"_s << u"Ab Cd\nEf"_s;
        QTest::newRow("swap ASCII case, others kept")
            << 2 << 0 << 0 << u"ab 中文 CD\r\n"_s << u"AB 中文 cd\r\n"_s;
        QTest::newRow("lower") << 3 << 0 << 0 << u"AB\rCD"_s << u"ab\rcd"_s;
        QTest::newRow("keep changes nothing") << 5 << 0 << 0 << u" a\tb \r\n"_s << u" a\tb \r\n"_s;
        // Both 三 and 五 are converted, and 十二 is read as one number, 12, not digit by digit.
        QTest::newRow("every numeral run in every line") << 6 << 0 << 0 << u"三和五\n十二"_s << u"3和5\n12"_s;
        QTest::newRow("width and script after the style") << 0 << 2 << 1 << u"ab電\nc"_s << u"Ａｂ电\nＣ"_s;
        // The space becomes an ideographic space, while CR and LF pass through unconverted.
        QTest::newRow("full width leaves line ends") << 5 << 2 << 0 << u"a b\r\n"_s << u"ａ　ｂ\r\n"_s;
        QTest::newRow("outside the BMP survives")
            << 4 << 0 << 1 << u"電\U00020000😀a\n"_s << u"电\U00020000😀A\n"_s;
    }
    void convertStyleLines() { checkRow(ConvertStyleLines); }

    // Each line as the converter sees it, bracketed, shows where lines start and end.
    void mapTextLines_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one line, no end") << u"ab"_s << u"[ab]"_s;
        QTest::newRow("CR LF, LF, CR") << u"a\r\nb\nc\rd"_s << u"[a]\r\n[b]\n[c]\r[d]"_s;
        QTest::newRow("ending line end, no empty line after it") << u"a\n"_s << u"[a]\n"_s;
        QTest::newRow("blank lines") << u"\n\r\n"_s << u"[]\n[]\r\n"_s;
        // The first CR has no LF after it and ends a line alone; the second pairs with the LF.
        // That makes two empty lines, not three.
        QTest::newRow("CR CR LF") << u"\r\r\n"_s << u"[]\r[]\r\n"_s;
        QTest::newRow("line end alone") << u"\r"_s << u"[]\r"_s;
    }
    void mapTextLines() {
        QFETCH(QString, input);
        // The closing bracket lands before the line end, which proves that the converter receives
        // the line without it and that MapTextLines puts it back.
        QTEST(MapTextLines(input, [](const QString& line) { return u'[' + line + u']'; }), "output");
    }
};

QTEST_GUILESS_MAIN(TestStyleRule)
#include "tst_stylerule.moc"
