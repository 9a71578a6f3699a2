// Fuzz target of the Chinese numeral readings: the grammar, the positional reading, and the
// replacement of the first and of every numeral run in a text.
// Input: one flag byte, then the text. Flag bit 0: every further byte picks one character of a small
// alphabet of numeral characters, ASCII digits, separators, a full-width digit and a letter (dense
// numeral runs); else the bytes are the text, as raw UTF-16 when bit 1 is set and UTF-8 otherwise.
// Bit 2: the bytes after the flag also give a number below 10^16 that is written as a standard
// Chinese numeral and must be read back exactly; bit 3 writes it in the variant characters, bit 4
// with the multiplier of its lowest 万 in ASCII digits.
// What must hold: a run reads to ASCII digits or comes back unchanged, a run without units to one
// digit per character, a run that is surely no numeral (百百, 二三百) unchanged; the replacements change
// nothing but numeral characters and ASCII digits, so that no ".", "E" or "+" comes out of a numeral.

#include "modes/word_style_regex_pinyin/chinesenumeral.h"

#include "fuzzinput.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Stops the run with the failed condition, so that a finding names the rule it broke.
#define FUZZ_CHECK(condition)                                                                                \
    ((condition) ? void()                                                                                    \
                 : (std::fprintf(stderr, "broken: %s (line %d)\n", #condition, __LINE__), std::abort()))

namespace {

bool isUnitChar(QChar c) {
    return QStringView(u"十拾百佰千仟万萬亿億廿卅").contains(c);
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isAsciiDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

// text without its numeral characters and ASCII digits: what no replacement may change.
QString otherCharacters(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (!IsChineseNumeralChar(c) && !isAsciiDigit(c)) out += c;
    return out;
}

// Runs no grammar of numerals reads: a unit with a unit of the same kind right after it (百百; 亿亿
// is 10^16), or two digits other than zero side by side in a run with units (二三百).
bool surelyUnreadable(const QString& run) {
    for (const char16_t* twice : {u"十十", u"拾拾", u"百百", u"佰佰", u"千千", u"仟仟", u"万万", u"萬萬"})
        if (run.contains(QStringView(twice))) return true;
    const QStringView digits = u"一二三四五六七八九壹贰叁肆伍陆柒捌玖两兩貳參叄陸";
    if (std::none_of(run.begin(), run.end(), isUnitChar)) return false;
    for (qsizetype i = 1; i < run.size(); ++i)
        if (digits.contains(run[i - 1]) && digits.contains(run[i])) return true;
    return false;
}

// The standard way of writing n below 10000 ("一千零一十"); top: the numeral begins here, where
// ten to nineteen are written without the leading 一.
QString section(quint64 n, bool top) {
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    static const QString units = QStringLiteral("千百十");
    QString out;
    bool gap = false;
    for (int i = 0; i < 4; ++i) {
        const quint64 p = i == 0 ? 1000 : i == 1 ? 100 : i == 2 ? 10 : 1;
        const int d = int(n / p % 10);
        if (d == 0) {
            gap = !out.isEmpty();
            continue;
        }
        if (gap) out += u'零';
        gap = false;
        if (!(top && i == 2 && d == 1 && out.isEmpty())) out += digits[d];
        if (i < 3) out += units[i];
    }
    return out;
}

// n as its sections of the unit worth base, each written by lower; the lower part gets a 零 when it
// leaves the place right below the unit empty. top: the numeral begins here.
QString grouped(quint64 n, bool top, quint64 base, QChar unit, QString (*lower)(quint64, bool)) {
    if (n < base) return lower(n, top);
    const quint64 low = n % base;
    QString out = lower(n / base, top) + unit;
    if (low == 0) return out;
    if (low < base / 10) out += u'零';
    return out + lower(low, false);
}

// The standard numeral of n below 10^8.
QString belowYi(quint64 n, bool top) {
    return grouped(n, top, 10000, u'万', section);
}

// The standard numeral of n below 10^16: "三万零五", "十万零一十", "一亿零五万".
QString standardNumeral(quint64 n) {
    if (n == 0) return QStringLiteral("零");
    return grouped(n, true, 100000000, u'亿', belowYi);
}

// The numeral in variant characters: traditional and formal forms, 〇 for 零, 两 for 二 before a unit.
QString variantNumeral(const QString& numeral) {
    QString out;
    for (qsizetype i = 0; i < numeral.size(); ++i) {
        const QChar c = numeral[i];
        const bool beforeUnit = i + 1 < numeral.size() && isUnitChar(numeral[i + 1]);
        switch (c.unicode()) {
        case u'二':
            out += beforeUnit && numeral[i + 1] != u'十' ? u'两' : u'貳';
            break;
        case u'三':
            out += u'參';
            break;
        case u'六':
            out += u'陸';
            break;
        case u'零':
            out += u'〇';
            break;
        case u'十':
            out += u'拾';
            break;
        case u'百':
            out += u'佰';
            break;
        case u'千':
            out += u'仟';
            break;
        case u'万':
            out += u'萬';
            break;
        case u'亿':
            out += u'億';
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    QString text;
    if (flags & 1) {
        static const QString alphabet = ChineseNumeralChars + QStringLiteral("0179x.,１");
        for (const char b : bytes.left(fuzzinput::MaxText))
            text += alphabet[uint8_t(b) % alphabet.size()];
    } else {
        text = fuzzinput::decode(bytes, flags & 2);
    }

    // Every run of numeral characters and ASCII digits that holds a numeral character reads to
    // ASCII digits or comes back as it is; one without units to one digit each.
    qsizetype start = 0;
    while (start < text.size()) {
        if (!IsChineseNumeralChar(text[start]) && !isAsciiDigit(text[start])) {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && (IsChineseNumeralChar(text[end]) || isAsciiDigit(text[end])))
            ++end;
        const QString run = text.mid(start, end - start);
        start = end;
        if (isAsciiDigits(run)) continue;
        const QString reading = ConvertChineseNumeral(run);
        FUZZ_CHECK(reading == run || (!reading.isEmpty() && isAsciiDigits(reading)));
        if (std::none_of(run.begin(), run.end(), isUnitChar))
            FUZZ_CHECK(reading.size() == run.size() && isAsciiDigits(reading));
        if (surelyUnreadable(run)) FUZZ_CHECK(reading == run);
    }
    const QString whole = ConvertChineseNumeral(text);
    FUZZ_CHECK(whole == text || isAsciiDigits(whole));
    FUZZ_CHECK(ConvertChineseNumeral(QString()).isEmpty());

    // The replacements touch only numeral characters and digits: no ".", "E" or "+" comes out of a
    // numeral, and nothing else of the text is lost.
    const QString others = otherCharacters(text);
    const QString every = ReplaceEveryChineseNumeral(text);
    FUZZ_CHECK(otherCharacters(every) == others);
    const QString first = ReplaceFirstChineseNumeral(text);
    FUZZ_CHECK(otherCharacters(first) == others);
    if (std::none_of(text.begin(), text.end(), IsChineseNumeralChar))
        FUZZ_CHECK(first == text && every == text);

    // A number written as a standard numeral reads back as itself, exactly.
    if ((flags & 4) && bytes.size() >= 4) {
        quint64 raw = 0;
        for (qsizetype i = 0; i < std::min<qsizetype>(bytes.size(), 8); ++i)
            raw = raw << 8 | uint8_t(bytes[i]);
        const quint64 n = raw % 10000000000000000u;
        QString numeral = standardNumeral(n);
        if ((flags & 16) && n >= 10000 && n < 100000000) { // the multiplier of 万 in ASCII digits
            numeral = grouped(n, true, 10000, u'万', [](quint64 part, bool top) {
                return top ? QString::number(part) : section(part, false);
            });
        }
        if (flags & 8) numeral = variantNumeral(numeral);
        FUZZ_CHECK(ConvertChineseNumeral(numeral) == QString::number(n));
        FUZZ_CHECK(ReplaceEveryChineseNumeral(u'第' + numeral + u'集') == u'第' + QString::number(n) + u'集');
    }
    return 0;
}
