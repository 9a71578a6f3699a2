#pragma once
// Turning a fuzzer's bytes into the texts a target feeds to the program's rules.

#include <QByteArray>
#include <QString>

namespace fuzzinput {

// At most this many UTF-16 units of text: names and patterns are short, and longer inputs only
// slow the search down.
constexpr qsizetype MaxText = 256;

// The bytes as UTF-16 (host order) or UTF-8, cut to MaxText.
inline QString decode(const QByteArray& bytes, bool utf16) {
    QString text =
        utf16 ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
              : QString::fromUtf8(bytes);
    text.truncate(MaxText);
    return text;
}

} // namespace fuzzinput
