/*
 * Computes the new name that the delete tab gives a row, choosing one of four ways in a fixed
 * order: by character class, every occurrence of the text, its first occurrence from the start, or
 * a position range. Only the class deletion is carried out here, character by character; the
 * others call ReplaceRule with an empty replacement.
 */
#include "modes/add_delete_replace/deleterule.h"

#include "modes/add_delete_replace/replacerule.h"
#include "platform/codepoints.h"

namespace {

bool isAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// The double-byte test is wrapped so that it runs only for the two classes that need it. None
// falls to the default, which empties the name.
bool keeps(DeleteClass deleteClass, char32_t c, const IsDoubleByteChar& isDoubleByte) {
    const auto chinese = [&] { return isDoubleByte && isDoubleByte(c); };
    switch (deleteClass) {
    case DeleteClass::KeepChineseOnly:
        return chinese();
    case DeleteClass::KeepDigitsOnly:
        return isAsciiDigit(c);
    case DeleteClass::KeepLettersOnly:
        return isAsciiLetter(c);
    case DeleteClass::KeepLettersDigitsOnly:
        return isAsciiLetter(c) || isAsciiDigit(c);
    case DeleteClass::DeleteChinese:
        return !chinese();
    case DeleteClass::DeleteDigits:
        return !isAsciiDigit(c);
    case DeleteClass::DeleteLetters:
        return !isAsciiLetter(c);
    case DeleteClass::DeleteLettersDigits:
        return !isAsciiLetter(c) && !isAsciiDigit(c);
    default:
        return false;
    }
}

// Walks the name by code points so that a surrogate pair is kept or deleted whole.
QString deleteByClass(const QString& name, DeleteClass deleteClass, const IsDoubleByteChar& isDoubleByte) {
    QString result;
    result.reserve(name.size());
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype from = i;
        const char32_t c = nextCodePoint(name, i);
        // nextCodePoint has moved i past the character, so the slice holds its one or two code
        // units.
        if (keeps(deleteClass, c, isDoubleByte)) result += QStringView(name).sliced(from, i - from);
    }
    return result;
}

} // namespace

DeleteClass DeleteClassOfIndex(int index) {
    if (index < int(DeleteClass::KeepChineseOnly) || index > int(DeleteClass::DeleteLettersDigits))
        return DeleteClass::None;
    return DeleteClass(index);
}

std::optional<QString> ComputeDeleteName(const QString& name, const DeleteSettings& settings,
                                         RangeGuard guard, const IsDoubleByteChar& isDoubleByte) {
    // Class deletion comes first, so text, positions and deleteAll have no effect while it is on.
    if (settings.special) return deleteByClass(name, settings.deleteClass, isDoubleByte);

    const Qt::CaseSensitivity cs = settings.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (settings.deleteAll) return ReplaceRule::replaceAll(name, settings.text, QString(), cs);
    if (!settings.end)
        return ReplaceRule::replaceFirstFrom(name, settings.start, settings.text, QString(), cs);

    // Counted in 64 bits so that extreme positions cannot overflow. For a five-character name, 2
    // to 6 names five positions and is held back in a preview, while 1 to 4 passes.
    const qint64 named = qint64(*settings.end) - settings.start + 1;
    if (guard == RangeGuard::Preview && named >= name.size()) return std::nullopt;
    return ReplaceRule::replaceRange(name, settings.start, *settings.end, QString());
}
