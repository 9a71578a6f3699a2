#pragma once
// The per-user settings store: every value a string, read with a default, in the section "Default"
// of the application "Quillora". The file lives under the XDG config home (Quillora/Quillora.conf).

#include <QString>

namespace SettingsStore {

// The value stored under key, or defaultValue when the key is absent.
QString getSetting(const QString& key, const QString& defaultValue = QString());

// Stores value under key and writes the file at once.
void saveSetting(const QString& key, const QString& value);

// The path of the settings file.
QString fileName();

} // namespace SettingsStore
