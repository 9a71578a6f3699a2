#pragma once
// The one way a text becomes a number in this program: captions, text boxes and settings that
// hold a count, a start, a step or a width, and the keys of the natural sort, are all read through
// ReadLeadingNumber. NumberToKeyText writes a number so that ReadLeadingNumber reads it back;
// ScaledIntegerText writes the exact numbers that tables store as whole numbers of a fixed scale
// (currency, decimals). NthDigitRun finds the number in a name that the sort keys and the zero
// padding take.

#include <QString>
#include <QStringView>

// The value of the number a text begins with; 0 when the text does not begin with a number.
// - Spaces, tabs and line feeds are skipped wherever they stand, also between digits ("1 2" is 12).
//   A carriage return is no blank: it ends the number.
// - "&H" or "&O" (either case) first: the hexadecimal or octal digits that follow ("&H1F" is 31).
// - Otherwise an optional "+" or "-", ASCII digits with at most one ".", then an optional exponent:
//   "E" or "D" (either case), an optional sign and digits. An exponent letter without digits after
//   it ends the number before the letter ("2e" is 2); a second "." ends it ("1.2.3" is 1.2).
// - Whatever follows the number is ignored ("12ab" is 12, "-3x" is -3).
// - A value past the range of a double saturates at the largest finite double of its sign; the
//   result is never infinite or NaN.
double ReadLeadingNumber(const QString& text);

// ReadLeadingNumber cut to a whole number toward zero, as a count, a position or a width is used:
// a value beyond the range of int stops at its nearest end, so that a long run of digits typed into
// a box never overflows.
int ReadLeadingInt(const QString& text);

// A run of ASCII digits in a text: the index of its first digit and its number of digits (0: none).
struct DigitRun {
    qsizetype from = 0;
    qsizetype length = 0;
};

// The n-th (1-based) run of ASCII digits in text, or its last run when it has fewer than n; an n
// below 1 counts as 1. A run of length 0 when text holds no digit. A run is as long as the digits
// go ("a12b3" has the runs "12" and "3").
DigitRun NthDigitRun(QStringView text, qsizetype n);

// The value as decimal text with at most 15 significant digits: no leading blank, "-" before a
// negative value, and the exponent form (mantissa, "E", sign, at least two exponent digits, as in
// "1.5E+15" or "1E-05") when the decimal exponent is 15 or more or below -4. ReadLeadingNumber of
// the text gives the value rounded to 15 significant digits. Infinity writes as the largest finite
// double of its sign, NaN as "0".
QString NumberToKeyText(double value);

// The whole number `magnitude` (made negative by `negative`) counted in units of 10^-scale, scale
// from 0 to 38, as exact decimal text: "-" before a negative value, the whole part (at least "0"),
// then "." and the decimals without their trailing zeros, or no point when none is left ("12.5",
// "-0.0005", "3"). Zero is "0" whatever its sign.
QString ScaledIntegerText(bool negative, unsigned __int128 magnitude, int scale);
// The same of a signed 64-bit count (a currency's ten-thousandths with scale 4).
QString ScaledIntegerText(qint64 value, int scale);
