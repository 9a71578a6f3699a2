#pragma once
// The delete tab's new-name rule: delete by character class, every occurrence of a text, the first
// occurrence from a start position, or a range of positions. Positions are 1-based and count UTF-16
// code units. Shared by the row preview, the delete run and the tab's option handlers.

#include <QString>
#include <functional>
#include <optional>

// The classes of CombDel, each valued by its list index: which characters a class deletion keeps.
// None: no item chosen, which keeps no character.
enum class DeleteClass : int {
    None = -1,
    KeepChineseOnly = 0,       // "除汉字外"
    KeepDigitsOnly = 1,        // "除数字外"
    KeepLettersOnly = 2,       // "除字母外"
    KeepLettersDigitsOnly = 3, // "除数字字母外"
    DeleteChinese = 4,         // "仅删汉字"
    DeleteDigits = 5,          // "仅删数字"
    DeleteLetters = 6,         // "仅删字母"
    DeleteLettersDigits = 7,   // "仅删数字字母"
};

// The class at a list index of CombDel; an index outside the list (-1 when no item is chosen) is None.
DeleteClass DeleteClassOfIndex(int index);

// The delete tab's parameters as the rule sees them, filled from the controls at every call.
struct DeleteSettings {
    bool special = false;                                   // ChSpe ticked: delete by character class
    DeleteClass deleteClass = DeleteClass::KeepChineseOnly; // chosen in CombDel
    bool deleteAll = false;                                 // ChchTDeleteAll ticked
    bool caseSensitive = false;                             // ChULCase(0) ticked
    QString text;                                           // TDelete, exactly as typed
    int start = 1;                                          // value of TDeleteStartNo
    std::optional<int> end; // value of TDeleteEndNo; none while that box reads exactly "0"
};

// Whether a character counts as Chinese: it takes two bytes in the Chinese ANSI code page (GBK), which
// holds for the ideographs and also for full-width letters, digits and punctuation.
using IsDoubleByteChar = std::function<bool(char32_t)>;

// Whether a position range that names as many positions as the name has characters, or more, is held
// back.
enum class RangeGuard {
    Run,     // the delete run: every range is applied
    Preview, // the previews: such a range gives no result
};

// The new name without extension, possibly empty; no result only for a range that the guard holds
// back. isDoubleByte is used by the class deletion only; an empty function counts no character as
// Chinese.
std::optional<QString> ComputeDeleteName(const QString& name, const DeleteSettings& settings,
                                         RangeGuard guard, const IsDoubleByteChar& isDoubleByte);
