// The name-conflict policy box ChSame: overwrite an existing file (Tag "f") or rename with the
// suffix "_同名" and a counter (Tag "g"); each untick switches between the two.

#include "engine/enginepart.h"

#include <QCheckBox>

void EnginePart::ChSame_Click() {
    const QString overwrite = QStringLiteral("覆盖同名");
    const QString smart = QStringLiteral("同名智能更名");
    if (!ticked(ChSame)) {
        if (ChSame->text() == overwrite) {
            ChSame->setText(smart);
            setControlTag(ChSame, QString());
        } else if (ChSame->text() == smart) {
            ChSame->setText(overwrite);
            setControlTag(ChSame, QString());
        }
        return;
    }
    if (ChSame->text() == overwrite) {
        const int answer = services().msgBox(QStringLiteral("确实需要覆盖同名文件？请谨慎使用！"),
                                             vb::OKCancel | vb::Information, QStringLiteral("警告"));
        if (answer == vb::Cancel) setTicked(ChSame, false);
        setControlTag(ChSame, QStringLiteral("f"));
    } else if (ChSame->text() == smart) {
        setControlTag(ChSame, QStringLiteral("g"));
    }
}
