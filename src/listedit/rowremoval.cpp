// Taking rows out of the list: the remove command (also the grid's Delete key) and its
// hold-to-repeat. The files themselves stay on disk; only the list changes. Afterwards the list
// keeps its 16 rows and its count, an emptied list resets the tabs' boxes, and the preview of the
// new first row is rebuilt.

#include "filelist/filelistpart.h"
#include "listedit/listeditpart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "sources/sourcespart.h"

#include "filelist/fileentry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

namespace {

// The wait before a held remove button starts repeating, and the beat of the repetition.
constexpr int HoldDelayMs = 1500;
constexpr int HoldBeatMs = 20;

} // namespace

ListEditPart::ListEditPart(FRename& window) : PartBase(window) {
    connect(&HoldTimer, &QTimer::timeout, this, &ListEditPart::HoldTimerBeat);
}

void ListEditPart::RemoveListRows(int FirstRow, int LastRow) {
    FirstRow = std::max(FirstRow, 1);
    LastRow = std::min({LastRow, FileCount, MSFlexGrid1->rows() - 1});
    if (FirstRow > LastRow) return;
    const int remaining = FileCount - (LastRow - FirstRow + 1);
    MSFlexGrid1->list().removeGridRows(FirstRow, LastRow - FirstRow + 1);
    // The grid keeps its header and at least 15 rows below it.
    if (MSFlexGrid1->rows() < 16) MSFlexGrid1->setRows(16);
    // Set last: a selection kept in range by the removal runs the row preview, which reads the
    // count back from the count caption.
    FileCount = remaining;
}

void ListEditPart::ResetEmptiedListButtons() {
    FileCount = 0;
    MSFlexGrid1->setOleDropMode(0);
    for (QWidget* w :
         {CmdRomoveSelectedFiles, CmdRefresh, CmdSnap, CmdReName, CmdAssign, CmdInPut, CmdRecover})
        w->setEnabled(false);
    // The text source type, with its reset of the name-source state also when it was chosen already.
    if (OptTxt->isChecked())
        sources().OptTxt_Click();
    else
        OptTxt->setChecked(true);
}

void ListEditPart::ResetEmptiedListBoxes() {
    UpDownNoBits->setMin(1);
    UpDownNoBits->setValue(1);
    MSFlexGrid1->setOleDropMode(0);
    setPreviewText(PreviewPlaceholder);
    TAdd->setText(QStringLiteral("在此处输入待添加的内容"));
    TDelete->setText(QStringLiteral("在此处输入待删除的内容"));
    TReplace->setText(QStringLiteral("在此处输入待替换的内容"));
    TReplaceNew->setText(QStringLiteral("在此处输入替换成的新内容"));
    TExToken->setText(QStringLiteral("_"));
    TNewFile->setText(QStringLiteral("在此输入新文件名的基准"));
}

void ListEditPart::RebuildRowOnePreview(RebuildVariant Variant) {
    const QString n = MSFlexGrid1->textMatrix(1, ColOrgName);
    const BoxRewrite rewrite = RowOneBoxRewrite(RenameMode, n);
    switch (rewrite.box) {
    case RewrittenBox::TReplace:
        TReplace->setText(rewrite.text);
        break;
    case RewrittenBox::TDelete:
        TDelete->setText(rewrite.text);
        break;
    case RewrittenBox::TExToken:
        TExToken->setText(rewrite.text);
        break;
    case RewrittenBox::None:
        break;
    }
    RowOneBoxes b;
    b.TAdd = TAdd->text();
    b.TAddStartNo = TAddStartNo->text();
    b.ChchAddEnd = ticked(ChchAddEnd);
    b.TDelete = TDelete->text();
    b.TDeleteStartNo = TDeleteStartNo->text();
    b.TDeleteEndNo = TDeleteEndNo->text();
    b.ChchTDeleteAll = ticked(ChchTDeleteAll);
    b.TReplace = TReplace->text();
    b.TReplaceNew = TReplaceNew->text();
    b.TReplaceStartNo = TReplaceStartNo->text();
    b.TReplaceEndNo = TReplaceEndNo->text();
    b.ChckTReplaceAll = ticked(ChckTReplaceAll);
    b.TNewExt = TNewExt->text();
    b.ChckNewFileName = ticked(ChckNewFileName);
    b.ChckBegin = ticked(ChckBegin);
    b.TNewFile = TNewFile->text();
    b.TSeries = TSeries->text();
    b.OptExchangeToken = OptExchangeToken->isChecked();
    b.TExToken = TExToken->text();
    b.ChckTokenReserved = ticked(ChckTokenReserved);
    b.TEx1StartNo = TEx1StartNo->text();
    b.TEx1EndNo = TEx1EndNo->text();
    b.TEx2StartNo = TEx2StartNo->text();
    b.TEx2EndNo = TEx2EndNo->text();
    if (const auto preview = RowOnePreviewText(RenameMode, n, b, Variant)) setPreviewText(*preview);
}

void ListEditPart::UpdateFilterBoxAfterRemoval() {
    const int tab = SSTab1->currentIndex();
    const bool empty = !MSFlexGrid1->holdsFile(1) || FileCount == 0;
    if (!inRenamedState() && empty && (tab == 3 || tab == 7))
        CmbFileFilter->setEnabled(false);
    else if (tab != 8)
        CmbFileFilter->setEnabled(true);
}

void ListEditPart::CmdRomoveSelectedFiles_Click() {
    if (inRenamedState() || IsBusy) {
        services().beep();
        return;
    }
    FileGrid* grid = MSFlexGrid1;
    const int top = std::min(grid->row(), grid->rowSel());
    const int bottom = std::max(grid->row(), grid->rowSel());
    if (top > FileCount || top < 1) {
        services().beep();
        return;
    }
    RemoveListRows(top, bottom);
    if (!grid->holdsFile(1)) ResetEmptiedListButtons();
    LFilesR->setCaption(QString::number(FileCount));

    // The selection in order: Row its top row, whole rows, ending at the last file at most.
    if (grid->rowSel() < grid->row() && grid->holdsFile(1)) OrderSelection();
    if (grid->rowSel() >= FileCount && FileCount >= grid->row()) grid->setRowSel(FileCount);
    const bool orderedSeries = ticked(ChckNewFileName);
    if (grid->holdsFile(1) && RenameMode == ModeNumber && orderedSeries) {
        CmdUp->setEnabled(grid->row() != 1);
        CmdDown->setEnabled(grid->rowSel() != FileCount);
    }
    const int tab = SSTab1->currentIndex();
    if (tab == 10 || (tab == 5 && orderedSeries)) fileList().MSFlexGrid1_Click();

    if (FileCount != 0)
        RebuildRowOnePreview(RebuildVariant::RemoveCommand);
    else
        ResetEmptiedListBoxes();
    UpdateFilterBoxAfterRemoval();
    if (tab == 3 || tab == 8) addDeleteReplace().MSFlexGrid1_SelChange();
}

void ListEditPart::OrderSelection() {
    FileGrid* grid = MSFlexGrid1;
    const int top = std::min(grid->row(), grid->rowSel());
    const int bottom = std::max(grid->row(), grid->rowSel());
    grid->setRow(top);
    grid->setRowSel(bottom);
    grid->setColSel(grid->cols() - 1);
}

void ListEditPart::CmdRomoveSelectedFiles_MouseDown(int Button) {
    if (Button != 1) return;
    HoldPressed = true;
    HoldRepeating = false;
    HoldTimer.start(HoldDelayMs);
}

void ListEditPart::CmdRomoveSelectedFiles_MouseUp(int Button) {
    if (Button != 1) return;
    HoldPressed = false;
    EndHoldRepeat();
}

void ListEditPart::HoldTimerBeat() {
    if (!HoldPressed) {
        EndHoldRepeat();
        return;
    }
    // Refused where the click refuses: no row of an undoable run leaves the list.
    const bool refused = inRenamedState() || IsBusy;
    if (!HoldRepeating) {
        const int top = std::min(MSFlexGrid1->row(), MSFlexGrid1->rowSel());
        if (refused || top < 1 || top > FileCount) {
            HoldTimer.stop();
            return;
        }
        HoldRow = top;
        HoldRoundsLeft = FileCount - top + 1; // the bound is taken once
        HoldRepeating = true;
        HoldTimer.start(HoldBeatMs);
    }
    if (refused || HoldRow > FileCount || HoldRoundsLeft <= 0) {
        EndHoldRepeat();
        return;
    }
    // The rows below move up, so the next beat removes the next row of the list.
    RemoveListRows(HoldRow, HoldRow);
    --HoldRoundsLeft;
    LFilesR->setCaption(QString::number(FileCount));
    if (FileCount == 0 || HoldRoundsLeft == 0) EndHoldRepeat();
}

void ListEditPart::EndHoldRepeat() {
    HoldTimer.stop();
    if (!HoldRepeating) return;
    HoldRepeating = false;
    if (MSFlexGrid1->holdsFile(1)) {
        LFilesR->setCaption(QString::number(FileCount));
        return;
    }
    ResetEmptiedListButtons();
    LFilesR->setCaption(QStringLiteral("0"));
    ResetEmptiedListBoxes();
    UpdateFilterBoxAfterRemoval();
}

void ListEditPart::connectControls() {
    connect(MSFlexGrid1, &FileGrid::dblClick, this, &ListEditPart::MSFlexGrid1_DblClick);
    connect(CmdRomoveSelectedFiles, &QPushButton::clicked, this, &ListEditPart::CmdRomoveSelectedFiles_Click);
    // The button reacts to the left mouse button only.
    connect(CmdRomoveSelectedFiles, &QPushButton::pressed, this,
            [this] { CmdRomoveSelectedFiles_MouseDown(1); });
    connect(CmdRomoveSelectedFiles, &QPushButton::released, this,
            [this] { CmdRomoveSelectedFiles_MouseUp(1); });
    connect(CmdUp, &QPushButton::clicked, this, &ListEditPart::CmdUp_Click);
    connect(CmdDown, &QPushButton::clicked, this, &ListEditPart::CmdDown_Click);
    connect(CmdUp, &QPushButton::pressed, this, &ListEditPart::CmdUp_MouseDown);
    connect(CmdDown, &QPushButton::pressed, this, &ListEditPart::CmdDown_MouseDown);
    connect(CmdSnap, &QPushButton::clicked, this, &ListEditPart::CmdSnap_Click);
    for (int i = 0; i < int(CmdSort.size()); ++i)
        connect(CmdSort[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdSort_Click(i); });
}
