#pragma once
// Writing the generated tables' C++ sources: the output file, and the texts of their literals.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The source a generator writes, opened for writing at construction. finish() closes it once
// everything is written. A file that could not be written whole, or that was never finished (the
// generator gave up), is removed, so that no partial table stands in the build tree as if it
// were complete. Each failure is reported on stderr as "<program>: cannot write <path>: <reason>".
class OutputFile {
public:
    OutputFile(const char* program, const char* path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The open file; null when it could not be opened (the reason already reported).
    FILE* get() const { return file_; }
    explicit operator bool() const { return file_ != nullptr; }

    // Closes the file: true when every write and the close succeeded; otherwise reports the
    // reason, removes the file and returns false.
    bool finish();

private:
    const char* program_;
    const char* path_;
    FILE* file_;
};

// The inside of a C++ string literal ("" or u"") that holds the text: lower-case letters and
// digits as they stand, every other ASCII character as an octal escape of three digits (so that
// no following character extends it), and every other character as its UTF-8 bytes, whole
// (characters past U+FFFF included: a u"" literal makes them a surrogate pair).
std::string literalOf(std::u16string_view utf16);

// The same for UTF-8 text; nothing when it is not valid UTF-8.
std::optional<std::string> literalOfUtf8(std::string_view utf8);

// Writes keys sorted by their UTF-16 units as the tables' sources hold them (pinyin/sortedkeys.h):
// "const char16_t Keys[]", the keys back to back, and "const std::uint32_t Starts[]", where each
// begins and, last, where the last one ends; each name after `prefix` where one is given.
void writeSortedKeys(FILE* out, const std::vector<std::u16string_view>& keys, const char* prefix = "");

// Writes "<declaration> = {...};", the numbers as the array's items, twenty to a line (a lone 0
// where there are none: C++ has no empty arrays).
void writeNumbers(FILE* out, const char* declaration, const std::vector<std::uint64_t>& numbers);
// The same of numbers that may be negative.
void writeSignedNumbers(FILE* out, const char* declaration, const std::vector<std::int64_t>& numbers);
template <typename Number>
void writeNumbers(FILE* out, const char* declaration, const std::vector<Number>& numbers) {
    writeNumbers(out, declaration, std::vector<std::uint64_t>(numbers.begin(), numbers.end()));
}
