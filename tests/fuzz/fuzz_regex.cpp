// Fuzz target of the VBScript-style regular expressions and the regex rules of one name.
// Input: one flag byte (bit 0 Global, bit 1 IgnoreCase, bit 2 the texts are raw UTF-16, else UTF-8,
// bits 3 to 7 the rule: their value modulo 5 in the order of RegexRule),
// then pattern, subject and replacement separated by NUL bytes. Texts are cut to name-like lengths.

#include "modes/word_style_regex_pinyin/regexrule.h"
#include "platform/vbregexp.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr qsizetype MaxText = 256;

QString decode(const QByteArray& bytes, bool utf16) {
    QString text =
        utf16 ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
              : QString::fromUtf8(bytes);
    text.truncate(MaxText);
    return text;
}

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)).split('\0');
    const bool utf16 = flags & 4;
    const QString pattern = decode(parts.value(0), utf16);
    const QString subject = decode(parts.value(1), utf16);
    const QString replacement = decode(parts.value(2), utf16);

    const VbRegExp re({.Pattern = pattern, .Global = bool(flags & 1), .IgnoreCase = bool(flags & 2)});
    const QList<VbMatch> matches = re.Execute(subject);
    qsizetype previousEnd = 0;
    for (const VbMatch& m : matches) {
        check(m.FirstIndex >= previousEnd && m.Length >= 0 && m.FirstIndex + m.Length <= subject.size());
        check(m.Value == subject.mid(m.FirstIndex, m.Length));
        previousEnd = m.FirstIndex + m.Length;
    }
    check(re.Test(subject) == !matches.isEmpty());
    const QString replaced = re.Replace(subject, replacement);
    if (matches.isEmpty()) check(replaced == subject);

    const auto rule = static_cast<RegexRule>((flags >> 3) % 5);
    const std::optional<QString> name =
        RegexNameRule({rule, pattern, replacement, bool(flags & 2)}).newName(subject);
    check(!name || !name->isEmpty());
    return 0;
}
