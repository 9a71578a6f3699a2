#pragma once
// Chinese numerals to Arabic digits: 三万二十一 gives 30021, 一百零五 gives 105, 二〇一三 gives 2013.
// The numeral style of names and text contents and the numeral preview of the regex tab all find
// runs of numeral characters and replace them through these functions.

#include <QString>

// The 29 characters of a numeral run: "一二三四五六七八九○壹贰叁肆伍陆柒捌玖零百千万亿佰仟萬十拾".
// The circle is U+25CB; the ideographic zero U+3007 is not one of them and ends a run.
extern const QString ChineseNumeralChars;

bool IsChineseNumeralChar(QChar c);

// The digits of one numeral run. Leading 零 and ○ give one "0" each. A run without unit characters
// (十拾百佰千仟万萬亿) gives one digit per character, exactly, however long (零 ○ 〇 are 0, an ASCII
// digit is itself, any other character 0). A run with units is read by the grammar of Chinese
// numerals: sections split at the last 亿, then at the last 万/萬, each multiplier read recursively (an
// empty one is 1); within a section [d]千[d]百[d]十[d], zeros (零 ○ 〇) filling gaps, a unit without
// a digit counting once. A single digit right after a unit that has its own digit counts a tenth of
// that unit (三百五 is 350, 三万五 is 35000); after a unit without a digit it is added (万五 is 10005).
// Runs the grammar cannot read (units out of order or repeated, two digits before a unit, other
// characters) are read by ConvertChineseNumeralPositional. An empty run gives an empty text.
QString ConvertChineseNumeral(const QString& run);

// The positional reading, right to left with a few rules: right for every standard numeral below
// 十万, plain digit sequences of up to 15 digits, the spoken short forms and the whole-unit forms;
// larger or irregular numerals may come out with other values (二十万 gives 20000, 一百十 gives 10),
// and 10^15 or more in exponent form (1E+15). The fallback of ConvertChineseNumeral.
QString ConvertChineseNumeralPositional(const QString& run);

// name with its first numeral run replaced by that run's digits; a name without a numeral character
// comes back unchanged (第三章第五节 gives 第3章第五节).
QString ReplaceFirstChineseNumeral(const QString& name);

// text with every numeral run replaced by its digits, from left to right.
QString ReplaceEveryChineseNumeral(const QString& text);
