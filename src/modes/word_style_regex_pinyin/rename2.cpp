// The rename command of the wildcard tab and the style, regex and pinyin tab: its guards, the
// hand-over to the pinyin and style runs, and its own two loops over the previewed names (regular
// expressions, wildcards or plain script conversion) with their closings. Both loops rename through
// the conflict decision of the engine with a clash counter of their own, 0 at every run.

#include "engine/enginepart.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"

#include "engine/renamedecision.h"
#include "filelist/fileentry.h"
#include "platform/chinesescript.h"
#include "platform/fileops.h"
#include "platform/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Carries the new names shown in the grid over to the files on disk. CmdRename2_Click turns away
// clicks that lack files, a wildcard, an option or a preview, sets the run counters and hands over
// to one of four runs. The regex and wildcard loops send each changed row through RenameTabRow,
// which writes the result back into the row, and both finish in CommonRunEnd. IsBusy and the wait
// cursor are set once before the hand-over, so every way out after that point has to clear both.
// The closings pass their outcome on through the enabled state of CmdUndo and CmdRefresh.
const QString RestoreRowHint = QStringLiteral("双击当前行则还原当前行的文件名；人工修改后Ctrl+Q确认修改。");
const QString RemoveRowHint = QStringLiteral("双击当前行则删除之。");

} // namespace

// Returns whether the file of this row was renamed. ColOrgName is left untouched either way, so
// the row holds the old and the new name side by side.
bool WordStyleRegexPinyinPart::RenameTabRow(int Row, const QString& NewName, bool SuffixWithoutChSame,
                                            const QString& FailureText) {
    const QString orgName = MSFlexGrid1->textMatrix(Row, ColOrgName);
    // The first character of the column is dropped. The rest is joined straight to the name, so it
    // has to bring its own dot.
    const QString ext = MSFlexGrid1->textMatrix(Row, ColOrgExt).mid(1);
    // Without ChSame the caller decides: the regex loop passes true for a suffix on a clash, the
    // wildcard loop and the style run pass false. A ticked ChSame overrides both.
    ConflictPolicy policy = SuffixWithoutChSame ? ConflictPolicy::SameNameSuffix : ConflictPolicy::None;
    if (ticked(ChSame))
        policy = controlTag(ChSame) == QLatin1String("f") ? ConflictPolicy::Overwrite
                                                          : ConflictPolicy::SameNameSuffix;
    const RowRenameOutcome outcome = renameUnderConflictPolicy(
        MSFlexGrid1->textMatrix(Row, ColPath), MSFlexGrid1->list().onDisk(Row, orgName + ext), NewName, ext,
        policy, ConflictTrigger::TargetExists, TabSameNameCounter);
    // Stored before the outcome is tested, so a failed row also carries the value of this attempt
    // and not that of an earlier one.
    MSFlexGrid1->list().entry(Row).displaced = outcome.displaced;
    if (outcome.renamed()) {
        // The final name can differ from NewName once a suffix has been added, and the row has to
        // show the name on disk.
        MSFlexGrid1->setTextMatrix(Row, ColCurName, outcome.finalName);
        return true;
    }
    // The row names the file as it still is.
    MSFlexGrid1->setTextMatrix(Row, ColCurName, orgName);
    MSFlexGrid1->setTextMatrix(Row, ColInfo, FailureText);
    return false;
}

void WordStyleRegexPinyinPart::CmdRename2_Click() {
    const FileOps::FolderBatch batch; // the run renames name after name in the same folders
    const int tab = SSTab1->currentIndex();
    if (FileCount == 0) {
        CmdRename2->setEnabled(false);
        services().beep();
        return;
    }
    // Plain script conversion (ChJtoF) needs no search text, so it passes without a wildcard.
    if (tab == 7 && !ticked(ChJtoF) && !WildcardOK) {
        services().msgBox(
            QStringLiteral(
                "查找或替换内容中不包含任何Word通配符，本功能被禁用！\r\n请换用其他对应的单一功能！"),
            vb::OKOnly | vb::Exclamation, QStringLiteral("消息"));
        // The refused search text gets an asterisk, "abc" becoming "abc*", and this click renames
        // nothing.
        TReplace2->setText(TReplace2->text() + u'*');
        return;
    }
    if (tab == 8) {
        bool anyConversion = false;
        // Only the width and script boxes count. ChBJ[4] merely chooses file contents as the
        // target, so "keep" with that box alone would convert nothing and is refused.
        for (int i = 0; i <= 3; ++i)
            anyConversion = anyConversion || ticked(ChBJ[size_t(i)]);
        // A tag of "0" means that no preview is valid. ChBJ_Click sets "1" for numerals in text
        // contents, which lets that run through without a preview.
        const bool notPreviewed = controlTag(CmdRex) == QLatin1String("0");
        const bool numeral = OptFStyle[6]->isChecked();
        if ((OptFStyle[5]->isChecked() && !anyConversion) || (ticked(ChRex) && notPreviewed) ||
            (numeral && notPreviewed)) {
            services().beep();
            if (ticked(ChRex) || numeral) {
                services().msgBox(QStringLiteral("请先预览后重试！"), vb::OKOnly | vb::Information,
                                  QStringLiteral("消息"));
                if (CmdRex->isEnabled()) CmdRex->setFocus();
            } else {
                services().msgBox(QStringLiteral("请勾选任何一方框操作选项后重试！"),
                                  vb::OKOnly | vb::Information, QStringLiteral("消息"));
                if (ChBJ[2]->isEnabled()) ChBJ[2]->setFocus();
            }
            return;
        }
    }
    // A click during a run has to leave here, before the counters below are reset under the
    // running loop.
    if (IsBusy) {
        services().beep();
        return;
    }

    IsBusy = true;
    // The loops run to this copy of the file count, as do the closings.
    ProcCount = FileCount;
    SuccessCount = 0;
    TabSameNameCounter = 0;
    SettingsStore::saveSetting(QStringLiteral("DirDefault"), LDir->caption());
    form().setCursor(Qt::WaitCursor);

    if (tab == 8 && ticked(ChHanToPY)) {
        SSTab1->setEnabled(false);
        CmdRename2->setEnabled(false);
        CmdHtoPYDo_Click();
        SSTab1->setEnabled(true);
        if (OptDocument->isChecked()) CmbFileFilter->setEnabled(false);
        form().unsetCursor();
        IsBusy = false;
        // The conversion has no closing hint of its own: the line says nothing of the run any more.
        ShowHint(DefaultHint);
        return;
    }
    if (tab == 8 && ticked(ChRex)) {
        RegexRenameLoop();
        return;
    }
    // Applies to plain script conversion too. A wildcard run resets both the caption and
    // WordPreviewed, so the next run needs a new preview.
    if (tab == 7 && !WordPreviewed && CmdTPFPre->text() != QStringLiteral("全预览")) {
        services().msgBox(QStringLiteral("请先单击【预览】按钮预览正确后再执行本操作！"),
                          vb::OKOnly | vb::Exclamation, QStringLiteral("提醒"));
        SSTab1->setEnabled(true);
        form().unsetCursor();
        IsBusy = false;
        if (CmdTPFPre->isEnabled()) CmdTPFPre->setFocus();
        return;
    }
    SSTab1->setEnabled(false);
    if (tab == 7) {
        WildcardRenameLoop();
        return;
    }
    // Counts the files again for itself and clears IsBusy and the cursor in its own closing, so
    // CommonRunEnd is not called on this path.
    CmdFStyle_Click();
    // Kept undoable, the rows still name the files as they were before the run: a second run would
    // fail on every row, so the command waits for the refresh (or a complete undo), which reads the
    // list again.
    if (inRenamedState()) CmdRename2->setEnabled(false);
    MSFlexGrid1->setFocus();
    // StyleRunClosing enables CmdDown when the refresh is declined. Coming after it, this line
    // leaves the button off for both answers.
    CmdDown->setEnabled(false);
    const QString hint = enabledFlag(CmdUndo) ? RestoreRowHint : RemoveRowHint;
    MSFlexGrid1->setToolTip(hint);
    ShowHint(hint);
}

// Rows with an empty or unchanged name are passed over without a failure text and do not count as
// successes.
void WordStyleRegexPinyinPart::RegexRenameLoop() {
    SSTab1->setEnabled(false);
    CmdRename2->setEnabled(false);
    for (int i = 1; i <= ProcCount; ++i) {
        const QString current = MSFlexGrid1->textMatrix(i, ColCurName);
        // A clash is always settled by a second rename: overwrite, or else the suffix.
        if (!current.isEmpty() && current != MSFlexGrid1->textMatrix(i, ColOrgName) &&
            RenameTabRow(i, current, true, QStringLiteral("更名失败")))
            ++SuccessCount;
        engine().AdvanceRunProgress(i);
    }
    LastRunTotal = SuccessCount;
    form().unsetCursor();
    services().msgBox(QStringLiteral("处理完毕！稍候请单击刷新按钮！\r\n对于异常结果，稍后可进行手工纠正。"),
                      vb::OKOnly | vb::Information, QStringLiteral("消息"));
    // Has to come before CommonRunEnd, which reads CmdUndo and CmdRefresh to place the focus and
    // to lock the tabs.
    for (QWidget* w : std::initializer_list<QWidget*>{UndoAll, TMod, CmdUndo, CmdRefresh, CmdSnap})
        w->setEnabled(true);
    Label6[1]->setVisible(true);
    RunBound = ProcCount;
    // Uses up the preview: another regex rename is refused until the tag changes again.
    setControlTag(CmdRex, QStringLiteral("0"));
    CommonRunEnd();
}

void WordStyleRegexPinyinPart::WildcardRenameLoop() {
    CmdTPFPre->setText(QStringLiteral("试预览"));
    ShowHint(QStringLiteral("正在更名中，请稍候......"));
    SSTab1->setEnabled(false);
    const bool scriptOnly = ticked(ChJtoF);
    if (!scriptOnly) WordPreviewed = false;
    for (QWidget* w : std::initializer_list<QWidget*>{CmdRename2, CmdUp, CmdDown})
        w->setEnabled(false);
    const ScriptDirection direction = ScriptDirectionOfCaption(ChJtoF->text());
    for (int i = 1; i <= ProcCount; ++i) {
        const QString orgName = MSFlexGrid1->textMatrix(i, ColOrgName);
        // Plain conversion renames to exactly the names its preview showed.
        if (scriptOnly) MSFlexGrid1->setTextMatrix(i, ColCurName, ConvertChinesePhrases(orgName, direction));
        const QString current = MSFlexGrid1->textMatrix(i, ColCurName);
        // An empty name never reaches RenameTabRow, so the failure text and the old name are
        // written here.
        if (current.isEmpty()) {
            MSFlexGrid1->setTextMatrix(i, ColInfo, QStringLiteral("失败(文件名为空)"));
            MSFlexGrid1->setTextMatrix(i, ColCurName, orgName);
        } else if (current != orgName &&
                   RenameTabRow(i, current, false, QStringLiteral("失败(同名或含非法字符)"))) {
            ++SuccessCount;
        }
        engine().AdvanceRunProgress(i);
    }
    WildcardRunClosing();
    CommonRunEnd();
}

void WordStyleRegexPinyinPart::WildcardRunClosing() {
    LastRunTotal = SuccessCount;
    bool reset = false;
    // Only the info text of row 1 is looked at. With no success but a failure in row 1, the
    // question below is asked instead.
    if (MSFlexGrid1->textMatrix(1, ColInfo).isEmpty() && SuccessCount == 0) {
        services().msgBox(QStringLiteral("处理完毕，有效匹配更名数为0！"), vb::OKOnly | vb::Information,
                          QStringLiteral("消息"));
        reset = true;
    } else {
        const QString tail = QStringLiteral("马上刷新列表(则无法保存新旧文件名对照。)？\r\n"
                                            "未刷新前且人工修改后按Ctrl+Q确认修改当前行。");
        QString text;
        if (SuccessCount == ProcCount) {
            text = QStringLiteral("更名完毕！全部成功！") + tail;
        } else {
            const QString cause = ticked(ChJtoF) ? QStringLiteral("个，因同名或空文件名。")
                                                 : QStringLiteral("个，因同名或含非法字符或无效匹配。");
            // Everything that is not a success counts as failed, unchanged rows included: of 10
            // files with 7 renamed, 2 unchanged and 1 clash, the text says 7 and 3.
            text = QStringLiteral("更名完毕！成功 %1个，失败 %2")
                       .arg(SuccessCount)
                       .arg(ProcCount - SuccessCount) +
                   cause + QStringLiteral("\r\n") + tail;
        }
        // The second button is the default, so confirming without a choice means No and keeps the
        // old names.
        const int answer =
            services().msgBox(text, vb::YesNo | vb::Information | vb::DefaultButton2, QStringLiteral("消息"));
        if (answer == vb::Yes) {
            TakeOverWildcardNames();
            reset = true;
        } else {
            TMod->setEnabled(true);
            Label6[1]->setVisible(true);
            RunBound = ProcCount;
            for (QWidget* w : std::initializer_list<QWidget*>{CmdRefresh, CmdSnap, CmdUndo, UndoAll})
                w->setEnabled(true);
            CmdAddNewFiles->setEnabled(false);
        }
    }
    // Reached after a Yes or a run without matches. CmdRefresh is turned off here, so CommonRunEnd
    // does not lock the tabs again.
    if (reset) {
        TReplace2->setText(QString());
        TReplaceNew2->setText(QString());
        setTicked(ChFtoJ, false);
        setTicked(ChJtoF, false);
        setTicked(ChFJ, false);
        SSTab1->setEnabled(true);
        TReplace2->setFocus();
        ProgressBar1->setValue(0);
        CmdRename2->setEnabled(true);
        CmdAddNewFiles->setEnabled(true);
        CmdRefresh->setEnabled(false);
        CmdSnap->setEnabled(false);
    }
}

// Makes the current names the original ones, after which the old names are gone from the grid.
// Failed rows already show their old name again, so copying them changes nothing.
void WordStyleRegexPinyinPart::TakeOverWildcardNames() {
    const bool allRenamed = SuccessCount == ProcCount;
    for (int i = 1; i <= ProcCount; ++i) {
        MSFlexGrid1->setTextMatrix(i, ColOrgName, MSFlexGrid1->textMatrix(i, ColCurName));
        // When all rows succeeded, this run wrote no failure text that would need clearing.
        if (!allRenamed) MSFlexGrid1->setTextMatrix(i, ColInfo, QString());
    }
}

// Shared end of the regex and wildcard loops. It must run after their closings, because it goes by
// the buttons these have enabled.
void WordStyleRegexPinyinPart::CommonRunEnd() {
    form().unsetCursor();
    MSFlexGrid1->setRow(1);
    // Stretches the selection from the current column to the last one in row 1.
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    MSFlexGrid1->setTopRow(1);
    IsBusy = false;
    MSFlexGrid1->setFocus();
    WordPreviewed = false;
    const int tab = SSTab1->currentIndex();
    if ((tab == 7 && enabledFlag(CmdUndo)) || (tab == 8 && ticked(ChRex))) {
        ShowHint(RestoreRowHint);
    } else {
        MSFlexGrid1->setToolTip(RemoveRowHint);
        ShowHint(RemoveRowHint);
    }
    // Takes the focus from the grid again when the run can be undone, so that a name can be
    // corrected by hand at once.
    if (enabledFlag(CmdUndo)) TMod->setFocus();
    // While a refresh is pending, the tabs stay locked.
    if (enabledFlag(CmdRefresh)) SSTab1->setEnabled(false);
}
