#include "platform/settingsstore.h"

#include <QSettings>

namespace SettingsStore {

namespace {

// The store of the application title "Quillora" (INI file, user scope).
class Store : public QSettings {
public:
    Store()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillora"),
                    QStringLiteral("Quillora")) {
        beginGroup(QStringLiteral("Default"));
    }
};

} // namespace

QString getSetting(const QString& key, const QString& defaultValue) {
    return Store().value(key, defaultValue).toString();
}

void saveSetting(const QString& key, const QString& value) {
    Store settings;
    settings.setValue(key, value);
    settings.sync();
}

QString fileName() {
    return Store().fileName();
}

} // namespace SettingsStore
