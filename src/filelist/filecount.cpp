// The count line: how many files of the type the working folder holds (LFiles) and how many the
// list holds (LFilesR, the authoritative copy of FileCount).

#include "filelist/filelistpart.h"

#include "modes/number_series/numberseries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The count line sits in a row layout whose gaps are 20 twips; a new caption changes the label's
// size, and the row is laid out again at once.
void layOutCountLine(QWidget* label) {
    if (QWidget* parent = label->parentWidget())
        if (QLayout* layout = parent->layout()) layout->activate();
}

} // namespace

void FileListPart::LFiles_Change() {
    layOutCountLine(LFiles);
}

void FileListPart::LFilesR_Change() {
    const QString caption = LFilesR->caption();
    const int tab = SSTab1->currentIndex();

    if (tab == 5) setTicked(ChNum, false);

    // Steps up to the descending start test FileCount as the writer left it.
    if (caption.isEmpty() || FileCount == 0) {
        setTicked(ChckBegin, false);
        setTicked(ChckDown, false);
        setTicked(ChckNewFileName, false);
        // Disabling the refresh button ends the renamed state.
        for (QWidget* w : {static_cast<QWidget*>(CmdReName), static_cast<QWidget*>(CmdRomoveSelectedFiles),
                           static_cast<QWidget*>(CmdRefresh), static_cast<QWidget*>(CmdSnap),
                           static_cast<QWidget*>(ChckDown)})
            w->setEnabled(false);
        CmdReadFiles->setFocus();
        CmbFileFilter->setEnabled(true);
        CmdFileExt->setEnabled(true);
        CmdUndo->setEnabled(false);
        ProgressBar1->setValue(0);
        if (tab != 3 && tab != 7) CmdAddNewFiles->setEnabled(false);
        setPreviewText(PreviewPlaceholder);
    } else {
        ChckDown->setEnabled(true);
        CmdRomoveSelectedFiles->setEnabled(true);
    }

    // A descending series starts at the count.
    if (FileCount > 0 && ticked(ChckDown)) {
        UpDownNoStart->setMin(FileCount);
        UpDownNoStartLargeChange->setMin(FileCount);
        UpDownNoStart->setValue(FileCount);
        UpDownNoStartLargeChange->setValue(FileCount);
        TSeries->setText(QString::number(FileCount));
        TSeries->setText(NumberSeriesNormalForm(TSeries->text(), TNoBits->text()));
    }

    if (caption == QStringLiteral("0")) CmdReName->setEnabled(false);
    if (!caption.isEmpty()) FileCount = ListedFileCount();
    if ((caption.isEmpty() || caption == QStringLiteral("0")) && (tab == 5 || tab == 10))
        CmdAddNewFiles->setEnabled(true);
    if (FileCount == 0) CmdReadFiles->setEnabled(true);

    layOutCountLine(LFilesR);
}
