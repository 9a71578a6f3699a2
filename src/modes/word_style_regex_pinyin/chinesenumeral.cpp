#include "modes/word_style_regex_pinyin/chinesenumeral.h"

#include <algorithm>
#include <optional>

const QString ChineseNumeralChars =
    QStringLiteral("一二三四五六七八九○壹贰叁肆伍陆柒捌玖零百千万亿佰仟萬十拾〇两兩貳參叄陸億廿卅");

bool IsChineseNumeralChar(QChar c) {
    return ChineseNumeralChars.contains(c);
}

namespace {

constexpr char16_t Ling = u'零';
constexpr char16_t Circle = u'○';           // U+25CB
constexpr char16_t IdeographicZero = u'〇'; // U+3007

// The value 0 to 9 of a digit character (零 ○ 〇 and the ASCII digits included), or -1.
int digitValue(QChar c) {
    static const QString plain = QStringLiteral("零一二三四五六七八九");
    static const QString formal = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c == Circle || c == IdeographicZero) return 0;
    qsizetype d = plain.indexOf(c);
    if (d < 0) d = formal.indexOf(c);
    return int(d);
}

// The power of ten of a unit character (十 1, 百 2, 千 3, 万 4, 亿 8), or 0.
int unitPower(QChar c) {
    switch (c.unicode()) {
    case u'十':
    case u'拾':
        return 1;
    case u'百':
    case u'佰':
        return 2;
    case u'千':
    case u'仟':
        return 3;
    case u'万':
    case u'萬':
        return 4;
    case u'亿':
        return 8;
    default:
        return 0;
    }
}

// ---- The grammar -------------------------------------------------------------------------------
// It reads a run in its plain form (plainForm): the 29 numeral characters, 〇 and ASCII digits.

quint64 pow10u(int exponent) {
    quint64 p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isZero(QChar c) {
    return c == Ling || c == Circle || c == IdeographicZero;
}

// The run with the variant characters replaced by the table's and 廿 and 卅 spelt out (二十, 三十).
QString plainForm(QStringView run) {
    QString plain;
    plain.reserve(run.size() + 4);
    for (const QChar c : run) {
        switch (c.unicode()) {
        case u'两':
        case u'兩':
        case u'貳':
            plain += u'二';
            break;
        case u'參':
        case u'叄':
            plain += u'三';
            break;
        case u'陸':
            plain += u'六';
            break;
        case u'億':
            plain += u'亿';
            break;
        case u'廿':
            plain += u"二十";
            break;
        case u'卅':
            plain += u"三十";
            break;
        default:
            plain += c;
        }
    }
    return plain;
}

// The value of s when it is one group of ASCII digits worth less than limit.
std::optional<quint64> asciiGroup(QStringView s, quint64 limit) {
    if (s.isEmpty() || !std::all_of(s.begin(), s.end(), isAsciiDigit)) return std::nullopt;
    quint64 value = 0;
    for (const QChar c : s) {
        value = value * 10 + quint64(c.unicode() - u'0');
        if (value >= limit) return std::nullopt;
    }
    return value;
}

// The digit 1 to 9 that s consists of, or -1.
int singleDigit(QStringView s) {
    const int d = s.size() == 1 ? digitValue(s[0]) : -1;
    return d > 0 ? d : -1;
}

// Where a part of the numeral stands: at its very beginning, or after a 万 or 亿.
enum class PartStart { Numeral, AfterUnit };

// [d]千[d]百[d]十[d] with zeros filling gaps: a value below 10000. A digit is one character, or a group
// of ASCII digits whose leading zeros fill a gap before at most one digit ("1百01" is 101); a section
// that is one group of ASCII digits alone is that group's value ("2万5000"). A unit without a digit
// before it counts once, but only first in the numeral (十一, 百), or as 十 after a zero, after a
// unit that has its digit, or first after a 万 or 亿 (一千零十, 一百十); 百十一 is no numeral.
std::optional<quint64> section(QStringView s, PartStart start) {
    if (const std::optional<quint64> whole = asciiGroup(s, 10000)) return whole;
    int lastPower = 4;
    bool lastUnitHadDigit = start == PartStart::AfterUnit;
    bool zeroSinceUnit = false;
    // The digit 1 to 9 read since the last unit, 0 for none. Not -1 for none: clang 14, with the
    // fuzzer's coverage and the sanitizers' overflow checks, compiled that form wrongly (二百 as 100,
    // or as no numeral at all).
    int pending = 0;
    quint64 value = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        int d = digitValue(c);
        if (isAsciiDigit(c)) {
            // A group of ASCII digits: its leading zeros, then at most one digit.
            qsizetype end = i;
            while (end < s.size() && isAsciiDigit(s[end]))
                ++end;
            qsizetype first = i;
            while (first < end && s[first] == u'0')
                ++first;
            if (end - first > 1) return std::nullopt;
            if (first > i) zeroSinceUnit = true;
            d = first < end ? s[first].unicode() - u'0' : 0;
            i = end - 1;
        }
        const int u = unitPower(c);
        if (d >= 0) {
            if (pending) return std::nullopt; // two digits in a row
            if (d == 0)
                zeroSinceUnit = true;
            else
                pending = d;
        } else if (u >= 1 && u <= 3 && u < lastPower) {
            if (!pending) {
                const bool first = i == 0 && start == PartStart::Numeral;
                const bool bareTen = u == 1 && (zeroSinceUnit || lastUnitHadDigit);
                if (!first && !bareTen) return std::nullopt;
            }
            value += quint64(pending ? pending : 1) * pow10u(u);
            lastUnitHadDigit = pending != 0;
            lastPower = u;
            pending = 0;
            zeroSinceUnit = false;
        } else {
            return std::nullopt; // a unit out of order or repeated, or another character
        }
    }
    if (pending) {
        const bool shortForm = lastPower < 4 && lastUnitHadDigit && !zeroSinceUnit;
        value += quint64(pending) * (shortForm ? pow10u(lastPower - 1) : 1);
    }
    return value;
}

// Sections split at the last 万: a value below 10^8. A 万 without a multiplier counts once only first
// in the numeral (万五); one group of ASCII digits alone is its value (the multiplier of 亿 in 12000亿).
std::optional<quint64> belowYi(QStringView s, PartStart start) {
    if (const std::optional<quint64> whole = asciiGroup(s, 100000000)) return whole;
    qsizetype k = s.size() - 1;
    while (k >= 0 && unitPower(s[k]) != 4)
        --k;
    if (k < 0) return section(s, start);
    const QStringView high = s.left(k);
    const QStringView low = s.mid(k + 1);
    if (high.isEmpty() && start != PartStart::Numeral) return std::nullopt;
    const std::optional<quint64> multiplier =
        high.isEmpty() ? std::optional<quint64>(1) : section(high, start);
    if (!multiplier || *multiplier == 0) return std::nullopt;
    const int shortDigit = high.isEmpty() ? -1 : singleDigit(low);
    const std::optional<quint64> rest =
        shortDigit > 0 ? std::optional<quint64>(shortDigit * 1000ULL) : section(low, PartStart::AfterUnit);
    if (!rest) return std::nullopt;
    return *multiplier * 10000 + *rest;
}

// Sections split at the last 亿, the multiplier read recursively: the value's decimal digits, exact
// at any length. Unrolled: the part before the first 亿 gives the leading digits, and every part
// after a 亿 eight more, so that a run of many 亿 takes linear time.
std::optional<QString> number(QStringView s) {
    qsizetype yi = s.indexOf(u'亿');
    if (yi < 0) yi = s.size();
    const QStringView head = s.left(yi);
    const std::optional<quint64> leading =
        head.isEmpty() ? std::optional<quint64>(1) : belowYi(head, PartStart::Numeral);
    if (!leading || *leading == 0) return std::nullopt; // a multiplier of 0
    QString digits = QString::number(*leading);
    while (yi < s.size()) {
        qsizetype next = s.indexOf(u'亿', yi + 1);
        if (next < 0) next = s.size();
        const QStringView low = s.mid(yi + 1, next - yi - 1);
        const bool bareYi = yi == 0; // the first 亿 without a multiplier
        const int shortDigit = bareYi ? -1 : singleDigit(low);
        const std::optional<quint64> rest = shortDigit > 0 ? std::optional<quint64>(shortDigit * 10000000ULL)
                                                           : belowYi(low, PartStart::AfterUnit);
        if (!rest) return std::nullopt;
        digits += QString::number(*rest).rightJustified(8, u'0');
        yi = next;
    }
    return digits;
}

bool holdsUnit(QStringView plain) {
    return std::any_of(plain.begin(), plain.end(), [](QChar c) { return unitPower(c) != 0; });
}

} // namespace

QString ConvertChineseNumeral(const QString& run) {
    QString zeros;
    qsizetype start = 0;
    while (start < run.size() && isZero(run[start])) {
        zeros += u'0';
        ++start;
    }
    const QString plain = plainForm(QStringView(run).mid(start));
    if (!holdsUnit(plain)) {
        QString digits = zeros;
        digits.reserve(run.size());
        for (const QChar c : plain)
            digits += QChar(u'0' + std::max(digitValue(c), 0));
        return digits;
    }
    if (const std::optional<QString> value = number(plain)) return zeros + *value;
    return run;
}

namespace {

struct Span {
    qsizetype from = 0;
    qsizetype to = 0; // past the end; from == to: no run
};

// The first numeral run at or after from: its first numeral character with the ASCII digits just
// before it, and every numeral character and ASCII digit after it.
Span nextRun(const QString& text, qsizetype from) {
    qsizetype at = from;
    while (at < text.size() && !IsChineseNumeralChar(text[at]))
        ++at;
    if (at == text.size()) return {at, at};
    qsizetype start = at;
    while (start > from && isAsciiDigit(text[start - 1]))
        --start;
    qsizetype end = at;
    while (end < text.size() && (IsChineseNumeralChar(text[end]) || isAsciiDigit(text[end])))
        ++end;
    return {start, end};
}

// Whether the number goes on outside the run: digits of another script right beside it (１５万),
// or a decimal point or thousands separator between an ASCII digit at its edge and a digit outside
// (1.5万, 1,200万, 3万5.2). The run is then only a piece of a number.
bool numberGoesOn(const QString& text, Span run) {
    const auto separator = [](QChar c) { return c == u'.' || c == u',' || c == u'．'; };
    if (run.from > 0) {
        const QChar before = text[run.from - 1];
        if (before.isDigit()) return true;
        if (separator(before) && isAsciiDigit(text[run.from]) && run.from > 1 && text[run.from - 2].isDigit())
            return true;
    }
    if (run.to < text.size()) {
        const QChar after = text[run.to];
        if (after.isDigit()) return true;
        if (separator(after) && isAsciiDigit(text[run.to - 1]) && run.to + 1 < text.size() &&
            text[run.to + 1].isDigit())
            return true;
    }
    return false;
}

// The digits of one run of text; a run with units that is only a piece of a number stays as it is.
QString convertRun(const QString& text, Span run) {
    const QString numeral = text.mid(run.from, run.to - run.from);
    if (numberGoesOn(text, run) && holdsUnit(plainForm(numeral))) return numeral;
    return ConvertChineseNumeral(numeral);
}

} // namespace

QString ReplaceFirstChineseNumeral(const QString& name) {
    const Span run = nextRun(name, 0);
    if (run.from == run.to) return name;
    return name.left(run.from) + convertRun(name, run) + name.mid(run.to);
}

QString ReplaceEveryChineseNumeral(const QString& text) {
    QString result;
    result.reserve(text.size());
    qsizetype done = 0;
    for (Span run = nextRun(text, 0); run.from < run.to; run = nextRun(text, run.to)) {
        result += QStringView(text).mid(done, run.from - done);
        result += convertRun(text, run);
        done = run.to;
    }
    result += QStringView(text).mid(done);
    return result;
}
