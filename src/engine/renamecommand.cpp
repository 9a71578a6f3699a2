// The rename command: refusals and the tools that come before the busy test, the set-up and the
// interface lock, the hand-over to the run of the current tab or mode, and the closing step with
// its refresh-or-keep question.

#include "engine/enginepart.h"
#include "filelist/filelistpart.h"
#include "modes/number_series/numberseriespart.h"
#include "sources/sourcespart.h"

#include "filelist/fileentry.h"
#include "platform/fileops.h"
#include "platform/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

void EnginePart::CmdReName_Click() {
    const FileOps::FolderBatch batch; // the run renames name after name in the same folders
    const int tab = SSTab1->currentIndex();

    // Dispatch: refusals and the tools that run before anything is locked.
    if (tab == 9 && !enabledFlag(CmdRecover)) { // nothing imported yet
        services().beep();
        return;
    }
    if (tab == 6 && ticked(ChPlaceTop[4])) {
        // The output folder: the caption after "输出文件夹：", ending with a separator.
        QString output = Label2[2]->caption().mid(6);
        if (output.endsWith(u'/')) output.chop(1);
        if (output == LDir->caption()) {
            services().msgBox(QStringLiteral("输出目录不能跟主目录相同，请重新操作！"),
                              vb::OKOnly | vb::Information, QStringLiteral("消息"));
            return;
        }
    }
    FileCount = ListedFileCount();
    ProcCount = FileCount;
    // The two tools of the extension tab run before the busy test and end the command on their own.
    if (tab == 6 && ticked(ChPlaceTop[4])) {
        tools().SearchCopyRun();
        return;
    }
    if (tab == 6 && ticked(ChPlaceTop[2])) {
        tools().ExtensionlessRun();
        return;
    }
    if (IsBusy) {
        services().beep();
        form().setEnabled(true);
        return;
    }

    // Set-up.
    form().setCursor(Qt::WaitCursor);
    form().setEnabled(false);
    FileCount = ListedFileCount();
    ProcCount = FileCount;
    SuccessCount = 0;
    SameNameCounter = 1;
    RunAborted = false;
    SettingsStore::saveSetting(QStringLiteral("DirDefault"), LDir->caption());
    if (tab == 1 && ticked(ChDelAllFiles)) {
        tools().DeleteByTypeRun(); // ends the command on its own and restores the interface
        return;
    }

    // Interface lock.
    if (tab != 3 && tab != 7 && tab != 8 && tab != 9) CmbFileFilter->setEnabled(true);
    CmdFileExt->setEnabled(true);
    if (tab == 10) CmbFileFilter->setEnabled(false);
    IsBusy = true;
    SSTab1->setEnabled(false);

    // Hand-over to the run of the tab or mode.
    if (tab == 10) {
        RenameMode = ModeExtract;
        sources().CmdTxtRename_Click();
        CmdRefresh->setEnabled(true);
        SuccessCount = sources().ExtractSuccess;
        FinishRenameRun();
        return;
    }
    bool goOn = true; // false: the overwrite question's Abort ended the command
    switch (RenameMode) {
    case ModeAdd:
        goOn = AddRun(); // with the checksum-name and folder-prefix tools
        break;
    case ModeSource:
        goOn = SourceMatchRun();
        break;
    case ModeDelete:
        SameNameCounter = 1;
        goOn = DeleteRun();
        break;
    case ModeReplace:
        SameNameCounter = 1;
        goOn = ReplaceRun();
        break;
    case ModeExtension:
        SameNameCounter = 1;
        goOn = ExtensionRun();
        break;
    case ModeSwap:
        goOn = SwapRun();
        break;
    case ModeNumber:
        if (ticked(ChNum)) {
            numberSeries().Label24_Click(6);
        } else if (ticked(ChTxt)) {
            // The text files are created; the command ends with the buttons of the state it found.
            const bool renamedState = enabledFlag(TMod);
            numberSeries().RenameByNumberSeries();
            setTicked(ChTxt, false);
            for (QWidget* w : std::initializer_list<QWidget*>{CmdRefresh, CmdSnap, CmdUndo, UndoAll})
                w->setEnabled(renamedState);
            CmdReName->setEnabled(!renamedState);
            if (renamedState) ProgressBar1->setValue(100);
            return;
        } else {
            numberSeries().RenameByNumberSeries();
        }
        break;
    case ModeAudio:
        AudioRun(); // ends with its own closing question and leaves through the last stage only
        return;
    default:
        break;
    }
    if (!goOn || RunAborted) return; // the overwrite question's Abort restored the interface itself
    FinishRenameRun();
}

void EnginePart::FinishRenameRun() {
    const int tab = SSTab1->currentIndex();
    bool refresh = false;
    // A list without files: its first row holds none. (A first file without an extension has an
    // empty extension cell, but the list is not empty then.)
    if (ticked(ChSame) || !MSFlexGrid1->holdsFile(1)) {
        // The list is read again below, which clears the failure marks: the message counts them.
        int failed = 0;
        for (int row = 1; row <= ProcCount && MSFlexGrid1->holdsFile(row); ++row)
            if (!MSFlexGrid1->textMatrix(row, ColInfo).isEmpty()) ++failed;
        if (failed == 0)
            services().msgBox(QStringLiteral("更名完毕！"), vb::OKOnly | vb::Information,
                              QStringLiteral("消息"));
        else
            services().msgBox(QStringLiteral("更名完毕！已成功更名%1个，失败%2个，失败的文件保持原名。")
                                  .arg(SuccessCount)
                                  .arg(failed),
                              vb::OKOnly | vb::Exclamation, QStringLiteral("消息"));
        setTicked(ChSame, false);
        refresh = true;
    } else {
        QStringList lines{QStringLiteral("更名完毕！需刷新文件列表后方能立即进行再次更名操作。"),
                          QStringLiteral("注意：刷新后无法撤销已更名的操作，无法保存新旧文件名对照。")};
        if (tab == 5 && !ticked(ChNum)) {
            lines << QStringLiteral(
                         "提醒：单击【否】，则稍后可对选中的当前行单独手工修改，按Ctrl+Q确认修改。")
                  << QStringLiteral("如果只保留数字系列，请稍后再使用删除操作来删除文件名基准；")
                  << QStringLiteral("如果要更改文件名与数字系列之间的连接字符，稍后请再执行替换操作。");
        } else {
            lines << QStringLiteral("提醒：单击【否】，则稍后可对选中的当前行单独手工修改，")
                  << QStringLiteral(" 修改完毕后按Ctrl+Q确认修改。");
        }
        lines << QString() << QStringLiteral("马上刷新？");
        const int answer = services().msgBox(lines.join(QStringLiteral("\r\n")),
                                             vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                             QStringLiteral("提醒——更名完毕，需刷新列表"));
        refresh = answer == vb::Yes;
    }

    if (refresh) {
        // The list reset that this write sets off does nothing while IsBusy is still set.
        CmbFileFilter->setEditText(TNewExt->text());
        CmdUndo->setEnabled(false);
        CmdRefresh->setEnabled(false);
        CmdSnap->setEnabled(false);
        IsBusy = false;
        ReReadListedFolder();
        CmdRomoveSelectedFiles->setEnabled(true);
        Frame4->setEnabled(true);
        if (tab == 5 || tab == 10) {
            CmdDown->setEnabled(true);
            CmdAssign->setEnabled(true);
        }
        UndoAll->setEnabled(false);
        setTicked(UndoAll, false);
        ProgressBar1->setValue(0);
    } else {
        TMod->setEnabled(true);
        CmdRefresh->setEnabled(true);
        if (tab <= 6 || tab == 10) CmdSnap->setEnabled(true);
        CmdReName->setEnabled(false);
        CmdRomoveSelectedFiles->setEnabled(false);
        CmdUndo->setEnabled(true);
        UndoAll->setEnabled(true);
        CmdRecover->setEnabled(false);
        CmdUp->setEnabled(false);
        CmdDown->setEnabled(false);
        if (SuccessCount > 0 || (tab == 5 && ticked(ChNum)) || tab == 10) {
            // The renamed state.
            RunBound = ProcCount;
            CmdRefresh->setFocus();
            CmdAddNewFiles->setEnabled(false);
            SSTab1->setEnabled(false);
            MSFlexGrid1->setOleDropMode(0);
            MSFlexGrid1->setRow(1);
            MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
        } else {
            // Nothing was renamed: back to the idle state.
            CmdUndo->setEnabled(false);
            CmdReName->setEnabled(true);
            setTicked(ChchMP3, false);
            UndoAll->setEnabled(false);
            setTicked(UndoAll, false);
            CmdRefresh->setEnabled(false);
            CmdSnap->setEnabled(false);
        }
    }

    if (TMod->isEnabledTo(&form())) TMod->setFocus();
    SSTab1->setEnabled(!enabledFlag(CmdRefresh));
    LastRunTotal = tab == 5 && ticked(ChNum) ? ProcCount : SuccessCount;
    RestoreAfterRun();
}

void EnginePart::RestoreAfterRun() {
    const int tab = SSTab1->currentIndex();
    form().unsetCursor();
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    IsBusy = false;
    LastRunTotal = tab == 5 && ticked(ChNum) ? ProcCount : SuccessCount;

    QString tip;
    QString hint;
    if (enabledFlag(CmdUndo) && (tab <= 2 || tab == 4 || tab == 5 || tab == 6)) {
        tip = QStringLiteral("双击当前行则还原文件名；人工修改当前行后按Ctrl+Q确认修改。");
        hint = QStringLiteral("双击当前行则还原当前行的文件名；人工修改当前行后按Ctrl+Q确认修改。");
    } else if (enabledFlag(CmdUndo) && tab == 3) {
        tip = hint = QStringLiteral("双击当前行则对调歌手歌名；人工修改当前行后按Ctrl+Q确认修改。");
    } else {
        tip = hint = QStringLiteral("在允许下双击当前行可删除当前行。");
    }
    MSFlexGrid1->setToolTip(tip);
    ShowHint(hint);

    MSFlexGrid1->setTopRow(1);
    form().setEnabled(true);
    if (enabledFlag(CmdUndo)) TMod->setFocus();
    if (enabledFlag(CmdRefresh)) SSTab1->setEnabled(false);
}

void EnginePart::ReReadListedFolder() {
    Refreshing = true;
    MSFlexGrid1->setTopRow(1);
    fileList().CmdReadFiles_Click();
    Refreshing = false;
    CmdRefresh->setEnabled(false);
    CmdSnap->setEnabled(false);
}
