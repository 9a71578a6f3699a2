// The two status bars: the region hints of the bottom bar and of the hint line, the link panel,
// the page and keep-on-top toggles, and the hint line's text box handing the focus to the grid.

#include "app/desktopopen.h"
#include "app/frename.h"

#include "app/programvalues.h"

#include <QCheckBox>

void FRename::ShowHint(const QString& text) {
    StatusBar2->setPanelText(1, text);
    StatusBar2Text->setText(StatusBar2->panelText(1));
}

void FRename::StatusBar1_MouseMove(int /*Button*/, int /*Shift*/, double X, double Y) {
    // Fixed ranges that fall on the preview panels and on the page toggle; X strict, Y inclusive.
    if (X > 5050 && X < 10600 && Y >= 0 && Y <= 360)
        ShowHint(QStringLiteral(
            "此处显示文件列表中第一个文件名的处理/更名后的样式预览，供借鉴以选择合适的更名方式或参数。 "));
    else if (X > 12355 && X < 12900 && Y >= 0 && Y <= 360)
        ShowHint(QStringLiteral("双击之，当列表获得焦点时，用于切换鼠标是按行滚动(默认)或翻页。 "));
    else
        ShowHint(QStringLiteral("QuilloraV1.0——操作提示"));
    // The link cursor over panel 1 is the panel's own cursor.
}

void FRename::StatusBar1_PanelClick(int Panel) {
    if (Panel == 1) OpenHelpPage(services(), this);
}

void FRename::StatusBar1_PanelDblClick(int Panel) {
    if (Panel == 6) {
        // Page mode: the wheel over the focused grid scrolls by page while the panel is enabled.
        StatusBar1->setPanelEnabled(6, !StatusBar1->panelEnabled(6));
    } else if (Panel == 7) {
        StatusBar1->setPanelEnabled(7, !StatusBar1->panelEnabled(7));
        setTicked(ChPlaceTop[0], StatusBar1->panelEnabled(7));
    }
}

void FRename::StatusBar2_MouseMove(int /*Button*/, int /*Shift*/, double X, double /*Y*/) {
    if (X >= 8000 && X <= pxToTwips(StatusBar2->width()))
        ShowHint(QStringLiteral("网络资讯/网络广告位，诚招入驻。"));
    else
        ShowHint(DefaultHint);
}

void FRename::StatusBar2Text_Click() {
    MSFlexGrid1->setFocus();
}

void FRename::StatusBar2Text_MouseDown(int Button, int /*Shift*/, double /*X*/, double /*Y*/) {
    if (Button == 1) MSFlexGrid1->setFocus();
}

void FRename::StatusBar2Text_MouseMove(int Button, int /*Shift*/, double /*X*/, double /*Y*/) {
    if (Button == 1) MSFlexGrid1->setFocus();
}
