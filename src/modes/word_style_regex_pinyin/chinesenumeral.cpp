#include "modes/word_style_regex_pinyin/chinesenumeral.h"
#include "platform/numbertext.h"

#include <cmath>
#include <optional>

const QString ChineseNumeralChars = QStringLiteral("一二三四五六七八九○壹贰叁肆伍陆柒捌玖零百千万亿佰仟萬十拾");

bool IsChineseNumeralChar(QChar c) {
    return ChineseNumeralChars.contains(c);
}

namespace {

constexpr char16_t Ling = u'零';
constexpr char16_t Circle = u'○';        // U+25CB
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
    case u'十': case u'拾': return 1;
    case u'百': case u'佰': return 2;
    case u'千': case u'仟': return 3;
    case u'万': case u'萬': return 4;
    case u'亿': return 8;
    default: return 0;
    }
}

bool isLeadingZero(QChar c) {
    return c == Ling || c == Circle;
}

double power10(double exponent) {
    return std::pow(10.0, exponent);
}

// ---- The grammar -------------------------------------------------------------------------------

quint64 pow10u(int exponent) {
    quint64 p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

// The digit 1 to 9 that s consists of, or -1.
int singleDigit(QStringView s) {
    const int d = s.size() == 1 ? digitValue(s[0]) : -1;
    return d > 0 ? d : -1;
}

// [d]千[d]百[d]十[d] with zeros filling gaps: a value below 10000.
std::optional<quint64> section(QStringView s) {
    int lastPower = 4;
    bool lastUnitHadDigit = false;
    bool zeroSinceUnit = false;
    int pending = -1;
    quint64 value = 0;
    for (QChar c : s) {
        const int d = digitValue(c);
        const int u = unitPower(c);
        if (d >= 0) {
            if (pending >= 0) return std::nullopt; // two digits in a row
            if (d == 0) zeroSinceUnit = true;
            else pending = d;
        } else if (u >= 1 && u <= 3 && u < lastPower) {
            value += quint64(pending >= 0 ? pending : 1) * pow10u(u);
            lastUnitHadDigit = pending >= 0;
            lastPower = u;
            pending = -1;
            zeroSinceUnit = false;
        } else {
            return std::nullopt; // a unit out of order or repeated, or another character
        }
    }
    if (pending >= 0) {
        const bool shortForm = lastPower < 4 && lastUnitHadDigit && !zeroSinceUnit;
        value += quint64(pending) * (shortForm ? pow10u(lastPower - 1) : 1);
    }
    return value;
}

// Sections split at the last 万: a value below 10^8.
std::optional<quint64> belowYi(QStringView s) {
    qsizetype k = s.size() - 1;
    while (k >= 0 && unitPower(s[k]) != 4)
        --k;
    if (k < 0) return section(s);
    const QStringView high = s.left(k);
    const QStringView low = s.mid(k + 1);
    const std::optional<quint64> multiplier = high.isEmpty() ? std::optional<quint64>(1) : section(high);
    if (!multiplier || *multiplier == 0) return std::nullopt;
    const int shortDigit = high.isEmpty() ? -1 : singleDigit(low);
    const std::optional<quint64> rest = shortDigit > 0 ? std::optional<quint64>(shortDigit * 1000ULL) : section(low);
    if (!rest) return std::nullopt;
    return *multiplier * 10000 + *rest;
}

// Sections split at the last 亿, the multiplier read recursively: the value's decimal digits.
// Unrolled: the part before the first 亿 gives the leading digits, and every part after a 亿 eight
// more, so that a run of many 亿 takes linear time.
std::optional<QString> number(QStringView s) {
    qsizetype yi = s.indexOf(u'亿');
    if (yi < 0) yi = s.size();
    const QStringView head = s.left(yi);
    const std::optional<quint64> leading = head.isEmpty() ? std::optional<quint64>(1) : belowYi(head);
    if (!leading || *leading == 0) return std::nullopt; // a multiplier of 0
    QString digits = QString::number(*leading);
    while (yi < s.size()) {
        qsizetype next = s.indexOf(u'亿', yi + 1);
        if (next < 0) next = s.size();
        const QStringView low = s.mid(yi + 1, next - yi - 1);
        const bool bareYi = yi == 0; // the first 亿 without a multiplier
        const int shortDigit = bareYi ? -1 : singleDigit(low);
        const std::optional<quint64> rest = shortDigit > 0 ? std::optional<quint64>(shortDigit * 10000000ULL) : belowYi(low);
        if (!rest) return std::nullopt;
        digits += QString::number(*rest).rightJustified(8, u'0');
        yi = next;
    }
    return digits;
}

// ---- The positional reading --------------------------------------------------------------------

struct Numeral {
    bool inTable = false;
    bool unit = false;
    int length = 1;   // characters of the value written in decimal
    double value = 0; // the value; 0 for characters outside the table other than "0" to "9"
};

Numeral numeralOf(QChar c) {
    if (const int p = unitPower(c)) return {true, true, p + 1, power10(p)};
    const int d = digitValue(c);
    const bool ascii = c >= u'0' && c <= u'9';
    return {d >= 0 && !ascii, false, 1, d >= 0 ? double(d) : 0.0};
}

int decimalLength(double t) {
    return int(NumberToKeyText(t).size());
}

// "T divided by 10 is a whole number"; from 2^31 on the test counts as passed.
bool multipleOfTen(double t) {
    if (t >= 2147483648.0) return true;
    return std::floor(t / 10) == t / 10;
}

void adjustExponent(int& e, int& p, double t) {
    const int d = decimalLength(t);
    if (e == 1 && e < d) e = d;
    else if (e > 1 && e < d) e += d;
    else if (e != 0) p = e;
}

double unitLimit(int length) {
    return length == 9 ? 99999999.0 : power10(length - 1) - 1;
}

} // namespace

QString ConvertChineseNumeralPositional(const QString& run) {
    QString zeros;
    qsizetype start = 0;
    while (start < run.size() && isLeadingZero(run[start])) {
        zeros += u'0';
        ++start;
    }
    const QStringView s = QStringView(run).mid(start);
    const qsizetype n = s.size();
    double t = 0;
    int e = 0, p = 0, m = 0;
    bool unitSeen = false, circle = false;
    for (qsizetype i = n - 1; i >= 0; --i) {
        const QChar c = s[i];
        const Numeral x = numeralOf(c);
        if (c == Circle) circle = true;
        else if (!x.inTable) circle = false;
        if (i == 0) {
            circle = false;
            if (!x.unit) { // the leftmost character, a digit
                if (e < 1 && n != 1) e = 1;
                if (n != 3 || !unitSeen) {
                    if (!unitSeen) e = p;
                    t += x.value * power10(e);
                    if (t == 0) return zeros + QString(n, u'0');
                } else if (t > 0 && multipleOfTen(t)) {
                    t = x.value * power10(e - 1);
                } else {
                    t = x.value * power10(e) + t * power10(e - 1);
                }
            } else if (n == 1) {
                t = power10(x.length - 1);
            } else if (x.length == 2) { // 十 拾
                if (t <= 9) t = 10 + t;
                else if (multipleOfTen(t)) t = power10(decimalLength(t) + x.length - 2);
                else t = 10 * power10(e + 1);
            } else if (multipleOfTen(t)) {
                t = power10(decimalLength(t) + x.length - 2);
            } else if (t <= unitLimit(x.length)) {
                t = x.value + t;
            } else {
                t = x.value * power10(e + 1);
            }
            break;
        }
        const Numeral left = numeralOf(s[i - 1]);
        if (s[i - 1] == Ling || s[i - 1] == Circle || !left.inTable) circle = false;
        if (!left.unit) {
            e = x.length - 1;
            adjustExponent(e, p, t);
            if (x.unit) {
                unitSeen = true;
            } else {
                t += x.value * power10(p);
                ++p;
            }
        } else {
            if (circle) {
                t += x.value;
                circle = false;
            } else if (e > 5) {
                t += x.value * power10(e - 2 - m);
                ++m;
            } else {
                t += x.value * power10(e);
            }
            e = x.length - 1;
            adjustExponent(e, p, t);
            circle = false;
        }
    }
    return t > 0 ? zeros + NumberToKeyText(t) : zeros;
}

QString ConvertChineseNumeral(const QString& run) {
    QString zeros;
    qsizetype start = 0;
    while (start < run.size() && isLeadingZero(run[start])) {
        zeros += u'0';
        ++start;
    }
    const QStringView rest = QStringView(run).mid(start);
    bool hasUnit = false;
    for (QChar c : rest)
        hasUnit = hasUnit || unitPower(c) != 0;
    if (!hasUnit) {
        QString digits = zeros;
        digits.reserve(run.size());
        for (QChar c : rest)
            digits += QChar(u'0' + std::max(digitValue(c), 0));
        return digits;
    }
    if (const std::optional<QString> value = number(rest)) return zeros + *value;
    return ConvertChineseNumeralPositional(run);
}

namespace {

// The end of the numeral run that starts at from.
qsizetype runEnd(const QString& text, qsizetype from) {
    while (from < text.size() && IsChineseNumeralChar(text[from]))
        ++from;
    return from;
}

} // namespace

QString ReplaceFirstChineseNumeral(const QString& name) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IsChineseNumeralChar(name[i])) continue;
        const qsizetype end = runEnd(name, i);
        return name.left(i) + ConvertChineseNumeral(name.mid(i, end - i)) + name.mid(end);
    }
    return name;
}

QString ReplaceEveryChineseNumeral(const QString& text) {
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (!IsChineseNumeralChar(text[i])) {
            result += text[i++];
            continue;
        }
        const qsizetype end = runEnd(text, i);
        result += ConvertChineseNumeral(text.mid(i, end - i));
        i = end;
    }
    return result;
}
