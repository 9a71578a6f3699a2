// The set-ups of the name-source and extract tabs (9 and 10). Tab 9 forgets the chosen name source
// and writes the preview panel; tab 10 forces the text-file filter.

#include "app/tabsetuphelpers.h"
#include "sources/sourcespart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void SourcesPart::SetUpTab9() {
    RenameMode = ModeSource;
    OptTxt->setChecked(true);
    for (QRadioButton* option : {OptTxt, OptXls, OptDbf, OptAccess})
        option->setEnabled(true);
    LFSource->setCaption(QStringLiteral("未指定，切记须指定文件名来源"));
    CmdInPut->setEnabled(false);
    CmdRecover->setEnabled(false);
    setPreviewText(PreviewPlaceholder);
    // A folder read on this tab enables it again once files are listed.
    CmdAssign->setEnabled(false);
}

void SourcesPart::SetUpTab10() {
    // The tab reads its new names out of text files.
    CmbFileFilter->setEditText(QStringLiteral("*.txt"));
    CmbFileFilter->setEnabled(false);
    if (QLineEdit* edit = CmbFileFilter->lineEdit()) edit->deselect();
}
