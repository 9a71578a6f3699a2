// The style tab's options: the style of the letters, the five conversions, and the two modes that
// take the place of the style frame, regular expressions and pinyin. Exactly one of the frames
// Frame8 (styles), Frame6 (regular expressions) and FrmHtoPy (pinyin) is shown.

#include "filelist/filelistpart.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"

#include "app/tabsetuphelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int KeepStyle = 5;    // "保留原样"
constexpr int NumeralStyle = 6; // "五→5"
constexpr int TextContents = 4; // ChBJ(4) "转换文本文件内容"

} // namespace

void WordStyleRegexPinyinPart::OptFStyle_Click(int Index) {
    if (Index == KeepStyle) {
        setTicked(ChBJ[2], true);
    } else {
        for (QCheckBox* box : ChBJ)
            setTicked(box, false);
    }
    if (Index == NumeralStyle) CmdRex->setEnabled(FileCount != 0);
    // No regular-expression or numeral preview has been run for this style.
    setControlTag(CmdRex, QStringLiteral("0"));
    // Chinese numerals to digits takes no width or script conversion.
    for (int i = 0; i <= 3; ++i) {
        ChBJ[size_t(i)]->setEnabled(Index != NumeralStyle);
        if (Index == NumeralStyle) setTicked(ChBJ[size_t(i)], false);
    }
    ChRen->setVisible(Index != NumeralStyle);
    CmdRename2->setEnabled(FileCount != 0);
}

void WordStyleRegexPinyinPart::ChBJ_Click(int Index) {
    const bool on = ticked(ChBJ[size_t(Index)]);
    switch (Index) {
    case 0: // half width and full width exclude each other
        if (on) setTicked(ChBJ[1], false);
        break;
    case 1:
        if (on) setTicked(ChBJ[0], false);
        break;
    case 2: // so do the two script directions
        if (on) setTicked(ChBJ[3], false);
        break;
    case 3:
        if (on) setTicked(ChBJ[2], false);
        break;
    case TextContents:
        if (on) {
            // The contents of text files are converted: only text files are listed.
            CmbFileFilter->setEditText(QStringLiteral("*.Txt"));
            CmbFileFilter->setEnabled(false);
            MSFlexGrid1->setOleDropMode(0);
            OptFStyle[0]->setText(QStringLiteral("段落首字母大写"));
            ChRen->setEnabled(true);
            setTicked(ChRen, false);
            // Contents take every numeral run: no preview is needed.
            if (OptFStyle[NumeralStyle]->isChecked()) {
                CmdRex->setEnabled(false);
                setControlTag(CmdRex, QStringLiteral("1"));
            }
        } else {
            CmbFileFilter->setEnabled(true);
            OptFStyle[0]->setText(QStringLiteral("文件名首字母大写"));
            MSFlexGrid1->setOleDropMode(1);
            ChRen->setEnabled(false);
            setTicked(ChRen, false);
            if (OptFStyle[NumeralStyle]->isChecked()) CmdRex->setEnabled(true);
        }
        break;
    default:
        break;
    }
    // "保留原样" with no conversion would change nothing: it converts to simplified script.
    bool any = false;
    for (const QCheckBox* box : ChBJ)
        any = any || ticked(box);
    if (!any && OptFStyle[KeepStyle]->isChecked()) setTicked(ChBJ[2], true);
}

void WordStyleRegexPinyinPart::ChHanToPY_Click() {
    CmbSeparator->setCurrentIndex(0);
    if (ticked(ChHanToPY)) {
        setTicked(ChRex, false);
        FrmHtoPy->setVisible(true);
        Frame8->setVisible(false);
        Frame6->setVisible(false);
        fileList().CmbFileFilter_Change();
    } else {
        setTicked(ChHtoPYDoc, false);
        FrmHtoPy->setVisible(false);
        Frame6->setVisible(ticked(ChRex));
        Frame8->setVisible(!ticked(ChRex));
    }
}

void WordStyleRegexPinyinPart::ChRex_Click() {
    if (IsBusy) {
        services().beep();
        return;
    }
    setControlTag(CmdRex, QStringLiteral("0"));
    if (ticked(ChRex)) {
        setTicked(ChHanToPY, false);
        for (QCheckBox* box : {ChRexFJ, ChRnd[0], ChRnd[1], ChFirst[0], ChFirst[1], ChRexCase})
            setTicked(box, false);
        Frame8->setVisible(false);
        FrmHtoPy->setVisible(false);
        Frame6->setVisible(true);
        TS->setLocked(false);
        TR->setLocked(false);
        TabSetup::trySetFocus(TS, IsLoading);
        CmdRex->setEnabled(FileCount != 0 && !TS->text().isEmpty());
    } else {
        Frame8->setVisible(true);
        Frame6->setVisible(false);
        FrmHtoPy->setVisible(false);
        CmdRex->setEnabled(false);
        TS->setText(QString());
        TR->setText(QString());
        // The pattern boxes take input only in regular-expression mode.
        TS->setLocked(true);
        TR->setLocked(true);
        OptFStyle[KeepStyle]->setChecked(true);
    }
}

void WordStyleRegexPinyinPart::TS_Change() {
    if (TS->text().isEmpty())
        CmdRex->setEnabled(false);
    else if (ticked(ChRex) && FileCount != 0)
        CmdRex->setEnabled(true);
}
