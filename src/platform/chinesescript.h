#pragma once
// Conversion between simplified and traditional Chinese script, over OpenCC's dictionaries.
// - MapChineseScript: character by character, each character that OpenCC's character table
//   (STCharacters for 简→繁, TSCharacters for 繁→简) lists becomes its first counterpart; every
//   other character, also one outside GBK or beyond the Basic Multilingual Plane, stays as it is.
//   The style boxes, ChFJ and ChRexFJ convert this way.
// - ConvertChinesePhrases: word by word, with OpenCC's phrase configurations (s2t for 简→繁,
//   tw2sp for 繁→简, which also turns Taiwanese terms into mainland ones). ChFtoJ and ChJtoF
//   convert this way.
// Each dictionary and configuration is opened once per program, on first use. A conversion that
// cannot run (files missing or unreadable, text that is no valid UTF-16) returns its input; it
// never returns an empty text for a non-empty one.

#include <QString>

enum class ScriptDirection {
    ToSimplified,  // "繁→简"
    ToTraditional, // "简→繁"
};

// The direction a check box's caption names: "简→繁" is ToTraditional, any other caption ToSimplified.
ScriptDirection ScriptDirectionOfCaption(const QString& caption);

QString MapChineseScript(const QString& text, ScriptDirection direction);

// One character in simplified script as MapChineseScript maps it (TSCharacters' first
// counterpart, else the character itself): a table lookup, for code that maps many texts.
char32_t SimplifiedCharacter(char32_t c);

QString ConvertChinesePhrases(const QString& text, ScriptDirection direction);
