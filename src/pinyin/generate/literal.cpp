/*
 * Turns the generators' keys and numbers into C++ array definitions, and keeps the output file
 * only if it was written whole. Keys are decoded to code points, then spelled out as literal text
 * and joined into a single array with a table of offsets. The writers check no result themselves:
 * a failed write stays marked on the stream until finish() looks, so finish() must come after the
 * last write.
 */
#include "pinyin/generate/literal.h"

#include "platform/codepoints.h"
#include "platform/textcodec.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// Both pointers are kept, not the texts, so they must outlive the object. Mode "w" empties an
// existing file at once.
OutputFile::OutputFile(const char* program, const char* path)
    : program_(program), path_(path), file_(std::fopen(path, "w")) {
    if (!file_) std::fprintf(stderr, "%s: cannot write %s: %s\n", program_, path_, std::strerror(errno));
}

OutputFile::~OutputFile() {
    if (!file_) return;
    std::fclose(file_);
    std::remove(path_);
}

bool OutputFile::finish() {
    if (!file_) return false;
    // Asked before fclose, after which the stream may no longer be used. The close counts too, as
    // it flushes what is still buffered.
    const bool written = !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    // Keeps the destructor from closing the file again and removing a finished one.
    file_ = nullptr;
    if (written && closed) return true;
    std::fprintf(stderr, "%s: cannot write %s: %s\n", program_, path_, std::strerror(errno));
    std::remove(path_);
    return false;
}

namespace {

void appendCharacter(std::string& out, char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        out += char(c);
    } else if (c < 0x80) {
        // A quote, a backslash or a NUL can thus neither end the literal nor cut the text short as
        // a C string: 'A' (0x41) gives \101, NUL gives \000.
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\%03o", unsigned(c));
        out += buffer;
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // For example 场, U+573A, gives E5 9C BA.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string literalOf(std::u16string_view utf16) {
    std::string out;
    const QStringView text(utf16);
    for (qsizetype i = 0; i < text.size();)
        appendCharacter(out, nextCodePoint(text, i));
    return out;
}

std::optional<std::string> literalOfUtf8(std::string_view utf8) {
    const QByteArrayView bytes(utf8.data(), qsizetype(utf8.size()));
    if (!TextCodec::isValidUtf8(bytes)) return std::nullopt;
    std::string out;
    for (qsizetype i = 0; i < bytes.size();)
        appendCharacter(out, TextCodec::nextUtf8CodePoint(bytes, i));
    return out;
}

void writeSortedKeys(FILE* out, const std::vector<std::u16string_view>& keys, const char* prefix) {
    std::fprintf(out, "const char16_t %sKeys[] =", prefix);
    std::size_t column = 0;
    for (const std::u16string_view key : keys) {
        if (column == 0) std::fprintf(out, "\n    u\"");
        std::fputs(literalOf(key).c_str(), out);
        if (++column == 16) {
            std::fprintf(out, "\"");
            column = 0;
        }
    }
    // An empty literal where there are no keys: the array must hold something.
    std::fprintf(out, "%s;\n\nconst std::uint32_t %sStarts[] = {",
                 column         ? "\""
                 : keys.empty() ? " u\"\""
                                : "",
                 prefix);
    std::size_t at = 0, item = 0;
    for (const std::u16string_view key : keys) {
        std::fprintf(out, "%s%zu,", item++ % 16 ? "" : "\n    ", at);
        // Counted in UTF-16 units, as the array holds them: keys of 2 and 3 units give the starts
        // 0, 2 and the end 5.
        at += key.size();
    }
    std::fprintf(out, "\n    %zu};\n\n", at);
}

void writeNumbers(FILE* out, const char* declaration, const std::vector<std::uint64_t>& numbers) {
    std::fprintf(out, "%s = {", declaration);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        std::fprintf(out, "%s%llu,", i % 20 ? "" : "\n    ", static_cast<unsigned long long>(numbers[i]));
    // With no numbers the array still has one item, so its size is not their count.
    std::fprintf(out, "%s};\n\n", numbers.empty() ? "0" : "\n");
}

void writeSignedNumbers(FILE* out, const char* declaration, const std::vector<std::int64_t>& numbers) {
    std::fprintf(out, "%s = {", declaration);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        std::fprintf(out, "%s%lld,", i % 20 ? "" : "\n    ", static_cast<long long>(numbers[i]));
    std::fprintf(out, "%s};\n\n", numbers.empty() ? "0" : "\n");
}
