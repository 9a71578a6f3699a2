/*
 * Reads numbers out of text and writes numbers as text. ReadLeadingNumber walks its text through a
 * BlankFreeReader and either sums up radix digits or gathers a blank-free string for strtod_l;
 * both ways end in saturated, so ReadLeadingInt receives a finite value. NumberToKeyText goes the
 * other way, from the mantissa digits and exponent that snprintf prints. ScaledIntegerText stays
 * in integer arithmetic throughout, so no digit is lost to rounding.
 */
#include "platform/numbertext.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <stdlib.h>
#include <string>

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// An overflowing strtod_l or radix loop yields infinity, which becomes the largest finite double
// here.
double saturated(double value) {
    if (std::isnan(value)) return 0;
    if (value > DBL_MAX) return DBL_MAX;
    if (value < -DBL_MAX) return -DBL_MAX;
    return value;
}

// Walks a text's characters with the blanks left out.
class BlankFreeReader {
public:
    // The reader rests on a non-blank character or at the end; next() restores this, and rewind()
    // keeps it when given an earlier position().
    explicit BlankFreeReader(const QString& text) : text_(text) { skipBlanks(); }
    bool atEnd() const { return i_ >= text_.size(); }
    // The null QChar at the end matches no digit, sign or letter, so callers may test peek()
    // without asking atEnd() first.
    QChar peek() const { return atEnd() ? QChar() : text_[i_]; }
    void next() {
        ++i_;
        skipBlanks();
    }
    qsizetype position() const { return i_; }
    void rewind(qsizetype position) { i_ = position; }

private:
    void skipBlanks() {
        while (i_ < text_.size() && isBlank(text_[i_]))
            ++i_;
    }
    // Only a reference is held: the text must outlive the reader.
    const QString& text_;
    qsizetype i_ = 0;
};

int radixDigit(QChar c, int radix) {
    int d = -1;
    if (isAsciiDigit(c))
        d = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        d = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c.unicode() - u'A' + 10;
    // A digit too large for the radix ends the number like a letter would: "9" in octal gives -1.
    return d < radix ? d : -1;
}

double readRadixNumber(BlankFreeReader& r, int radix) {
    double value = 0;
    for (int d = radixDigit(r.peek(), radix); !r.atEnd() && d >= 0; d = radixDigit(r.peek(), radix)) {
        // "1F" in base 16 goes 1, then 1 * 16 + 15 = 31. A double grows to infinity on a long run,
        // where an integer would wrap.
        value = value * radix + d;
        r.next();
    }
    return saturated(value);
}

// Appends the ASCII digits at the reader's position to out; true when there was one at least.
bool takeDigits(BlankFreeReader& r, std::string& out) {
    bool any = false;
    while (!r.atEnd() && isAsciiDigit(r.peek())) {
        out += char(r.peek().unicode());
        r.next();
        any = true;
    }
    return any;
}

} // namespace

int ReadLeadingInt(const QString& text) {
    const double value = ReadLeadingNumber(text);
    // Both bounds are tested before the cast, because converting a double outside the range of int
    // is undefined.
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(value);
}

double ReadLeadingNumber(const QString& text) {
    BlankFreeReader r(text);
    if (r.peek() == u'&') {
        r.next();
        const QChar kind = r.peek().toUpper();
        if (kind != u'H' && kind != u'O') return 0;
        r.next();
        return readRadixNumber(r, kind == u'H' ? 16 : 8);
    }
    // The number is gathered without blanks and handed to strtod, which rounds correctly; in the "C"
    // locale, since the program's locale may write the decimal point otherwise.
    std::string number;
    if (r.peek() == u'+' || r.peek() == u'-') {
        number += char(r.peek().unicode());
        r.next();
    }
    bool digits = takeDigits(r, number);
    if (r.peek() == u'.') {
        number += '.';
        r.next();
        // takeDigits stands first so that it always runs; behind a true `digits` the || would skip
        // it and "1.5" would lose its 5.
        digits = takeDigits(r, number) || digits;
    }
    if (!digits) return 0;
    const QChar letter = r.peek().toUpper();
    if (letter == u'E' || letter == u'D') {
        const qsizetype beforeLetter = r.position();
        // The exponent is gathered apart and joined only when it has digits, so "2e+" hands over
        // "2". It starts with "e" for "D" too, which strtod does not know.
        std::string exponent = "e";
        r.next();
        if (r.peek() == u'+' || r.peek() == u'-') {
            exponent += char(r.peek().unicode());
            r.next();
        }
        if (takeDigits(r, exponent))
            number += exponent;
        else
            r.rewind(beforeLetter);
    }
    // Created on the first call and kept for all later ones.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return saturated(strtod_l(number.c_str(), nullptr, cLocale));
}

DigitRun NthDigitRun(QStringView text, qsizetype n) {
    const qsizetype wanted = std::max<qsizetype>(n, 1);
    DigitRun run;
    qsizetype found = 0;
    for (qsizetype i = 0; i < text.size() && found < wanted;) {
        if (!isAsciiDigit(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isAsciiDigit(text[end]))
            ++end;
        // Each run overwrites the one before, so a text with too few runs leaves its last: "a12b3"
        // with n = 5 gives {4, 1}.
        run = {i, end - i};
        ++found;
        i = end;
    }
    return run;
}

QString NumberToKeyText(double value) {
    value = saturated(value);
    if (value == 0) return QStringLiteral("0");
    char buffer[32];
    // Rounding to 15 digits happens here, so a carry is already in the exponent read below.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // buffer: one digit, the decimal point, 14 digits, "e", sign, exponent digits.
    QString digits = QString::fromLatin1(buffer, 1) + QString::fromLatin1(buffer + 2, 14);
    // The sign stands at index 17, after 16 characters of mantissa and the "e"; atoi reads it
    // along with the digits.
    const int exponent = std::atoi(buffer + 17);
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString text = value < 0 ? QStringLiteral("-") : QString();
    if (exponent >= 15 || exponent < -4) {
        text += digits.left(1);
        if (digits.size() > 1) text += u'.' + digits.mid(1);
        text += u'E';
        text += exponent < 0 ? u'-' : u'+';
        text += QString::number(std::abs(exponent)).rightJustified(2, u'0');
    } else if (exponent < 0) {
        // 0.05 has digits "5" and exponent -2: one zero goes between "0." and "5".
        text += QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    } else {
        // 1200 has digits "12" and exponent 3, so zeros fill it up to four places.
        const QString whole = digits.left(exponent + 1).leftJustified(exponent + 1, u'0');
        text += whole;
        if (digits.size() > exponent + 1) text += u'.' + digits.mid(exponent + 1);
    }
    return text;
}

QString ScaledIntegerText(bool negative, unsigned __int128 magnitude, int scale) {
    char digits[48]; // the lowest first: 39 digits of 128 bits, or scale + 1 with the zeros before them
    int n = 0;
    do {
        digits[n++] = char('0' + int(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    // Zeros are added until a whole digit exists: 5 with scale 4 becomes five digits and prints as
    // "0.0005".
    while (n <= scale)
        digits[n++] = '0';
    int last = 0; // the lowest digit kept
    // Stopping at scale keeps the zeros of the whole part. 125000 with scale 4 drops three zeros
    // and prints "12.5".
    while (last < scale && digits[last] == '0')
        ++last;
    QString text;
    if (negative) text += u'-';
    for (int i = n - 1; i >= last; --i) {
        if (i == scale - 1) text += u'.';
        text += QLatin1Char(digits[i]);
    }
    if (text == u"-0") return QStringLiteral("0");
    return text;
}

QString ScaledIntegerText(qint64 value, int scale) {
    const bool negative = value < 0;
    // Subtracting as unsigned gives the right magnitude even for the lowest qint64, whose negation
    // would overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    return ScaledIntegerText(negative, magnitude, scale);
}
