// The tool boxes of the add and delete tabs: the shared steps of the folder-mode boxes "改文件夹",
// the checksum box ChFold(6) and the delete-by-type switch ChDelAllFiles.

#include "tools/toolspart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {
const QString Md5Caption = QStringLiteral("在文件尾添加MD5校验码");
const QString Sha1Caption = QStringLiteral("在文件尾添加Sha1校验码");
const QString RenameCaption = QStringLiteral("更名(&R)");
} // namespace

void ToolsPart::ChFold_Click(int Index) {
    QCheckBox* box = ChFold[size_t(Index)];
    // No tool may be armed while the last run can still be undone.
    if (inRenamedState() && ticked(box)) {
        setTicked(box, false);
        services().beep();
        return;
    }
    if (Index == 6) {
        if (ticked(box)) {
            setTicked(ChchAddEnd, true);
            setTicked(ChFold[0], false);
            setTicked(ChPlaceTop[3], false);
            setTicked(ChFileNameDat, false);
            ChDelOri->setEnabled(true);
        } else {
            // Every untick switches to the other checksum.
            box->setText(box->text() == Sha1Caption ? Md5Caption : Sha1Caption);
            setTicked(ChchAddEnd, false);
            setTicked(ChDelOri, false);
            ChDelOri->setEnabled(false);
        }
        setControlTag(box, box->text().contains(QStringLiteral("MD5")) ? QStringLiteral("MD5")
                                                                       : QStringLiteral("Sha1"));
        return;
    }
    // The folder boxes, ticked or not: folder mode and the add tab's name tools exclude each other.
    if (ticked(ChFold[0])) setTicked(ChFold[6], false);
    if (ticked(ChPlaceTop[3])) setTicked(ChFold[6], false);
    if (ticked(ChFileNameDat)) setTicked(ChFold[6], false);
    if (ticked(ChFold[0])) setTicked(ChPlaceTop[3], false);
    if (!ticked(box)) return;
    if (Index == 4) {
        // The number tab has no folder rule (its box is never shown): a tick is taken back.
        setTicked(box, false);
        services().beep();
        return;
    }
    FolderModeRun(Index);
}

void ToolsPart::ChDelAllFiles_Click() {
    // However the switch goes off (by hand, by No, on an empty list, by a refusal, by the run or a
    // tab set-up), the button is the rename button again.
    if (!ticked(ChDelAllFiles)) {
        CmdReName->setText(RenameCaption);
        return;
    }
    if (inRenamedState()) {
        setTicked(ChDelAllFiles, false);
        services().beep();
        return;
    }
    if (!MSFlexGrid1->list().holdsFile(1)) {
        // Nothing listed: the switch cannot be armed, and nothing is asked.
        setTicked(ChDelAllFiles, false);
        return;
    }
    const int answer =
        services().msgBox(QStringLiteral("您确定要从硬盘上删除列表中所有的") + CmbFileFilter->currentText() +
                              QStringLiteral("文件？\r\n注意：删除后无法恢复，请谨慎使用！"),
                          vb::YesNo | vb::Exclamation | vb::DefaultButton2, QStringLiteral("警告"));
    if (answer != vb::Yes) {
        setTicked(ChDelAllFiles, false);
        return;
    }
    CmdReName->setText(QStringLiteral("删除(&R)"));
    setTicked(ChchTDeleteAll, false);
    setTicked(ChULCase[0], false);
    CmdReName->setFocus();
    setTicked(ChDelFold, false);
}

void ToolsPart::connectControls() {
    for (int i = 0; i < int(ChPlaceTop.size()); ++i)
        connect(ChPlaceTop[size_t(i)], &QCheckBox::toggled, this, [this, i] { ChPlaceTop_Click(i); });
    for (int i = 0; i < int(ChFold.size()); ++i) {
        if (ChFold[size_t(i)])
            connect(ChFold[size_t(i)], &QCheckBox::toggled, this, [this, i] { ChFold_Click(i); });
    }
    connect(ChDelAllFiles, &QCheckBox::toggled, this, &ToolsPart::ChDelAllFiles_Click);
    connect(ChDelFold, &QCheckBox::toggled, this, &ToolsPart::ChDelFold_Click);
    connectSizeBox();
    connectUnavailableOptions();
}
