// The set-ups of the Word wildcard, style, source and extract tabs (7 to 10). They reset the tab's
// own options and boxes (every write that changes a value runs that control's handler); tab 9 also
// forgets the chosen name source and tab 10 forces the text-file filter. Only tab 9 writes the
// preview panel.

#include "app/frename.h"

#include "app/tabsetuphelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void FRename::SetUpTab7() {
    // A ticked box flips its direction caption as it is unticked.
    setTicked(ChFtoJ, false);
    setTicked(ChFJ, false);
    setTicked(ChJtoF, false);
    TReplace2->setText(QString());
    TReplaceNew2->setText(QString());
    MSFlexGrid1->setOleDropMode(1);
    TabSetup::trySetFocus(TReplace2, IsLoading);
    // The wildcard buttons of the find box, as when the find box has the focus.
    FrmFind->setVisible(true);
    FrmRep->setVisible(false);
    // The next Word preview is a trial of the first rows.
    CmdTPFPre->setText(QStringLiteral("试预览"));
}

void FRename::SetUpTab8() {
    MSFlexGrid1->setOleDropMode(1);
    OptFStyle[5]->setChecked(true);
    setTicked(ChBJ[2], true);
    // Untick every conversion; the handler ticks "繁→简" again when "保留原样" is left with none.
    // A list handler setting the tab up keeps the conversion of text-file contents.
    for (int i = 0; i <= 4; ++i) {
        if (i == 4 && TabSyncCall) continue;
        setTicked(ChBJ[size_t(i)], false);
    }
    if (!TabSyncCall) setTicked(ChRex, false);
    setControlTag(CmdRex, QStringLiteral("0"));
    TS->setText(QString());
    TR->setText(QString());
}

void FRename::SetUpTab9() {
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

void FRename::SetUpTab10() {
    // The tab reads its new names out of text files.
    CmbFileFilter->setEditText(QStringLiteral("*.txt"));
    CmbFileFilter->setEnabled(false);
    if (QLineEdit* edit = CmbFileFilter->lineEdit()) edit->deselect();
}
