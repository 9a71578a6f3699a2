#include "app/frenameui.h"

#include "platform/buildkit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace BuildKit;
using namespace Qt::StringLiterals;

void FRenameUi::setupUi(QWidget* form) {
    form->setWindowTitle(u"QuilloraV1.0"_s);
    form->resize(900, 520);

    auto* main = new QVBoxLayout(form);
    main->setContentsMargins(6, 6, 6, 4);
    main->setSpacing(4);

    // Above the tab strip: the file list's folder, filter and commands.
    buildTopArea(form, main, *this, *this);

    // The tab strip, the engine's column beside it, then the tabs in their order.
    auto* middle = row(main);
    SSTab1 = new QTabWidget(form);
    SSTab1->setObjectName(u"SSTab1"_s);
    middle->addWidget(SSTab1, 1);
    // The tools' boxes and CmdRename2 stand on other subsystems' places: each place's builder has
    // their own subsystem's builder make them at their turn.
    buildSideColumn(
        form, middle, [this](QWidget* place) { buildWindowOptions(place); },
        [this](QWidget* place) { buildRename2Button(place); });
    buildAddTab(SSTab1, *this, [this](QWidget* page) { buildAddTabOptions(page); });
    buildDeleteTab(SSTab1, [this](QWidget* page) { buildDeleteTabOptions(page); });
    buildReplaceTab(SSTab1, [this](QWidget* page) { buildReplaceTabOptions(page); });
    buildMediaTab(SSTab1, [this](QWidget* page) { buildMediaTabOptions(page); });
    buildSwapTab(SSTab1, form, [this](QWidget* page) { buildSwapTabOptions(page); });
    buildNumberTab(SSTab1, *this, Label24, [this](QWidget* page) { buildNumberTabOptions(page); });
    buildExtensionTab(SSTab1, Label2, [this](QWidget* page) { buildExtensionTabOptions(page); });
    buildWildcardTab(SSTab1);
    buildStyleTab(SSTab1, form);
    buildSourceTab(SSTab1, form, *this, [this](QWidget* page) { buildSourceTabOptions(page); });
    buildExtractTab(SSTab1, form);
    SSTab1->setCurrentIndex(5);

    buildHintLine(form, main);
    buildGrid(form, main);
    buildStatusBar(form, main);
}

// Hint line: the text box lies over the one-panel bar and fills it.
void FRenameUi::buildHintLine(QWidget* form, QVBoxLayout* main) {
    auto* hint = new QGridLayout;
    hint->setContentsMargins(0, 0, 0, 0);
    StatusBar2 = new PanelBar(form);
    StatusBar2->setObjectName(u"StatusBar2"_s);
    StatusBar2->addPanel(PanelBar::Text, QString(), 1);
    shrinkable(StatusBar2->panelWidget(1));
    StatusBar2Text = newTextBox(form, u"StatusBar2Text"_s, u"批量更名功能操作提示。"_s);
    hint->addWidget(StatusBar2, 0, 0);
    hint->addWidget(StatusBar2Text, 0, 0);
    StatusBar2Text->raise();
    main->addLayout(hint);
}

// The file grid.
void FRenameUi::buildGrid(QWidget* form, QVBoxLayout* main) {
    MSFlexGrid1 = new FileGrid(form);
    MSFlexGrid1->setObjectName(u"MSFlexGrid1"_s);
    MSFlexGrid1->setCols(6);
    MSFlexGrid1->setRows(16);
    {
        const int widths[] = {2700, 800, 2700, 800, 4300, 1350};
        const QString headers[] = {u"原文件名"_s, u"原扩展名"_s, u"现文件名"_s,
                                   u"现扩展名"_s, u"文件路径"_s, u"其他信息"_s};
        for (int c = 0; c < 6; ++c) {
            MSFlexGrid1->setColWidth(c, widths[c]);
            MSFlexGrid1->setTextMatrix(0, c, headers[c]);
        }
    }
    MSFlexGrid1->setOleDropMode(1);
    main->addWidget(MSFlexGrid1, 1);
}

// Bottom status bar.
void FRenameUi::buildStatusBar(QWidget* form, QVBoxLayout* main) {
    StatusBar1 = new PanelBar(form);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar1->addPanel(PanelBar::Text, u"详情请参见集成版《Boxwell》"_s, 0);
    StatusBar1->addPanel(PanelBar::Text, u"新文件名预览："_s, 0);
    StatusBar1->addPanel(PanelBar::Text, u"此处显示文件列表中第一个文件名的更名样式预览。"_s, 1);
    StatusBar1->addPanel(PanelBar::Date);
    StatusBar1->addPanel(PanelBar::Time);
    StatusBar1->addPanel(PanelBar::Text, u"翻页"_s, 0);
    StatusBar1->addPanel(PanelBar::Text, u"置顶"_s, 0);
    // The preview panel takes the room left; a long preview is clipped, never widens the window.
    shrinkable(StatusBar1->panelWidget(3));
    StatusBar1->setPanelEnabled(6, false);
    StatusBar1->setPanelEnabled(7, false);
    if (QLabel* link = StatusBar1->panelWidget(1)) link->setCursor(Qt::PointingHandCursor);
    main->addWidget(StatusBar1);
}
