// Tab switching: choosing a tab of SSTab1 chooses the rename mode. SSTab1_Click switches off the
// tools and special modes of every tab, empties the list unless a list handler is refilling it,
// sets RenameMode, runs the set-up of the tab now shown and then sets the buttons and grid
// properties that depend on the tab.

#include "app/frename.h"

#include "app/tabsetuphelpers.h"
#include "filelist/fileentry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

// PreviousTab is the tab shown before; the set-up depends only on the tab now current, which is
// read afresh at every test (a handler set off on the way may have changed it).
void FRename::SSTab1_Click(int /*PreviousTab*/) {
    const auto tab = [this] { return SSTab1->currentIndex(); };
    const auto onTab = [&tab](std::initializer_list<int> tabs) {
        const int t = tab();
        for (int candidate : tabs)
            if (candidate == t) return true;
        return false;
    };

    // ---- Common resets -------------------------------------------------------------------------
    CmdAddNewFiles->setEnabled(false);
    CombDel->setCurrentIndex(0);
    setTicked(ChSpe, false);
    // Tabs 7 and 8 have a rename command of their own in the same place.
    const bool wordTabs = onTab({7, 8});
    CmdReName->setVisible(!wordTabs);
    CmdRename2->setVisible(wordTabs);
    ChSame->setEnabled(false);
    setTicked(ChSame, false);
    setTicked(ChPlaceTop[1], false);
    CmdTPFPre->setEnabled(false);
    CmdTPFHelp->setEnabled(true);
    // A list handler that sets the tab up again keeps the pinyin mode of the style tab.
    if (!TabSyncCall) setTicked(ChHanToPY, false);
    TMod->setEnabled(false);
    setTicked(ChSame, false);
    setTicked(ChFold[6], false);
    // Empties the list, except while the window loads or a list handler holds IsBusy.
    CmbFileFilter_Change();
    ChSame->setEnabled(onTab({1, 2, 6}));
    setTicked(ChPlaceTop[4], false);
    setTicked(ChPlaceTop[3], false);
    setTicked(ChPlaceTop[1], false);
    ChPlaceTop[1]->setEnabled(true);
    setTicked(ChPlaceTop[2], false);
    ChPlaceTop[2]->setEnabled(true);
    for (int i = 0; i <= 4; ++i)
        setTicked(ChFold[size_t(i)], false);
    setTicked(ChFileNameDat, false);
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    MSFlexGrid1->setRowSel(MSFlexGrid1->row());
    setTicked(ChckNewFileName, false);

    // ---- Rename mode and the tab's own set-up --------------------------------------------------
    // Tabs 2, 5, 6 and 9 set their mode within their set-up; tabs 7, 8 and 10 keep the last one.
    switch (tab()) {
    case 0:
        RenameMode = ModeAdd;
        SetUpTab0();
        break;
    case 1:
        RenameMode = ModeDelete;
        SetUpTab1();
        break;
    case 2:
        SetUpTab2();
        break;
    case 3:
        RenameMode = ModeAudio;
        SetUpTab3();
        break;
    case 4:
        RenameMode = ModeSwap;
        SetUpTab4();
        break;
    case 5:
        SetUpTab5();
        break;
    case 6:
        SetUpTab6();
        break;
    case 7:
        SetUpTab7();
        break;
    case 8:
        SetUpTab8();
        break;
    case 9:
        SetUpTab9();
        break;
    case 10:
        SetUpTab10();
        break;
    default:
        break;
    }

    // ---- Common tail ---------------------------------------------------------------------------
    CmdReName->setText(QStringLiteral("更名(&R)"));
    if (onTab({8, 9}))
        CmdReName->setEnabled(false);
    else if (FileCount >= 1)
        CmdReName->setEnabled(true);
    if (tab() != 8 && FileCount > 0) CmdRomoveSelectedFiles->setEnabled(true);
    setControlTag(CmdUndo, QStringLiteral("0"));
    // The move buttons serve the number series and the extract tab only.
    if (onTab({5, 10}) && !MSFlexGrid1->textMatrix(1, ColOrgName).isEmpty()) {
        MSFlexGrid1_Click();
    } else {
        CmdUp->setEnabled(false);
        CmdDown->setEnabled(false);
    }
    if (tab() == 10) CmdAddNewFiles->setEnabled(false);
    Label7->setCaption(QStringLiteral("个供批量自动更名！"));
    if (onTab({3, 7, 8}) && !inRenamedState()) CmdAddNewFiles->setEnabled(true);
    // Only the audio tab shows the seventh column (the double-click marker).
    MSFlexGrid1->setCols(tab() == 3 ? 7 : 6);
    if (MSFlexGrid1->textMatrix(1, ColOrgName).isEmpty() && LFilesR->caption().isEmpty())
        MSFlexGrid1->setRows(16);
    if (tab() == 5) CmdAddNewFiles->setEnabled(true);
    if (onTab({3, 9})) CmbFileFilter->setEnabled(false);
    if (onTab({7, 8})) {
        ChSame->setEnabled(true);
        CmbFileFilter->setEnabled(true);
        // Up to eight characters after the leading "*.", so that typing replaces the extension.
        if (QLineEdit* edit = CmbFileFilter->lineEdit()) edit->setSelection(2, 8);
        TabSetup::trySetFocus(CmbFileFilter, IsLoading);
    }
    if (tab() != 3) MSFlexGrid1->setOleDropMode(1);
    ChNew->setEnabled(false);
    setTicked(ChNew, false);
}

void FRename::connectTabHandlers() {
    // Audio tab.
    connect(ChchMP3, &QCheckBox::toggled, this, &FRename::ChchMP3_Click);
    connect(ChchMP3Default, &QCheckBox::toggled, this, &FRename::ChchMP3Default_Click);

    // Swap tab.
    connect(OptExchangeToken, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptExchangeToken_Click();
    });
    connect(TExToken, &QLineEdit::textChanged, this, &FRename::TExToken_Change);
    connect(ChckTokenReserved, &QCheckBox::toggled, this, &FRename::ChckTokenReserved_Click);
    connect(LExStartNo, &CaptionLabel::captionChanged, this, &FRename::LExStartNo_Change);
    connect(TEx1StartNo, &QLineEdit::textChanged, this, &FRename::TEx1StartNo_Change);
    connect(TEx1EndNo, &QLineEdit::textChanged, this, &FRename::TEx1EndNo_Change);
    connect(TEx2StartNo, &QLineEdit::textChanged, this, &FRename::TEx2StartNo_Change);
    connect(TEx2EndNo, &QLineEdit::textChanged, this, &FRename::TEx2EndNo_Change);

    // Word wildcard tab.
    connect(TReplace2, &QLineEdit::textChanged, this, &FRename::TReplace2_Change);
    connect(TReplaceNew2, &QLineEdit::textChanged, this, &FRename::TReplaceNew2_Change);
    connect(ChFtoJ, &QCheckBox::toggled, this, &FRename::ChFtoJ_Click);
    connect(ChFJ, &QCheckBox::toggled, this, &FRename::ChFJ_Click);
    connect(ChJtoF, &QCheckBox::toggled, this, &FRename::ChJtoF_Click);

    // Style and regex tab.
    for (int i = 0; i < int(OptFStyle.size()); ++i)
        connect(OptFStyle[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) OptFStyle_Click(i);
        });
    for (int i = 0; i < int(ChBJ.size()); ++i)
        connect(ChBJ[size_t(i)], &QCheckBox::toggled, this, [this, i] { ChBJ_Click(i); });
    connect(ChHanToPY, &QCheckBox::toggled, this, &FRename::ChHanToPY_Click);
    connect(ChRex, &QCheckBox::toggled, this, &FRename::ChRex_Click);
    connect(TS, &QLineEdit::textChanged, this, &FRename::TS_Change);

    // Name-source tab.
    connect(OptTxt, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OptTxt_Click();
    });
}
