#include "modes/word_style_regex_pinyin/hantopinyin.h"

#include "pinyin/pinyinreader.h"
#include "pinyin/syllable.h"

#include <QStringList>

#include <array>

namespace {

struct ToneRow {
    QStringView marked;
    QStringView digit;
    QStringView plain;
};

// The 30 rows: tone-marked letter, the same with a tone digit, the plain letter.
constexpr std::array<ToneRow, 30> ToneTable{{
    {u"ā", u"a1", u"a"},     {u"á", u"a2", u"a"},      {u"ǎ", u"a3", u"a"},      {u"à", u"a4", u"a"},
    {u"ē", u"e1", u"e"},     {u"é", u"e2", u"e"},      {u"ě", u"e3", u"e"},      {u"è", u"e4", u"e"},
    {u"ī", u"i1", u"i"},     {u"í", u"i2", u"i"},      {u"ǐ", u"i3", u"i"},      {u"ì", u"i4", u"i"},
    {u"ō", u"o1", u"o"},     {u"ó", u"o2", u"o"},      {u"ǒ", u"o3", u"o"},      {u"ò", u"o4", u"o"},
    {u"ū", u"u1", u"u"},     {u"ú", u"u2", u"u"},      {u"ǔ", u"u3", u"u"},      {u"ù", u"u4", u"u"},
    {u"ǖ", u"v1", u"v"},     {u"ǘ", u"v2", u"v"},      {u"ǚ", u"v3", u"v"},      {u"ǜ", u"v4", u"v"},
    {u"ü", u"v", u"v"},      {u"\uE7C7", u"m2", u"m"}, // m with acute, as older Chinese code pages write it
    {u"ń", u"n2", u"n"},     {u"ň", u"n4", u"n"},      {u"\uE7C8", u"n2", u"n"}, // n with grave, likewise
    {u"\u0261", u"g", u"g"},                                                     // script ɡ
}};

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
        const qsizetype size =
            HzStr[at].isHighSurrogate() && at + 1 < HzStr.size() && HzStr[at + 1].isLowSurrogate() ? 2 : 1;
        const char32_t c = size == 2 ? QChar::surrogateToUcs4(HzStr[at], HzStr[at + 1]) : HzStr[at].unicode();
        if (at > 0 && PinyinReader::isCombiningMark(c)) {
            // A combining mark (é stored as e and U+0301) belongs to the character before it: it
            // follows that character's piece without a separator, and goes where a character
            // without a reading goes.
            if (!OnlyPy) pieces.last() += HzStr.sliced(at, size);
            at += size;
            continue;
        }
        if (!reading.isEmpty()) {
            const QString syllable = InitialOnly ? initialOf(reading) : reading;
            pieces << (tones == ToneMarks::Strip ? pinyin::toneless(syllable) : syllable);
        } else if (!OnlyPy) {
            pieces << HzStr.sliced(at, size);
        }
        at += size;
    }
    // Each piece followed by the separator, the last separator cut.
    return pieces.join(Seperator);
}

QString AdjustPhoneticNotation(const QString& Hz, int pn) {
    if (pn != 1) return Hz;
    QString out = Hz;
    for (const ToneRow& row : ToneTable)
        out.replace(row.marked.toString(), row.plain.toString());
    for (const ToneRow& row : ToneTable)
        out.replace(row.digit.toString(), row.plain.toString());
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
