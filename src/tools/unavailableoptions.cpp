// Three boxes offer features this program does not have: ticking one shows a notice and unticks
// it at once, so nothing else ever finds them ticked.

#include "tools/toolspart.h"

#include <QCheckBox>

namespace {

const QString ShortNotice = QStringLiteral("本功能不开通，请使用《BoxwellV8.0》及以上版本。");
const QString LongNotice =
    QStringLiteral("当批量更名为其他国家的语言时，发生乱码现象，方启用【多国语言版】！否则，请勿启用！\r\n"
                   "因为Win7以下系统的安装非常费劲！(Win7及以上系统已自动安装)。\r\n"
                   "本功能不开通，请使用安装集成版《BoxwellV8.0》及以上版本");

} // namespace

void ToolsPart::ShowUnavailableNotice(QCheckBox* Box, const QString& Notice) {
    if (!ticked(Box)) return;
    services().msgBox(Notice, vb::OKOnly | vb::Information, QStringLiteral("消息"));
    setTicked(Box, false);
}

void ToolsPart::ChNumPhoto_Click() {
    ShowUnavailableNotice(ChNumPhoto, ShortNotice);
}

void ToolsPart::ChOutTime_Click() {
    ShowUnavailableNotice(ChOutTime, ShortNotice);
}

void ToolsPart::ChMult_Click() {
    ShowUnavailableNotice(ChMult, LongNotice);
}

void ToolsPart::connectUnavailableOptions() {
    connect(ChNumPhoto, &QCheckBox::toggled, this, &ToolsPart::ChNumPhoto_Click);
    connect(ChOutTime, &QCheckBox::toggled, this, &ToolsPart::ChOutTime_Click);
    connect(ChMult, &QCheckBox::toggled, this, &ToolsPart::ChMult_Click);
}
