#pragma once
// The start-up probe for Word: which Office version's Word key exists, and what the settings store
// records of it.

#include <QString>
#include <functional>

// The Office label of a Word version number ("9" … "20"), or of none found ("").
QString OfficeLabel(const QString& versionNumber);

struct WordProbeResult {
    QString WordInstalled; // "Yes" when a Word key exists, else empty
    QString OfficeVer;     // the Office label, or "1" when the store never recorded a version
};

// Probes the per-user keys "Software\Microsoft\Office\<n>.0\Word" for n from 9 to 20 (the highest
// wins) and keeps "WordInstall" and "WordVersion" in the store: a found version is recorded and
// then replaced by its label; once recorded, the key keeps the label of every later run, also
// "没有安装 Microsoft Office" when Word has gone; a store that never recorded one stays untouched.
WordProbeResult probeWord(const std::function<bool(const QString& key)>& keyExists,
                          const std::function<QString(const QString& key, const QString& def)>& getSetting,
                          const std::function<void(const QString& key, const QString& value)>& saveSetting);
