#pragma once
// The words the pinyin benchmark leaves out of a reader (PinyinReader::Sources::leftOut), to
// measure it on words it never saw, and the mainland dictionary's evaluation words it measures.

#include "pinyin/leftoutwords.h"

#include <QSet>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

// The mainland dictionary's evaluation words (mainlandtable.h), ascending: every tenth of its
// polyphonic words (words with a character that the dictionary's words read with two or more
// syllables), counted in key order from the first.
std::vector<std::size_t> mainlandEvaluationWords();

// A reader's knowledge without the words of these keys: out of the tone dictionary and the
// mainland dictionary, and out of the mainland dictionary's counts of the longer words that hold a
// word of several readings, which are counted anew over the words kept as the build counts them
// (makemainlandwords.cpp).
std::shared_ptr<const pinyin::LeftOutWords> leftOutWords(const QSet<QString>& keys);
