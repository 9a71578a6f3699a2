// The machinery every rename run shares: the rename of one row with the name-conflict policy, the
// failure mark, the overwrite question before a run, the path-length question and the progress at
// the end of each row.

#include "engine/enginepart.h"

#include "engine/renamedecision.h"
#include "filelist/fileentry.h"
#include "platform/paintduringrun.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QTabWidget>

std::optional<QString> EnginePart::RenameRowOnDisk(int Row, const QString& NewName, const QString& NewExt,
                                                   ConflictTrigger Trigger) {
    const QString folder = MSFlexGrid1->textMatrix(Row, ColPath);
    const QString oldName = MSFlexGrid1->list().onDisk(
        Row, MSFlexGrid1->textMatrix(Row, ColOrgName) + MSFlexGrid1->textMatrix(Row, ColOrgExt).mid(1));
    ConflictPolicy policy = ConflictPolicy::None;
    if (ticked(ChSame))
        policy = controlTag(ChSame) == QLatin1String("f") ? ConflictPolicy::Overwrite
                                                          : ConflictPolicy::SameNameSuffix;

    const RowRenameOutcome outcome =
        renameUnderConflictPolicy(folder, oldName, NewName, NewExt, policy, Trigger, SameNameCounter);
    MSFlexGrid1->list().entry(Row).displaced = outcome.displaced;
    if (!outcome.renamed()) {
        MarkRowFailed(Row, outcome.failureReason);
        return std::nullopt;
    }
    MSFlexGrid1->setTextMatrix(Row, ColCurName, outcome.finalName);
    ++SuccessCount;
    return outcome.finalName;
}

void EnginePart::MarkRowFailed(int Row, const QString& Reason) {
    MSFlexGrid1->setRow(Row);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    MSFlexGrid1->setCellBackColor(ColorFailed);
    MSFlexGrid1->setTextMatrix(Row, ColInfo, Reason);
}

bool EnginePart::ConfirmOverwriteRun() {
    if (ticked(ChSame) && controlTag(ChSame) == QLatin1String("f")) {
        const int answer = services().msgBox(
            QStringLiteral("确实要覆盖同名文件？\r\n终止=放弃本次操作，\r\n重试=撤销覆盖同名并继续"),
            vb::AbortRetryIgnore | vb::Exclamation | vb::DefaultButton1, QStringLiteral("警告"));
        if (answer == vb::Abort) {
            form().unsetCursor();
            form().setEnabled(true);
            SSTab1->setEnabled(true);
            IsBusy = false;
            setTicked(ChSame, false);
            RunAborted = true;
            return false;
        }
        if (answer == vb::Retry) {
            setTicked(ChSame, false);
            return true;
        }
    }
    ChSame->setEnabled(false);
    return true;
}

bool EnginePart::PathLengthGuard(int /*Row*/, int Length, const QString& FirstLine) {
    if (Length <= 258) return true;
    const int answer = services().msgBox(
        FirstLine + QStringLiteral("\r\n放弃重命名或忽略请选“是”，继续更名选“否”。"),
        vb::YesNo | vb::Exclamation | vb::DefaultButton1, QStringLiteral("消息提醒——文件名太长"));
    return answer == vb::No;
}

void EnginePart::AdvanceRunProgress(int Row) {
    // The window is disabled during a run and paints only now and then: the progress bar, the
    // current row and the scrolled view follow the run where they can be seen (the first row, each
    // paint, the last row) and are not moved row by row in between, where every move would repaint
    // the bar, scroll the view and rewrite the correction box for nothing.
    const bool first = Row == 1;
    if (first) PendingTopRow = 0;
    if (Row > 1 && (Row - 1) % 15 == 0) {
        const int top = PendingTopRow > 0 ? PendingTopRow : MSFlexGrid1->topRow();
        PendingTopRow = ProcCount - Row > 15 ? Row : top + (ProcCount - Row) + 1;
    }
    if (!first && !PaintDueDuringRun() && Row < ProcCount) return;
    if (ProcCount > 0) ProgressBar1->setValue(int(double(Row) / ProcCount * 100));
    MSFlexGrid1->setRow(Row);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    if (PendingTopRow > 0) {
        MSFlexGrid1->setTopRow(PendingTopRow);
        PendingTopRow = 0;
    }
    // Let the window paint so that the progress shows, and take no user input.
    PaintDuringRun(first);
}
