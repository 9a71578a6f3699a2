// Fuzz target of the Chinese numeral readings: the grammar with its positional fallback, the
// positional reading alone, and the replacement of the first and of every numeral run in a text.
// Input: one flag byte, then the text. Flag bit 0: every further byte picks one character of a small
// alphabet of numeral characters, digits and a letter (dense numeral runs); else the bytes are the
// text, as raw UTF-16 when bit 1 is set and UTF-8 otherwise. Bit 2: the bytes after the flag also
// give a number that is written as a standard Chinese numeral and must be read back exactly.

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
#define FUZZ_CHECK(condition)                                                                       \
    ((condition) ? void() : (std::fprintf(stderr, "broken: %s (line %d)\n", #condition, __LINE__), std::abort()))

namespace {

bool isUnitChar(QChar c) {
    return QStringView(u"十拾百佰千仟万萬亿").contains(c);
}

// The digits of a reading: decimal digits, or the exponent form such as "1.5E+15".
bool isReadingText(const QString& text) {
    for (const QChar c : text)
        if (!(c.isDigit() && c.unicode() < 0x80) && c != u'.' && c != u'E' && c != u'+') return false;
    return true;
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

// The standard numeral of n below 10^8: "三万零五", "十万零一十".
QString standardNumeral(quint64 n) {
    if (n == 0) return QStringLiteral("零");
    if (n < 10000) return section(n, true);
    const quint64 low = n % 10000;
    QString out = section(n / 10000, true) + u'万';
    if (low == 0) return out;
    if (low < 1000) out += u'零';
    return out + section(low, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    QString text;
    if (flags & 1) {
        static const QString alphabet = ChineseNumeralChars + QStringLiteral("〇0179x");
        for (const char b : bytes.left(fuzzinput::MaxText))
            text += alphabet[uint8_t(b) % alphabet.size()];
    } else {
        text = fuzzinput::decode(bytes, flags & 2);
    }

    // Every run of numeral characters reads to digits; one without units to one digit each.
    qsizetype start = 0;
    while (start < text.size()) {
        if (!IsChineseNumeralChar(text[start])) {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && IsChineseNumeralChar(text[end]))
            ++end;
        const QString run = text.mid(start, end - start);
        const QString reading = ConvertChineseNumeral(run);
        FUZZ_CHECK(!reading.isEmpty() && isReadingText(reading));
        if (std::none_of(run.begin(), run.end(), isUnitChar)) FUZZ_CHECK(reading.size() == run.size());
        FUZZ_CHECK(isReadingText(ConvertChineseNumeralPositional(run)));
        start = end;
    }
    (void)ConvertChineseNumeral(text);
    (void)ConvertChineseNumeralPositional(text);
    FUZZ_CHECK(ConvertChineseNumeral(QString()).isEmpty());

    const QString every = ReplaceEveryChineseNumeral(text);
    FUZZ_CHECK(std::none_of(every.begin(), every.end(), IsChineseNumeralChar));
    const QString first = ReplaceFirstChineseNumeral(text);
    if (std::none_of(text.begin(), text.end(), IsChineseNumeralChar)) FUZZ_CHECK(first == text && every == text);

    // A number written as a standard numeral reads back as itself; below 十万 positionally too.
    if ((flags & 4) && bytes.size() >= 4) {
        quint32 raw = 0;
        for (int i = 0; i < 4; ++i)
            raw = raw << 8 | uint8_t(bytes[i]);
        const quint64 n = raw % 100000000u;
        const QString numeral = standardNumeral(n);
        const QString expected = QString::number(n);
        FUZZ_CHECK(ConvertChineseNumeral(numeral) == expected);
        if (n < 100000) FUZZ_CHECK(ConvertChineseNumeralPositional(numeral) == expected);
    }
    return 0;
}
