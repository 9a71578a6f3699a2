// Fuzz target of the input boxes' rules: the typing filters, what a paste or an input-method text
// leaves in a box with a filter and a limit, and the file box's type pattern with the name split
// of the list. Input: one byte picking the filter (bits 0-1) and whether the texts are raw UTF-16
// (bit 2), one byte of room (255: no limit), then a pasted text and a file name and a pattern
// separated by NUL bytes.

#include "filelist/folderlisting.h"
#include "platform/typingrules.h"

#include "fuzzinput.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Stops the run with the failed condition, so that a finding names the rule it broke.
#define FUZZ_CHECK(condition)                                                                                \
    ((condition) ? void()                                                                                    \
                 : (std::fprintf(stderr, "broken: %s (line %d)\n", #condition, __LINE__), std::abort()))

using fuzzinput::decode;

namespace {

// Whether every character of part appears in whole in the same order.
bool isSubsequence(const QString& part, const QString& whole) {
    qsizetype at = 0;
    for (const QChar c : part) {
        while (at < whole.size() && whole[at] != c)
            ++at;
        if (at == whole.size()) return false;
        ++at;
    }
    return true;
}

void checkPaste(const QString& clip, TypingRules::Filter filter, int room) {
    bool refused = false;
    const QString pasted = TypingRules::pastedText(clip, filter, room, &refused);
    const QString line = TypingRules::firstLine(clip);
    FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n') && clip.startsWith(line));
    FUZZ_CHECK(isSubsequence(pasted, line));
    FUZZ_CHECK(!pasted.contains(u'\r') && !pasted.contains(u'\n'));
    for (const QChar c : pasted)
        FUZZ_CHECK(!TypingRules::refuses(filter, c));
    bool anyRefused = false;
    for (const QChar c : line)
        anyRefused = anyRefused || TypingRules::refuses(filter, c);
    FUZZ_CHECK(refused == anyRefused);
    if (room >= 0) {
        FUZZ_CHECK(pasted.size() <= room);
        // A cut never splits a surrogate pair, and takes all it has room for.
        const QString kept = TypingRules::withoutRefused(line, filter, &refused);
        if (pasted.size() < kept.size()) {
            FUZZ_CHECK(pasted.size() >= room - 1 && kept.startsWith(pasted));
            FUZZ_CHECK(pasted.isEmpty() || !pasted.back().isHighSurrogate() ||
                       !kept[pasted.size()].isLowSurrogate());
        }
    }
    if (filter == TypingRules::NoFilter) FUZZ_CHECK(!refused);
    if (filter == TypingRules::Digits)
        for (const QChar c : pasted)
            FUZZ_CHECK(c >= u'0' && c <= u'9');
}

void checkPattern(const QString& name, const QString& pattern) {
    (void)FolderListing::matchesPattern(name, pattern);
    for (const QString& every : {QString(), QStringLiteral("*"), QStringLiteral("*.*")})
        FUZZ_CHECK(FolderListing::matchesPattern(name, every));
    FUZZ_CHECK(FolderListing::matchesPattern(name, name) || name.contains(u'*') || name.contains(u'?') ||
               name.isEmpty());
    FUZZ_CHECK(FolderListing::matchesPattern(name, QStringLiteral("*") + name));

    QString stem, ext;
    FolderListing::splitName(name, stem, ext);
    FUZZ_CHECK(stem + ext.mid(1) == name);
    FUZZ_CHECK(ext.isEmpty() == !name.contains(u'.'));
    FUZZ_CHECK(ext.isEmpty() || (ext.startsWith(QStringLiteral("*.")) && !ext.mid(2).contains(u'.')));
    if (!ext.isEmpty()) FUZZ_CHECK(FolderListing::matchesPattern(name, ext));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const auto filter = TypingRules::Filter(data[0] & 3);
    const bool utf16 = data[0] & 4;
    const int room = data[1] == 255 ? -1 : data[1];
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2)).split('\0');
    const QString clip = decode(parts.value(0), utf16);
    const QString name = decode(parts.value(1), utf16);
    const QString pattern = decode(parts.value(2), utf16);

    checkPaste(clip, filter, room);
    checkPattern(name, pattern);
    return 0;
}
