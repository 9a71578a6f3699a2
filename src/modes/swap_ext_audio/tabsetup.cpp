// The set-ups of the audio, swap and extension tabs (3, 4 and 6). Each writes the tab's controls
// back to their starting values (every write that changes a value runs that control's handler),
// pre-fills them from the first listed file where the tab has such a rule, and writes the sample
// of the new name last, so that the panel keeps it.

#include "modes/swap_ext_audio/swapextaudiopart.h"

#include "app/programvalues.h"
#include "app/tabsetuphelpers.h"
#include "filelist/fileentry.h"
#include "modes/number_series/numberseries.h"
#include "modes/swap_ext_audio/extensionrule.h"
#include "modes/swap_ext_audio/swaprule.h"
#include "platform/numbertext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

void SwapExtAudioPart::SetUpTab3() {
    setTicked(ChchMP3, false);
    if (!inRenamedState()) {
        // The tab reads audio files; a re-read keeps the filter it was started with.
        if (CmbFileFilter->currentText().toLower() != QStringLiteral("*.mp3") && !ReReading)
            CmbFileFilter->setEditText(QStringLiteral("*.mp3"));
        CmdAddNewFiles->setEnabled(true);
    } else {
        CmdAddNewFiles->setEnabled(false);
    }
    // Audio names come from the files' tags; dropped files of other types would only fail.
    MSFlexGrid1->setOleDropMode(0);
    if (QLineEdit* edit = CmbFileFilter->lineEdit()) edit->deselect();
    CmbFileFilter->setEnabled(false);
    // A fixed sample of the title-first order: the names come from the tags, not from the list.
    setPreviewText(programValues().IsWin7OrAbove ? QStringLiteral("曲名乙-歌手甲")
                                                 : QStringLiteral("曲名乙—歌手甲"));
}

void SwapExtAudioPart::SetUpTab4() {
    // Token mode; when place mode was selected its click handler runs first.
    OptExchangeToken->setChecked(true);
    TExToken->setLocked(false);
    TExToken->setText(QStringLiteral("_"));
    TabSetup::selectAllText(TExToken);
    TabSetup::trySetFocus(TExToken, IsLoading);
    ChckTokenReserved->setEnabled(true);
    setTicked(ChckTokenReserved, true);

    // The two position ranges back to 1-1 and 2-2, each spinner just before its box.
    const auto resetRange = [](UpDown* spinner, TextBox* box, int value) {
        spinner->setEnabled(false);
        spinner->setMin(value);
        spinner->setValue(value);
        box->setText(QString::number(value));
    };
    resetRange(UpDownBeginEx, TEx1StartNo, 1);
    resetRange(UpDownEndEx, TEx1EndNo, 1);
    resetRange(UpDownExBegin, TEx2StartNo, 2);
    LExStartNo->setCaption(QStringLiteral("1"));
    UpDownLExSN->setValue(1);
    OptExchangeToken->setText(QStringLiteral("指定对调标记："));
    resetRange(UpDownExEnd, TEx2EndNo, 2);

    // Pre-fill: the first name without its first and last characters, so that the sample shows
    // those two characters exchanged.
    const QString name = MSFlexGrid1->textMatrix(1, ColOrgName);
    if (FileCount != 0)
        TExToken->setText(name.size() >= 3 ? name.mid(1, name.size() - 2) : QStringLiteral("_"));
    CmbFileFilter->setEnabled(true);
    CmdFileExt->setEnabled(true);

    if (name.isEmpty() || FileCount == 0) {
        setPreviewText(PreviewPlaceholder);
    } else {
        SwapSettings settings;
        settings.tokenMode = true;
        settings.token = TExToken->text();
        settings.keepToken = ticked(ChckTokenReserved);
        settings.searchStart = ReadLeadingInt(LExStartNo->caption());
        setPreviewText(ComputeSwapName(name, settings).value_or(name));
    }
}

void SwapExtAudioPart::SetUpTab6() {
    RenameMode = ModeExtension;
    CmbFileFilter->setEnabled(true);
    CmdFileExt->setEnabled(true);
    // The new extension starts as the current filter.
    TNewExt->setText(CmbFileFilter->currentText());

    const QString name = MSFlexGrid1->textMatrix(1, ColOrgName);
    const auto closeExtensionBox = [this] {
        TNewExt->setEnabled(false);
        TNewExt->setLocked(true);
    };
    if (FileCount <= 0) {
        closeExtensionBox();
        CmdReName->setEnabled(false);
    } else if (MSFlexGrid1->textMatrix(1, ColOrgExt) == MSFlexGrid1->textMatrix(1, ColCurExt) &&
               !name.isEmpty()) {
        // The re-reads of refresh, rename and undo do not ask again.
        const bool change =
            Refreshing ||
            services().msgBox(QStringLiteral("警告：更改文件扩展名有可能导致文件无法打开，您确定要更改？"),
                              vb::OKCancel | vb::Exclamation | vb::DefaultButton2,
                              QStringLiteral("警告")) == vb::OK;
        if (change) {
            TNewExt->setEnabled(true);
            TNewExt->setLocked(false);
            TabSetup::trySetFocus(TNewExt, IsLoading);
            TNewExt->setSelection(2, std::max(0, int(TNewExt->text().size()) - 2));
            ChPlaceTop[2]->setEnabled(true);
            setTicked(ChPlaceTop[2], false);
        } else {
            closeExtensionBox();
            ChPlaceTop[2]->setEnabled(false);
            setTicked(ChPlaceTop[2], false);
        }
    } else {
        // The first file's extension has already been changed.
        closeExtensionBox();
    }

    if (name.isEmpty() || FileCount == 0)
        setPreviewText(PreviewPlaceholder);
    else
        setPreviewText(ComputeExtensionName(name, TNewExt->text()).fileName);
}
