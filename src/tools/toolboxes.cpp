// The tool boxes of the add and delete tabs: the folder-mode boxes "改文件夹", the checksum box
// ChFold(6), the delete-by-type switch ChDelAllFiles and the mark-by-size box ChDelFold.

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
    // Folder mode (renaming the working folder's subfolders) is not part of this program yet: a
    // tick is taken back with a beep rather than leaving a box ticked that does nothing.
    if (ticked(box)) {
        setTicked(box, false);
        services().beep();
    }
}

void ToolsPart::ChDelAllFiles_Click() {
    if (inRenamedState() && ticked(ChDelAllFiles)) {
        setTicked(ChDelAllFiles, false);
        services().beep();
        return;
    }
    if (!MSFlexGrid1->list().holdsFile(1)) {
        // Nothing listed: the switch cannot be armed, and nothing is asked.
        setTicked(ChDelAllFiles, false);
        return;
    }
    if (ticked(ChDelAllFiles)) {
        const int answer = services().msgBox(
            QStringLiteral("您确定要从硬盘上删除列表中所有的") + CmbFileFilter->currentText() +
                QStringLiteral("文件？\r\n注意：删除后无法恢复，请谨慎使用！"),
            vb::YesNo | vb::Exclamation | vb::DefaultButton2, QStringLiteral("警告"));
        if (answer == vb::Yes) {
            CmdReName->setText(QStringLiteral("删除(&R)"));
            setTicked(ChchTDeleteAll, false);
            setTicked(ChULCase[0], false);
            CmdReName->setFocus();
        } else {
            setTicked(ChDelAllFiles, false);
            CmdReName->setText(RenameCaption);
        }
    } else {
        CmdReName->setText(RenameCaption);
    }
    if (ticked(ChDelAllFiles)) setTicked(ChDelFold, false);
}

void ToolsPart::ChDelFold_Click() {
    if (inRenamedState() && ticked(ChDelFold)) {
        setTicked(ChDelFold, false);
        services().beep();
        return;
    }
    if (!ticked(ChDelFold)) return;
    setTicked(ChDelAllFiles, false);
    // Marking subfolders by size is not part of this program yet: the tick is taken back.
    setTicked(ChDelFold, false);
    services().beep();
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
}
