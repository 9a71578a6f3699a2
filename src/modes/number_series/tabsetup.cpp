// The set-up of the number-series tab: the tab's controls back to their starting values (every
// write that changes a value runs that control's handler) and the sample of the new name last, so
// that the panel keeps it.

#include "modes/number_series/numberseriespart.h"

#include "app/programvalues.h"
#include "app/tabsetuphelpers.h"
#include "filelist/fileentry.h"
#include "modes/number_series/numberseries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

void NumberSeriesPart::SetUpTab5() {
    setTicked(ChNum, false);
    RenameMode = ModeNumber;
    setTicked(ChTxt, false);
    setTicked(ChckBegin, false);
    setTicked(ChckDown, false);
    LStep->setCaption(QStringLiteral("1"));
    // A new base name with a serial; the common resets have unticked the box, so its handler runs.
    setTicked(ChckNewFileName, true);
    TNewFile->setText(BaseNamePlaceholder);
    TabSetup::selectAllText(TNewFile);
    TabSetup::trySetFocus(TNewFile, IsLoading);
    CmbFileFilter->setEnabled(true);
    CmdFileExt->setEnabled(true);
    TSeries->setText(QStringLiteral("1"));
    // The width cannot be set below the digits the count of files needs.
    UpDownNoBits->setMin(FileCount != 0 ? DigitsOf(FileCount) : 1);
    TNoBits->setText(QStringLiteral("0"));
    for (UpDown* spinner : {UpDownNoStart, UpDownNoStartLargeChange, UpDownStep, UpDownLargeStep})
        spinner->setValue(1);

    const QString name = MSFlexGrid1->textMatrix(1, ColOrgName);
    if (name.isEmpty())
        setPreviewText(PreviewPlaceholder);
    else if (ticked(ChckNewFileName))
        setPreviewText(TNewFile->text() + u'_' + TSeries->text());
    else if (ticked(ChckBegin))
        setPreviewText(TSeries->text() + u'_' + name);
    else
        setPreviewText(name + u'_' + TSeries->text());
}
