// Refreshing the list after a run: leaves the renamed state and, in file mode, reads the working
// folder again so that the list shows the files under their new names.

#include "filelist/filelistpart.h"

#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <vector>

void FileListPart::CmdRefresh_Click() {
    IsBusy = false; // a folder-mode run leaves it set until now
    TMod->setEnabled(false);
    setTicked(ChPlaceTop[3], false);

    // Folder mode: the grid held subfolders; it goes back to the empty file layout.
    const bool folderMode = std::any_of(ChFold.begin(), ChFold.begin() + 5,
                                        [](const QCheckBox* box) { return box && ticked(box); });
    if (folderMode) {
        SSTab1->setEnabled(true);
        ProgressBar1->setValue(0);
        MSFlexGrid1->list().resetRows(std::vector<FileEntry>(15));
        MSFlexGrid1->setTopRow(1);
        static const char16_t* const header[] = {u"原文件名", u"原扩展名", u"现文件名",
                                                 u"现扩展名", u"文件路径", u"其他信息"};
        for (int col = 0; col < 6; ++col)
            MSFlexGrid1->setTextMatrix(0, col, QString::fromUtf16(header[col]));
        for (int i = 0; i < 5; ++i)
            setTicked(ChFold[size_t(i)], false);
        CmdRefresh->setEnabled(false);
        CmdSnap->setEnabled(false);
        // The grid no longer holds the subfolders the count line still counts: the count line
        // is emptied as the list reset empties it.
        LFiles->setCaption(QString());
        LFilesR->setCaption(QString());
        FileCount = 0;
        return;
    }

    FileCount = ListedFileCount();
    const int tab = SSTab1->currentIndex();
    if ((tab <= 6 || tab == 10) && enabledFlag(CmdSnap)) {
        const int answer =
            services().msgBox(QStringLiteral("需要保存更名后的新旧文件名对照吗？"),
                              vb::YesNo | vb::Information | vb::DefaultButton1, QStringLiteral("消息"));
        if (answer == vb::Yes) {
            // The list stays in the renamed state until the table is saved and refresh is
            // pressed again.
            CmdSnap->setFocus();
            return;
        }
    }
    setTicked(ChFtoJ, false);
    setTicked(ChFJ, false);
    CmdSnap->setEnabled(false);
    CmdRefresh->setEnabled(false);

    if (tab == 7) {
        // The Word wildcard tab keeps its list, which from now on stands for the files as renamed
        // (as when the run's closing question is answered Yes): left naming the files as they were
        // before the run, the next preview and run would fail on every row. The renamed state is
        // over, so nothing is left to undo.
        wordStyleRegexPinyin().TakeOverWildcardNames();
        CmdUndo->setEnabled(false);
        setTicked(UndoAll, false);
        UndoAll->setEnabled(false);
        SSTab1->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{CmdReadFiles, CmdAddNewFiles,
                                                          CmdRomoveSelectedFiles, CmdFileExt, CmdBrowse})
            w->setEnabled(true);
        CmdRefresh->setEnabled(false);
        CmdSnap->setEnabled(false);
        CmdReName->setEnabled(true);
        return;
    }

    SSTab1->setEnabled(true);
    // After an extension run the list is read again under the new extension.
    CmbFileFilter->setEditText(TNewExt->text());
    CmdUndo->setEnabled(false);
    setTicked(UndoAll, false);
    UndoAll->setEnabled(false);
    Refreshing = true;
    MSFlexGrid1->setTopRow(1);
    CmdReadFiles_Click();
    Refreshing = false;
    CmdRefresh->setEnabled(false);
    Frame4->setEnabled(true);
}
