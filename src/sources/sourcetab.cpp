// The name-source tab's source options.

#include "sources/sourcespart.h"

#include "app/tabsetuphelpers.h"
#include "filelist/fileentry.h"

#include <QRadioButton>
#include <QCheckBox>
#include <QPushButton>

// A text file as the name source: the source file is chosen anew and nothing can be imported yet.
void SourcesPart::OptTxt_Click() {
    setTicked(ChNew, false);
    LFSource->setCaption(QStringLiteral("未指定，切记须指定文件名来源"));
    CmdInPut->setEnabled(false);
    CmdRecover->setEnabled(false);
    setTicked(ChFtoJ2, false);
    ChFtoJ2->setEnabled(!MSFlexGrid1->textMatrix(1, ColOrgName).isEmpty());
    TabSetup::trySetFocus(CmdAssign, IsLoading);
}

void SourcesPart::connectControls() {
    // Name-source tab.
    connect(OptTxt, &QRadioButton::toggled, this, [this](bool on) {
        if (on) sources().OptTxt_Click();
    });
}
