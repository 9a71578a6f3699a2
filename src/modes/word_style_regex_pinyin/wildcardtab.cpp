// The Word wildcard tab's expression boxes and its three script options. Every change of an
// expression turns the next preview back into a trial and decides whether the preview button can
// be used; the three options exclude each other and each untick reverses the direction a box names.

#include "modes/word_style_regex_pinyin/wildcardrule.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"

#include <QRadioButton>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString TrialPreview = QStringLiteral("试预览");

// "繁→简" becomes "简→繁" and back.
void reverseDirection(QCheckBox* box) {
    const QString toSimplified = QStringLiteral("繁→简");
    box->setText(box->text() == toSimplified ? QStringLiteral("简→繁") : toSimplified);
}

} // namespace

void WordStyleRegexPinyinPart::UpdateWildcardOK() {
    if (ContainsWildcardCharacter(TReplace2->text() + TReplaceNew2->text())) WildcardOK = true;
}

void WordStyleRegexPinyinPart::TReplace2_Change() {
    WildcardOK = false;
    CmdTPFPre->setText(TrialPreview);
    // Plain script conversion ignores both expressions.
    if (!ticked(ChJtoF)) UpdateWildcardOK();
    if (!TReplace2->text().isEmpty() && WildcardOK) {
        if (enabledFlag(SSTab1) && FileCount != 0) CmdTPFPre->setEnabled(true);
    } else {
        CmdTPFPre->setEnabled(false);
    }
}

void WordStyleRegexPinyinPart::TReplaceNew2_Change() {
    WildcardOK = false;
    CmdTPFPre->setText(TrialPreview);
    if (!ticked(ChJtoF)) UpdateWildcardOK();
    if (WildcardOK) {
        if (enabledFlag(SSTab1) && FileCount != 0) CmdTPFPre->setEnabled(true);
    } else {
        CmdTPFPre->setEnabled(false);
    }
}

void WordStyleRegexPinyinPart::ChFtoJ_Click() {
    if (ticked(ChFtoJ)) {
        CmdTPFPre->setText(TrialPreview);
        setTicked(ChJtoF, false);
        setTicked(ChFJ, false);
    } else {
        reverseDirection(ChFtoJ);
    }
    if (!ticked(ChJtoF)) UpdateWildcardOK();
}

void WordStyleRegexPinyinPart::ChFJ_Click() {
    if (ticked(ChFJ)) {
        CmdTPFPre->setText(TrialPreview);
        setTicked(ChFtoJ, false);
        setTicked(ChJtoF, false);
    } else {
        reverseDirection(ChFJ);
    }
    if (!ticked(ChJtoF)) UpdateWildcardOK();
}

void WordStyleRegexPinyinPart::ChJtoF_Click() {
    if (ticked(ChJtoF)) {
        CmdTPFPre->setText(TrialPreview);
        setTicked(ChFtoJ, false);
        setTicked(ChFJ, false);
        // Plain script conversion of the names: the expressions are emptied and ignored.
        CmdTPFPre->setEnabled(false);
        CmdTPFHelp->setEnabled(false);
        TReplace2->setText(QString());
        TReplaceNew2->setText(QString());
        TReplace2->setLocked(true);
        TReplaceNew2->setLocked(true);
        CmdTPFPre->setEnabled(true);
    } else {
        reverseDirection(ChJtoF);
        CmdTPFPre->setEnabled(true);
        CmdTPFHelp->setEnabled(true);
        if (TReplace2->text().isEmpty()) CmdReName->setEnabled(false);
        TReplace2->setLocked(false);
        TReplaceNew2->setLocked(false);
        // Back to wildcard renaming: the preview waits for an expression with a wildcard.
        CmdTPFPre->setEnabled(false);
    }
}

void WordStyleRegexPinyinPart::connectControls() {
    // Word wildcard tab.
    connect(TReplace2, &QLineEdit::textChanged, this, &WordStyleRegexPinyinPart::TReplace2_Change);
    connect(TReplaceNew2, &QLineEdit::textChanged, this, &WordStyleRegexPinyinPart::TReplaceNew2_Change);
    connect(ChFtoJ, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChFtoJ_Click);
    connect(ChFJ, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChFJ_Click);
    connect(ChJtoF, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChJtoF_Click);

    // Style and regex tab.
    for (int i = 0; i < int(OptFStyle.size()); ++i)
        connect(OptFStyle[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) wordStyleRegexPinyin().OptFStyle_Click(i);
        });
    for (int i = 0; i < int(ChBJ.size()); ++i)
        connect(ChBJ[size_t(i)], &QCheckBox::toggled, this, [this, i] { wordStyleRegexPinyin().ChBJ_Click(i); });
    connect(ChHanToPY, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChHanToPY_Click);
    connect(ChRex, &QCheckBox::toggled, this, &WordStyleRegexPinyinPart::ChRex_Click);
    connect(TS, &QLineEdit::textChanged, this, &WordStyleRegexPinyinPart::TS_Change);
}
