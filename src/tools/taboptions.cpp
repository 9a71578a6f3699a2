// The tool options ChPlaceTop(0..4): keep on top, include subfolders, files without an
// extension, the folder-name prefix and the gather tool.

#include "filelist/filelistpart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "tools/toolspart.h"

#include "app/programvalues.h"
#include "filelist/fileentry.h"
#include "filelist/folderlisting.h"
#include "platform/envfolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A combo box that is not editable has no line edit, hence the null test.
void deselect(QComboBox* box) {
    if (QLineEdit* edit = box->lineEdit()) edit->deselect();
}

} // namespace

// Goes by FileCount, so it must run after the scan. With files found, the option box goes off
// again while the list stays; with none, the box stays ticked and the new-extension field is
// disabled.
void ToolsPart::ExtensionlessScanDone() {
    if (FileCount != 0) {
        CmdReName->setEnabled(true);
        setTicked(ChPlaceTop[2], false);
        // Has to come after the untick, which runs ChPlaceTop_Click(2): its untick branch disables
        // and locks this field.
        TNewExt->setEnabled(true);
        TNewExt->setLocked(false);
    } else {
        TNewExt->setEnabled(false);
    }
}

// Asks again until a folder passes the tests or the user gives up. True means the folder is now in
// the caption of Label2[2]; false means the gather box is already unticked and its tear-down has
// run, so the caller has nothing to undo.
bool ToolsPart::ChooseGatherOutput() {
    // The default result folder, kept in the label's Tag.
    const QString defaultFolder = programValues().DataFolder + QStringLiteral("/搜索结果输出");
    EnvFolders::ensureFolder(defaultFolder);
    setControlTag(Label2[2], defaultFolder);

    for (;;) {
        const QString chosen = fileList().ChooseFolderDialog(
            QStringLiteral("请指定输出目录(请勿指定只读目录)："), QDir::homePath(), true);
        if (chosen.contains(QStringLiteral("windows"), Qt::CaseInsensitive) ||
            EnvFolders::isSystemFolder(chosen)) {
            const int answer = services().msgBox(QStringLiteral("不允许操作系统目录，请重新指定其他目录！"),
                                                 vb::RetryCancel | vb::Exclamation | vb::DefaultButton1,
                                                 QStringLiteral("提醒"));
            if (answer == vb::Retry) continue;
            // Given up like the other ways out: the tool is switched off (its tear-down runs).
            setTicked(ChPlaceTop[4], false);
            return false;
        }
        if (chosen.contains(u'{')) {
            services().msgBox(QStringLiteral("该目录不可用，请重新指定。"), vb::OKOnly | vb::Critical,
                              QStringLiteral("警告"));
            continue;
        }
        if (chosen.isEmpty()) { // the dialog was cancelled
            setTicked(ChPlaceTop[4], false);
            return false;
        }
        // The listing itself is thrown away: it only shows that the folder can be read. A folder
        // that cannot be written to comes to light later, as failed copies in SearchCopyRun.
        if (!FolderListing::listFiles(chosen, QStringLiteral("*")).ok) {
            services().msgBox(QStringLiteral("该目录不可用，请重新指定。"), vb::OKOnly | vb::Critical,
                              QStringLiteral("警告"));
            continue;
        }
        // SearchCopyRun gets the folder back by cutting the first 6 characters off this caption,
        // so the prefix must stay exactly 6 characters long.
        Label2[2]->setCaption(QStringLiteral("输出文件夹：") + chosen);
        return true;
    }
}

// Runs for ticks and unticks alike, and again, nested, when setTicked changes another of these
// boxes, so the order of steps matters. The two refusals look at the boxes themselves and not at
// Index. The gather set-up and tear-down act on tab 6 alone; the switch then serves the other four
// boxes.
void ToolsPart::ChPlaceTop_Click(int Index) {
    // In the renamed state the gather and subfolder options cannot be switched on.
    if (inRenamedState() && ticked(ChPlaceTop[4])) {
        setTicked(ChPlaceTop[4], false);
        services().beep();
        return;
    }
    if (inRenamedState() && ticked(ChPlaceTop[1])) {
        setTicked(ChPlaceTop[1], false);
        services().beep();
        return;
    }

    const int tab = SSTab1->currentIndex();
    const bool on = ticked(ChPlaceTop[size_t(Index)]);

    if (Index == 4 && tab == 6) {
        if (on) {
            const int answer = services().msgBox(
                QStringLiteral("确定要执行本操作吗？ 请指定搜索文件类型和搜索主目录。\r\n"
                               "“确定”后需要指定输出文件夹(不能跟主目录相同)，然后单击“读入...”"),
                vb::OKCancel | vb::Information | vb::DefaultButton2, QStringLiteral("消息"));
            if (answer == vb::Cancel) {
                setTicked(ChPlaceTop[4], false);
                Label2[2]->setVisible(false);
            } else {
                if (FileCount != 0) fileList().CmbFileFilter_Change();
                if (ChooseGatherOutput()) {
                    // The subfolder option asks nothing while the gather box is ticked; it stays on
                    // while the tool is set up.
                    setTicked(ChPlaceTop[1], true);
                    ChPlaceTop[1]->setEnabled(false);
                    Label2[2]->setVisible(true);
                    // Still needed when the subfolder box was ticked before: no toggle is sent
                    // then, so case 1 does not run to clear this box.
                    setTicked(ChPlaceTop[2], false);
                    CmdBrowse->setFocus();
                }
            }
        } else {
            CmdReadFiles->setEnabled(true);
            ChPlaceTop[1]->setEnabled(true);
            setTicked(ChPlaceTop[1], false);
            Label2[2]->setVisible(false);
        }
    }

    switch (Index) {
    case 0: {
        // Keeps the window above all others while ticked, without moving or resizing it.
        const bool visible = form().isVisible();
        const QRect frame = form().geometry();
        form().setWindowFlag(Qt::WindowStaysOnTopHint, on);
        // Changing a window flag hides the window in Qt, so one that was visible has to be put
        // back in place and shown again. One that was hidden stays hidden.
        if (visible) {
            form().setGeometry(frame);
            form().show();
        }
        break;
    }
    case 1:
        if (on) {
            if (!ticked(ChPlaceTop[4])) {
                const int answer = services().msgBox(QStringLiteral("真地需要遍历子文件夹？"),
                                                     vb::OKCancel | vb::Information | vb::DefaultButton2,
                                                     QStringLiteral("消息"));
                if (answer == vb::Cancel) {
                    // The untick runs this handler again with on false, which does the switching
                    // off; the return keeps the outer pass, where on is still true, from switching
                    // the option on after all.
                    setTicked(ChPlaceTop[1], false);
                    return;
                }
            }
            fileList().CmbFileFilter_Change();
            if (tab == 3 || tab == 7 || tab == 8 || tab == 9) CmbFileFilter->setEnabled(false);
            deselect(CmbFileFilter);
            CmdAddNewFiles->setEnabled(false);
            setTicked(ChPlaceTop[2], false);
        } else if (tab == 3 || tab == 5 || (tab >= 7 && tab <= 10)) {
            CmdAddNewFiles->setEnabled(true);
        }
        break;
    case 2:
        if (on) {
            const int answer =
                services().msgBox(QStringLiteral("本功能仅针对无扩展名的文件类型，无此需求请勿使用。\r\n"
                                                 "请单击“浏览”指定主目录；确定=继续，取消=放弃"),
                                  vb::OKCancel | vb::Information, QStringLiteral("消息"));
            if (answer == vb::Cancel) {
                setTicked(ChPlaceTop[2], false);
                TNewExt->setEnabled(false);
                TNewExt->setLocked(true);
                return;
            }
            if (FileCount != 0) fileList().CmbFileFilter_Change();
            TNewExt->setEnabled(true);
            TNewExt->setLocked(false);
            CmbFileFilter->setEnabled(false);
            deselect(CmbFileFilter);
            CmdFileExt->setEnabled(false);
            // Goes off before the scan because on tab 6 the gather tear-down also unticks the
            // subfolder box.
            setTicked(ChPlaceTop[4], false);

            form().setEnabled(false);
            WalkMode = 1;
            fileList().ScanFolderFiles(LDir->caption());
            form().setEnabled(true);
            ExtensionlessScanDone();
        } else {
            CmdFileExt->setEnabled(true);
            // The list is refreshed only when it is empty. After a scan that found 12 files,
            // ExtensionlessScanDone unticks the box with FileCount at 12, so this test fails and
            // the scanned files stay listed.
            if (MSFlexGrid1->textMatrix(1, ColOrgExt).isEmpty() && FileCount < 1)
                fileList().CmbFileFilter_Change();
            TNewExt->setText(CmbFileFilter->currentText());
            TNewExt->setEnabled(false);
            TNewExt->setLocked(true);
            CmbFileFilter->setEnabled(true);
            deselect(CmbFileFilter);
        }
        break;
    case 3:
        if (on) {
            // The folder name goes in front of the file name, so adding at the end is switched off
            // and the position is held at 1, before the first character.
            setTicked(ChchAddEnd, false);
            ChchAddEnd->setEnabled(false);
            UpDownTAdd->setEnabled(false);
            UpDownTAdd->setValue(1);
            setTicked(ChFileNameDat, false);
        } else {
            // Only the enabled state comes back: the position stays at 1 and the add-at-end box
            // stays unticked until the user changes them.
            ChchAddEnd->setEnabled(true);
            UpDownTAdd->setEnabled(true);
        }
        // Called by hand, as toggling the box selects no other cell. It comes last so that it
        // finds the settings above already changed, for a tick and an untick alike.
        addDeleteReplace().MSFlexGrid1_SelChange();
        break;
    default:
        break;
    }
}
