#pragma once
// The accuracy of the pinyin reader on a published benchmark of polyphonic characters in context:
// CPP (Chinese Polyphones with Pinyin), sentences of the Chinese Wikipedia each with one character
// marked between two "▁" (U+2581) in a .sent file, and that character's reading on the same line of
// the .lb file beside it (letters and a tone digit, 5 the neutral tone, "u:" for ü). Its labels are
// a measure only: no rule and no table of the program is made from them.

#include <QString>

// Reads every NAME.sent of `folder` with its NAME.lb and prints, for each and on both paths (the
// whole text, and the separator "空格" with tones kept), the share of marked characters read right,
// then the characters most often missed with what they were read as. With `listWrong`, every
// sentence read wrong on the whole-text path as well. Returns false where no set could be read.
bool printCppAccuracy(const QString& folder, bool listWrong);
