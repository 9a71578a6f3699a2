/*
 * Turns the lookup of Word's version keys into a label and a stored record, reaching keys and
 * store only through the callbacks passed in. probeWord scans the numbers and hands the last hit,
 * or an empty string, to OfficeLabel, which keeps no state.
 */
#include "app/wordprobe.h"

QString OfficeLabel(const QString& versionNumber) {
    bool ok = false;
    const int n = versionNumber.toInt(&ok);
    if (!ok) return QStringLiteral("没有安装 Microsoft Office");
    switch (n) {
    case 9:
        return QStringLiteral("Office 2000");
    case 10:
        return QStringLiteral("Office XP 2002");
    case 11:
        return QStringLiteral("Office 2003");
    case 12:
        return QStringLiteral("Office 2007");
    case 13:
        return QStringLiteral("Office 2010");
    default:
        return n >= 14 && n <= 20 ? QStringLiteral("高于 Office 2010版本")
                                  : QStringLiteral("没有安装 Microsoft Office");
    }
}

WordProbeResult probeWord(const std::function<bool(const QString&)>& keyExists,
                          const std::function<QString(const QString&, const QString&)>& getSetting,
                          const std::function<void(const QString&, const QString&)>& saveSetting) {
    WordProbeResult r;
    // Runs upwards without a break, so with keys for 11 and 12 OfficeVer ends as "12".
    for (int n = 9; n <= 20; ++n) {
        if (keyExists(QStringLiteral("Software\\Microsoft\\Office\\%1.0\\Word").arg(n))) {
            saveSetting(QStringLiteral("WordInstall"), QStringLiteral("Yes"));
            r.WordInstalled = QStringLiteral("Yes");
            saveSetting(QStringLiteral("WordVersion"), QString::number(n));
            r.OfficeVer = QString::number(n);
        }
    }
    r.OfficeVer = OfficeLabel(r.OfficeVer);
    // Must follow the loop: a hit has already stored its number there, so the default "1" comes
    // back only when nothing was recorded.
    if (getSetting(QStringLiteral("WordVersion"), QStringLiteral("1")) == QStringLiteral("1"))
        r.OfficeVer = QStringLiteral("1");
    else
        saveSetting(QStringLiteral("WordVersion"), r.OfficeVer);
    return r;
}
