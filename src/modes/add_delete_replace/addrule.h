#pragma once
// The add tab's new-name rule: a text (or a date text) put in at a position or at the end of the name,
// or a generated token (the file's last-write time, a random string) put before or after the name with
// one space between. Shared by the row preview and the add run.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <functional>
#include <optional>

// The kinds of CombAdd; each kind's value is its list index. None: no item chosen (the list starts
// so), which adds the text as Text does.
enum class AddKind : int {
    None = -1,
    Text = 0,               // "普通添加"
    DateIso = 1,            // "添加当前日期YYYY-MM-DD"
    DateUs = 2,             // "添加当前日期MM-DD-YYYY"
    DateCompact = 3,        // "添加当前日期YYYYMMDD"
    DateUsCompact = 4,      // "添加当前日期MMDDYYYY"
    LastWriteTime = 5,      // "添加修改日期时间"
    RandomDigits = 6,       // "添加指定长度的数字随机数"
    RandomUpper = 7,        // "添加指定长度的大写字母随机字符串"
    RandomLower = 8,        // "添加指定长度的小写字母随机字符串"
    RandomMixed = 9,        // "添加指定长度的大小写字母混合随机字符串"
    RandomUpperDigits = 10, // "添加指定长度的大写字母数字混合随机字符串"
    RandomLowerDigits = 11, // "添加指定长度的小写字母数字混合随机字符串"
    RandomMixedDigits = 12, // "添加指定长度的大小写字母数字混合随机字符串"
};

// The kind at a list index of CombAdd; an index outside the list (below 0 when no item is chosen)
// is None.
AddKind AddKindOfIndex(int index);

// The add tab's parameters as the rule sees them, filled from the controls at every call.
struct AddSettings {
    AddKind kind = AddKind::Text; // None counts as Text
    QString text;                 // TAdd (kinds 0 to 4; kinds 1 to 4 hold their date text there)
    // Value of TAddStartNo: the 1-based position (kinds 0 to 4), the token length (kinds 6 to 12).
    int startValue = 1;
    bool atEnd = false; // ChchAddEnd ticked: append the text, or put the token after the name
};

// What the rule reaches outside its arguments for, injected so that previews, runs and tests agree.
struct AddSources {
    // One draw of the program-wide generator, 0 <= r < 1 (kinds 6 to 12).
    std::function<double()> random;
    // The file's last-write time (kind 5); none when it cannot be read. Empty: read from the file system.
    std::function<std::optional<QDateTime>(const QString& path)> lastWriteTime;
    // The zone that kind 5 shows the time in.
    QTimeZone zone = QTimeZone::systemTimeZone();
};

// The new name without extension of the row whose original name is name; oldPath is the row's full path
// (kind 5 reads its last-write time). No result only for kind 5 when the file's time cannot be read.
// Kind 6 consumes one draw and kinds 7 to 12 one draw per character.
std::optional<QString> ComputeAddName(const QString& name, const QString& oldPath,
                                      const AddSettings& settings, const AddSources& sources);

// The text kinds' step: text put in before the character at the 1-based position. A position below 1
// counts as 1; one just past the last character, or any further, appends the text. The row preview,
// the run, the tab's quick preview of the first file and the tab's set-up all insert through this.
QString InsertTextAt(const QString& name, const QString& text, int position);

// The text that choosing a date kind (1 to 4) writes into TAdd: a space, the date in the kind's pattern,
// a space. Empty for the other kinds.
QString AddDateText(AddKind kind, const QDate& date);

// Kind 5's token: the local date, a space and the time with full-width colons ("2013-03-17 04：30：15");
// the date alone at exactly midnight. Milliseconds are dropped.
QString LastWriteTimeText(const QDateTime& time, const QTimeZone& zone);
