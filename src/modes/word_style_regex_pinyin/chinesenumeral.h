#pragma once
// Chinese numerals to Arabic digits: 三万二十一 gives 30021, 一百零五 gives 105, 二〇一三 gives 2013.
// The numeral style of names and text contents and the numeral preview of the regex tab all find
// runs of numeral characters and replace them through these functions.

#include <QString>

// The characters of a numeral run: the 29 "一二三四五六七八九○壹贰叁肆伍陆柒捌玖零百千万亿佰仟萬十拾"
// (the circle is U+25CB), then the ideographic zero 〇 (U+3007), 两 and 兩 (2), the traditional forms
// 貳 參 叄 陸 億, and 廿 (20) and 卅 (30).
extern const QString ChineseNumeralChars;

bool IsChineseNumeralChar(QChar c);

// The digits of one numeral run, or the run itself where it is no numeral; never a "." or an
// exponent. Leading zeros (零 ○ 〇) give one "0" each. A run without units (十拾百佰千仟万萬亿億廿卅)
// gives one digit per character, exactly, however long (a zero is 0, 两 兩 貳 2, 參 叄 3, 陸 6, an
// ASCII digit is itself, any other character 0). A run with units is read by the grammar of Chinese
// numerals, exactly at any size: sections split at the last 亿, then at the last 万, each multiplier
// read recursively; within a section [d]千[d]百[d]十[d], zeros filling gaps.
// - A unit without a digit before it counts once first in the numeral (十一, 百, 万五), and 十 also
//   after a zero, after a unit with its digit, or first after 万 or 亿 (一千零十, 一百十, 一亿十万).
// - A single digit right after a unit that has its own digit counts a tenth of that unit (三百五 is
//   350, 两千六 2600, 三万五 35000).
// - A group of ASCII digits is one digit where a digit stands (3千; 1百01, its leading zero filling
//   the gap), or, standing alone for a multiplier or the low part of 万 or 亿, its value (100万,
//   2万5000, 12000亿).
// Runs the grammar cannot read (units out of order or repeated, two digits before a unit, a bare
// unit elsewhere, other characters) come back unchanged. An empty run gives an empty text.
QString ConvertChineseNumeral(const QString& run);

// A numeral run of a text: a numeral character with the ASCII digits just before it and every
// numeral character and ASCII digit after it. A run with units whose number goes on outside it
// (1.5万, 1,200万, １５万: a decimal point or separator between digits, or digits of another script,
// at its edge) stays as it is.

// name with its first numeral run replaced by that run's digits; a name without a numeral character
// comes back unchanged (第三章第五节 gives 第3章第五节).
QString ReplaceFirstChineseNumeral(const QString& name);

// text with every numeral run replaced by its digits, from left to right.
QString ReplaceEveryChineseNumeral(const QString& text);
