#pragma once
// The longest word the pinyin word lists keep, in characters: libpinyin's table made at build
// time and the tone dictionary's words alike.

#include <QtGlobal>

constexpr qsizetype MaxPhraseLength = 16;
