// The preview of the selected row, shared by the simple modes: the new name that the current tab's
// rule gives the selected row, shown in the preview panel. During a run and in the renamed state it
// only keeps the manual-correction box on the selected row's current name.

#include "engine/enginepart.h"
#include "filelist/filelistpart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "modes/number_series/numberseriespart.h"
#include "modes/swap_ext_audio/swapextaudiopart.h"

#include "filelist/fileentry.h"
#include "platform/textcodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

const QString NoPreviewNotice = QStringLiteral("本功能下不提供预览！");

} // namespace

void AddDeleteReplacePart::MSFlexGrid1_SelChange() {
    if (RowPreviewRunning) return; // reached again through MSFlexGrid1_Click: one pass is enough
    RowPreviewRunning = true;
    const int row = MSFlexGrid1->row();

    // The correction box follows the selected row; writing it runs no handler.
    const auto refreshCorrectionBox = [this, row] {
        const QSignalBlocker quiet(TMod);
        TMod->setText(MSFlexGrid1->holdsFile(row) ? MSFlexGrid1->textMatrix(row, ColCurName)
                                                  : QStringLiteral("我的新文件名"));
    };

    const int tab = SSTab1->currentIndex();
    if (inRenamedState() || IsBusy) {
        refreshCorrectionBox();
    } else if (tab == 7 || tab == 8 || tab == 9 ||
               (tab == 0 && (ticked(ChPlaceTop[3]) || ticked(ChFold[6]) || ticked(ChFold[0])))) {
        // The window's load selects tab 7 and runs this on the way; the panel keeps the start-up
        // placeholder until the user acts.
        if (!IsLoading) setPreviewText(NoPreviewNotice);
    } else {
        FileCount = ListedFileCount();
        QString preview = PreviewPlaceholder;
        if (!MSFlexGrid1->holdsFile(row)) {
            setPreviewText(preview);
            RowPreviewRunning = false;
            return;
        }
        const QString name = MSFlexGrid1->textMatrix(row, ColOrgName);
        const bool undoOff = !enabledFlag(CmdUndo);
        if (MSFlexGrid1->holdsFile(1)) {
            switch (tab) {
            case 0:
                if (undoOff && FileCount != 0) {
                    const QString oldPath =
                        FullPathOf(MSFlexGrid1->textMatrix(row, ColPath),
                                   MSFlexGrid1->list().onDisk(
                                       row, name + MSFlexGrid1->textMatrix(row, ColOrgExt).mid(1)));
                    if (const auto added = ComputeAddName(name, oldPath, engine().AddSettingsFromControls(),
                                                          engine().AddSourcesForRules()))
                        preview = *added;
                }
                break;
            case 1:
                if (undoOff && FileCount != 0) {
                    const auto deleted =
                        ComputeDeleteName(name, engine().DeleteSettingsFromControls(), RangeGuard::Preview,
                                          [](char32_t c) { return TextCodec::isDoubleByteChar(c); });
                    if (deleted) preview = deleted->isEmpty() ? name : *deleted;
                }
                break;
            case 2:
                if (undoOff && FileCount != 0) {
                    const QString replaced = ComputeReplaceName(name, engine().ReplaceSettingsFromControls());
                    preview = replaced.isEmpty() ? name : replaced;
                }
                break;
            case 3:
                if (undoOff) preview = swapExtAudio().AudioPreviewText(row);
                break;
            case 4:
                if (undoOff) {
                    const SwapSettings swap = engine().SwapSettingsFromControls();
                    if (swap.tokenMode) {
                        // An empty token or none found from the search start: the name unchanged.
                        preview = ComputeSwapName(name, swap).value_or(name);
                    } else if (FileCount != 0) {
                        // Ranges that give no swap keep the placeholder.
                        if (const auto swapped = ComputeSwapName(name, swap)) preview = *swapped;
                    }
                }
                break;
            case 5:
                // The zero-padding preview replaces the number-series one, whatever undo shows.
                if (undoOff) preview = numberSeries().NumberSeriesPreview(row, name);
                if (ticked(ChNum)) preview = numberSeries().PaddingPreview(name);
                break;
            default: // the extension and extract tabs have no rule of their own here
                break;
            }
        }
        if (tab == 5 && !ticked(ChNum)) fileList().MSFlexGrid1_Click();
        if (!UndoAll->isHidden() && ticked(UndoAll)) CmdUndo->setEnabled(true);
        refreshCorrectionBox();
        setPreviewText(preview);
    }
    RowPreviewRunning = false;
}
