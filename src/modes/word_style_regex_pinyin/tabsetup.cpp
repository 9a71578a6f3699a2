// The set-ups of the wildcard tab and the style and regex tab (7 and 8). They reset the tab's own
// options and boxes (every write that changes a value runs that control's handler); the style tab
// offers its rename command exactly when files are listed.

#include "app/tabsetuphelpers.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void WordStyleRegexPinyinPart::SetUpTab7() {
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

void WordStyleRegexPinyinPart::SetUpTab8() {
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
    OfferRename2ForList();
}

void WordStyleRegexPinyinPart::OfferRename2ForList() {
    // A pinyin or regular-expression run leaves the command off while the rows still name the
    // files as they were before the run; a list read afresh names them as they are.
    CmdRename2->setEnabled(FileCount != 0);
}
