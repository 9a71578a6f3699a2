// The parameters of the add, delete, replace and swap tabs as the new-name rules see them, read
// from the controls at every call. The row preview and the runs read them through these, so both
// always apply the same rule to a row.

#include "engine/enginepart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <climits>

namespace {

// The numeric value of a position or count box: its leading decimal digits (blanks before them
// skipped), 0 when there are none; a number too large for an int reads as the largest one.
int leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > INT_MAX) return INT_MAX;
    }
    return int(value);
}

// An end box that reads exactly "0" sets no end.
std::optional<int> endPosition(const QString& text) {
    if (text == QLatin1String("0")) return std::nullopt;
    return leadingNumber(text);
}

} // namespace

AddSettings EnginePart::AddSettingsFromControls() const {
    AddSettings s;
    s.kind = AddKindOfIndex(CombAdd->currentIndex());
    s.text = TAdd->text();
    s.startValue = leadingNumber(TAddStartNo->text());
    s.atEnd = ticked(ChchAddEnd);
    return s;
}

AddSources EnginePart::AddSourcesForRules() {
    AddSources sources;
    sources.random = [this] { return services().rnd(); };
    return sources; // the last-write time is read from the file system, in the system's zone
}

DeleteSettings EnginePart::DeleteSettingsFromControls() const {
    DeleteSettings s;
    s.special = ticked(ChSpe);
    s.deleteClass = DeleteClassOfIndex(CombDel->currentIndex());
    s.deleteAll = ticked(ChchTDeleteAll);
    s.caseSensitive = ticked(ChULCase[0]);
    s.text = TDelete->text();
    s.start = leadingNumber(TDeleteStartNo->text());
    s.end = endPosition(TDeleteEndNo->text());
    return s;
}

ReplaceSettings EnginePart::ReplaceSettingsFromControls() const {
    ReplaceSettings s;
    s.findText = TReplace->text();
    s.replacement = TReplaceNew->text();
    s.replaceAll = ticked(ChckTReplaceAll);
    s.start = leadingNumber(TReplaceStartNo->text());
    s.end = endPosition(TReplaceEndNo->text());
    s.caseSensitive = ticked(ChULCase[1]);
    return s;
}

SwapSettings EnginePart::SwapSettingsFromControls() const {
    SwapSettings s;
    s.tokenMode = OptExchangeToken->isChecked();
    s.token = TExToken->text();
    s.keepToken = ticked(ChckTokenReserved);
    s.searchStart = std::max(1, leadingNumber(LExStartNo->caption()));
    s.s1 = leadingNumber(TEx1StartNo->text());
    s.e1 = leadingNumber(TEx1EndNo->text());
    s.s2 = leadingNumber(TEx2StartNo->text());
    s.e2 = leadingNumber(TEx2EndNo->text());
    return s;
}
