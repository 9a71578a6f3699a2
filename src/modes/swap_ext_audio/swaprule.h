#pragma once
// The swap tab's new-name rule: the text before and after a token change places, or two ranges of
// positions change places. Positions are 1-based and count UTF-16 code units.

#include <QString>
#include <optional>

// The swap tab's parameters as the rule sees them, filled from the controls at every call.
struct SwapSettings {
    bool tokenMode = true; // OptExchangeToken set; else the two position ranges
    QString token;         // TExToken
    bool keepToken = true; // ChckTokenReserved ticked
    int searchStart = 1;   // where the token is looked for from: LExStartNo in the preview, 1 in the run
    int s1 = 1, e1 = 1;    // TEx1StartNo, TEx1EndNo
    int s2 = 2, e2 = 2;    // TEx2StartNo, TEx2EndNo
};

// The new name without extension, or no result ("no swap"): in token mode for an empty token or no
// occurrence at or after the search start (compared case-sensitively); in position mode for ranges that
// do not split the name into five consecutive slices (s1 >= 1, s1 - 1 <= e1 < s2 <= e2 + 1). Otherwise the
// result is a rearrangement of the name's own characters; slices past the end of the name are empty.
std::optional<QString> ComputeSwapName(const QString& name, const SwapSettings& settings);
