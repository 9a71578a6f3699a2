// Tab switching: choosing a tab of SSTab1 chooses the rename mode. SSTab1_Click switches off the
// tools and special modes of every tab, empties the list unless a list handler is refilling it,
// sets RenameMode, runs the set-up of the tab now shown and then sets the buttons and grid
// properties that depend on the tab.

#include "app/frename.h"

#include "app/tabsetuphelpers.h"
#include "filelist/fileentry.h"
#include "filelist/filelistpart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "modes/number_series/numberseriespart.h"
#include "modes/swap_ext_audio/swapextaudiopart.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"
#include "sources/sourcespart.h"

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
    fileList().CmbFileFilter_Change();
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
        addDeleteReplace().SetUpTab0();
        break;
    case 1:
        RenameMode = ModeDelete;
        addDeleteReplace().SetUpTab1();
        break;
    case 2:
        addDeleteReplace().SetUpTab2();
        break;
    case 3:
        RenameMode = ModeAudio;
        swapExtAudio().SetUpTab3();
        break;
    case 4:
        RenameMode = ModeSwap;
        swapExtAudio().SetUpTab4();
        break;
    case 5:
        numberSeries().SetUpTab5();
        break;
    case 6:
        swapExtAudio().SetUpTab6();
        break;
    case 7:
        wordStyleRegexPinyin().SetUpTab7();
        break;
    case 8:
        wordStyleRegexPinyin().SetUpTab8();
        break;
    case 9:
        sources().SetUpTab9();
        break;
    case 10:
        sources().SetUpTab10();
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
        fileList().MSFlexGrid1_Click();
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
