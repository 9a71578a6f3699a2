#pragma once
// The style rules of the style tab: the new name of one file (ComputeStyleName) and the converted
// contents of one text file (ConvertStyleText), under the chosen letter style and the width and
// script conversions. Letters change case one code point at a time, so no conversion changes a
// text's length except the numeral style.

#include "platform/chinesescript.h"

#include <QString>
#include <optional>

// The options of OptFStyle; each style's value is its index.
enum class LetterStyle : int {
    FirstUpper = 0, // "文件名首字母大写" ("段落首字母大写" for text contents)
    ProperCase = 1, // "单词首字母大写"
    SwapCase = 2,   // "大小写颠倒": ASCII letters only
    Lower = 3,      // "全小写"
    Upper = 4,      // "全大写"
    Keep = 5,       // "保留原样"
    Numeral = 6,    // "五→5"
};

enum class WidthConversion {
    None,
    ToHalf, // ChBJ(0) "半角": U+FF01–U+FF5E to U+0021–U+007E, U+3000 to a space
    ToFull, // ChBJ(1) "全角": the reverse
};

// The style tab's choices as the rules see them, filled from the controls at every call.
struct StyleSettings {
    LetterStyle style = LetterStyle::Keep;
    WidthConversion width = WidthConversion::None; // ChBJ(0) wins when both boxes are ticked
    std::optional<ScriptDirection> script;         // ChBJ(2) "繁→简" wins over ChBJ(3) "简→繁"
};

// The new name of a file named name (without extension). The letter style first; then, for every
// style but SwapCase and Numeral, the width conversion and then the script conversion.
// Numeral replaces the first numeral run only (文档三万二十一 gives 文档30021).
QString ComputeStyleName(const QString& name, const StyleSettings& settings);

// The converted contents of a text file, given as text. Lines end at CR LF or CR (a line feed alone
// stays inside its line). FirstUpper trims the spaces at both ends of each line and raises its first
// character; SwapCase swaps each line's ASCII letters; Lower, Upper and ProperCase act on the whole
// text (proper case also starts a word after CR); Numeral replaces every numeral run. Then the
// width and script conversions, for every style. The result holds each line followed by CR LF and
// one empty line more (an empty text gives CR LF alone).
QString ConvertStyleText(const QString& text, const StyleSettings& settings);

// The converted contents of a text file that keeps its line ends: lines end at CR LF, CR or LF and
// each keeps its own ending (a last line without one gets none). Each line is converted as
// ConvertStyleText converts a line (FirstUpper trims and raises, SwapCase swaps ASCII letters, the
// other letter styles and every numeral run act on it), then its width and script.
QString ConvertStyleLines(const QString& text, const StyleSettings& settings);
