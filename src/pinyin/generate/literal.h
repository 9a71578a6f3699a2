#pragma once
// The texts of the generated tables' C++ sources.

#include <optional>
#include <string>
#include <string_view>

// The inside of a C++ string literal ("" or u"") that holds the text: lower-case letters and
// digits as they stand, every other ASCII character as an octal escape of three digits (so that
// no following character extends it), and every other character as its UTF-8 bytes, whole
// (characters past U+FFFF included: a u"" literal makes them a surrogate pair).
std::string literalOf(std::u16string_view utf16);

// The same for UTF-8 text; nothing when it is not valid UTF-8.
std::optional<std::string> literalOfUtf8(std::string_view utf8);
