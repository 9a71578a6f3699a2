#pragma once
// The texts of the generated tables' C++ sources.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The inside of a C++ string literal ("" or u"") that holds the text: lower-case letters and
// digits as they stand, every other ASCII character as an octal escape of three digits (so that
// no following character extends it), and every other character as its UTF-8 bytes, whole
// (characters past U+FFFF included: a u"" literal makes them a surrogate pair).
std::string literalOf(std::u16string_view utf16);

// The same for UTF-8 text; nothing when it is not valid UTF-8.
std::optional<std::string> literalOfUtf8(std::string_view utf8);

// Writes keys sorted by their UTF-16 units as the tables' sources hold them (pinyin/sortedkeys.h):
// "const char16_t Keys[]", the keys back to back, and "const std::uint32_t Starts[]", where each
// begins and, last, where the last one ends.
void writeSortedKeys(FILE* out, const std::vector<std::u16string_view>& keys);
