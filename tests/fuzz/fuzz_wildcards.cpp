// Fuzz target of the Word wildcard rules: clean-up, rewrite, translation and the find and replace of
// one name. Input: one flag byte (bit 0: skip the clean-up; bit 1: the texts are raw UTF-16, else
// UTF-8), then find expression, replace expression, name and an optional second name separated by
// NUL bytes. The compiled pair is applied to the name, to the second name and to the name again,
// as a preview applies it row after row: the name gives the same result both times.

#include "modes/word_style_regex_pinyin/wildcardrule.h"

#include "fuzzinput.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using fuzzinput::decode;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t flags = data[0];
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)).split('\0');
    const bool utf16 = flags & 2;
    QString find = decode(parts.value(0), utf16);
    QString replace = decode(parts.value(1), utf16);
    const QString name = decode(parts.value(2), utf16);
    const QString secondName = decode(parts.value(3), utf16);

    (void)ContainsWildcardCharacter(find + replace);
    if (!(flags & 1)) {
        find = CleanWildcardExpression(find, WildcardBackslashSet::PreviewFind);
        replace = CleanWildcardExpression(replace, WildcardBackslashSet::PreviewReplace);
    }
    const WildcardRewrite rewrite = RewriteWildcardExpressions(find, replace);
    if (!rewrite.find.endsWith(QStringLiteral("^13"))) std::abort();

    if (const std::optional<WildcardReplace> w = WildcardReplace::compile(find, replace)) {
        const QString result = w->apply(name);
        const QString second = w->apply(secondName);
        for (const QString& r : {result, second})
            for (const QChar c : QStringLiteral("<>?/|\\*:\"\r\n"))
                if (r.contains(c)) std::abort();
        if (w->apply(name) != result) std::abort();
    }
    return 0;
}
