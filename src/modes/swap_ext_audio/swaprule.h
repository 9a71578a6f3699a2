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
    int searchStart = 1;   // where the token is looked for from: LExStartNo, in the previews and the run
    int s1 = 1, e1 = 1;    // TEx1StartNo, TEx1EndNo
    int s2 = 2, e2 = 2;    // TEx2StartNo, TEx2EndNo
};

// The new name without extension, or no result ("no swap"): in token mode for an empty token or no
// occurrence at or after the search start (compared case-sensitively). In position mode, ranges that
// split the name into five consecutive slices (s1 >= 1, s1 - 1 <= e1 < s2 <= e2 + 1) give a
// rearrangement of the name's own characters; slices past the end of the name are empty. Ranges that
// do not: with s1 other than 1 the slice between the ranges is taken with two more characters
// (s2 - e1 + 1 from e1 + 1), and only when that fails too is there no result. The position boxes keep
// their ranges in order, so that case is left to ranges set from outside the tab. The rename run and
// every preview call this one rule with the same settings.
std::optional<QString> ComputeSwapName(const QString& name, const SwapSettings& settings);
