#include "modes/word_style_regex_pinyin/hantopinyin.h"

#include "pinyin/pinyinreader.h"
#include "pinyin/syllable.h"
#include "platform/codepoints.h"

#include <QStringList>

#include <array>

namespace {

struct ToneRow {
    QStringView marked;
    QStringView digit;
    QStringView plain;
};

// The rows after the four tones of a, e, i, o, u and ü (v).
constexpr std::array<ToneRow, 6> OtherRows{{
    {u"ü", u"v", u"v"},
    {u"\uE7C7", u"m2", u"m"},                    // m with acute, as older Chinese code pages write it
    {pinyin::markedForms(u'n')[1], u"n2", u"n"}, // ń
    {pinyin::markedForms(u'n')[2], u"n4", u"n"}, // ň
    {u"\uE7C8", u"n2", u"n"},                    // n with grave, likewise
    {u"\u0261", u"g", u"g"},                     // script ɡ
}};

struct ToneText {
    QString marked;
    QString digit;
    QString plain;
};

// The 30 rows: tone-marked letter, the same with a tone digit, the plain letter; the four tones of
// each vowel as pinyin marks them (pinyin::ToneLetters), then the other rows.
const std::array<ToneText, 30>& toneTable() {
    static const std::array<ToneText, 30> Table = [] {
        std::array<ToneText, 30> rows;
        std::size_t at = 0;
        for (const pinyin::ToneLetter& letter : pinyin::ToneLetters) {
            if (!QStringView(u"aeiouv").contains(QChar(letter.plain))) continue;
            for (int tone = 1; tone <= 4; ++tone)
                rows[at++] = {letter.marked[std::size_t(tone - 1)].toString(),
                              QChar(letter.plain) + QString::number(tone), QString(QChar(letter.plain))};
        }
        for (const ToneRow& row : OtherRows)
            rows[at++] = {row.marked.toString(), row.digit.toString(), row.plain.toString()};
        return rows;
    }();
    return Table;
}

} // namespace

QString CHanToPinYin::initialOf(const QString& reading) const {
    const QString first = reading.left(1);
    if (!OnlyOneChar && (first == u"z" || first == u"c" || first == u"s") && reading.mid(1, 1) == u"h")
        return reading.left(2);
    return first;
}

QString CHanToPinYin::GetPinYin(const QString& HzStr, ToneMarks tones) const {
    if (HzStr.isEmpty()) return {};
    const QStringList readings = reader_.readingsInContext(HzStr);
    QStringList pieces;
    pieces.reserve(readings.size());
    qsizetype at = 0;
    for (const QString& reading : readings) {
        // The character's own units: a surrogate pair is one character.
        const qsizetype from = at;
        const char32_t c = nextCodePoint(HzStr, at);
        const QStringView character = QStringView(HzStr).sliced(from, at - from);
        if (from > 0 && PinyinReader::isCombiningMark(c)) {
            // A combining mark (é stored as e and U+0301) belongs to the character before it: it
            // follows that character's piece without a separator, and goes where a character
            // without a reading goes.
            if (!OnlyPy) pieces.last() += character;
            continue;
        }
        if (!reading.isEmpty()) {
            const QString syllable = InitialOnly ? initialOf(reading) : reading;
            pieces << (tones == ToneMarks::Strip ? pinyin::toneless(syllable) : syllable);
        } else if (!OnlyPy) {
            pieces << character.toString();
        }
    }
    // Each piece followed by the separator, the last separator cut.
    return pieces.join(Seperator);
}

QString AdjustPhoneticNotation(const QString& Hz, int pn) {
    if (pn != 1) return Hz;
    QString out = Hz;
    for (const ToneText& row : toneTable())
        out.replace(row.marked, row.plain);
    for (const ToneText& row : toneTable())
        out.replace(row.digit, row.plain);
    return out;
}

QString ConvertToPinYin(PinyinReader& reader, const QString& text, const PinyinArgs& args) {
    CHanToPinYin converter(reader);
    converter.OnlyPy = args.onlyPinyin;
    if (!args.separator.isEmpty()) {
        converter.Seperator = args.separator;
        converter.UseSeperator = true;
    }
    converter.InitialOnly = args.initials;
    converter.OnlyOneChar = args.oneLetter;
    return converter.GetPinYin(text, args.keepTones ? ToneMarks::Keep : ToneMarks::Strip);
}
