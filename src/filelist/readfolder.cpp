// Reading the working folder into the grid. The read button's handler is also the program's way of
// reading the folder again: the refresh and the rename run's closing question call it after they
// have left the renamed state, and so does the undo of a whole run.

#include "app/frename.h"
#include "filelist/filelistpart.h"
#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "modes/word_style_regex_pinyin/wordstyleregexpinyinpart.h"

#include "filelist/folderlisting.h"
#include "modes/number_series/numberseries.h"
#include "platform/paintduringrun.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace {

// The grid shows at least this many data or filler rows below its header.
constexpr int MinimumDataRows = 15;
// The highest serial the number tab can give; a longer list makes the tab unavailable.
constexpr int LargestSerial = int(SeriesCeiling);
// The number tab's page in the tab strip.
constexpr int NumberTab = 5;

const QString MessageTitle = QStringLiteral("消息");
const QString NothingFound = QStringLiteral("文件搜索完毕！请检查目录或文件类型的指定是否正确。");
// The walks' closing messages.
const QString WalkLoaded = QStringLiteral("搜索加载完毕！");
const QString WalkNothingFound = QStringLiteral("搜索完毕！请检查目录或文件类型的指定是否正确。");

void deselect(QComboBox* box) {
    if (QLineEdit* edit = box->lineEdit()) edit->deselect();
}

// The tabs on which the filter is fixed while a list is shown and no file may be dropped.
bool isFixedFilterTab(int tab) {
    return tab == 3 || tab == 7 || tab == 8 || tab == 9;
}

} // namespace

void FileListPart::CmdReadFiles_Click() {
    // Refused in the renamed state, while a batch runs, and while the number tab creates text
    // files. A caller that wants the folder read again (refresh, rename, undo of a whole run)
    // leaves the renamed state first.
    if (inRenamedState() || IsBusy || (SSTab1->currentIndex() == NumberTab && ticked(ChTxt))) {
        services().beep();
        return;
    }
    TMod->setEnabled(false);

    if (SSTab1->currentIndex() == 6 && (ticked(ChPlaceTop[2]) || ticked(ChPlaceTop[4])))
        ReadByToolWalk();
    else if (ticked(ChPlaceTop[1]))
        ReadWithSubfolders();
    else
        ReadPlain();
}

// The tab-6 tools: the files without an extension, or the files of the filter's type gathered from
// the folder tree for the search-and-copy tool. The list reset that ticking the tool ran left an
// empty list; the scan fills it.
void FileListPart::ReadByToolWalk() {
    const bool noExtensionTool = ticked(ChPlaceTop[2]);
    form().setEnabled(false);
    WalkMode = 1;
    ScanFolderFiles(LDir->caption());
    services().msgBox(FileCount != 0 ? WalkLoaded : WalkNothingFound, vb::OKOnly | vb::Information,
                      MessageTitle);
    form().setEnabled(true);

    if (noExtensionTool) {
        tools().ExtensionlessScanDone();
    } else if (FileCount != 0) {
        CmdReName->setEnabled(true);
        CmdReadFiles->setEnabled(false);
        // The copy-tool scan does not show its count; the read does, once.
        LFilesR->setCaption(QString::number(FileCount));
    }
    if (ListedFileCount() != 0) CmdRomoveSelectedFiles->setEnabled(true);
}

// "包含子文件夹": the files of the filter's type in the working folder and all its subfolders.
void FileListPart::ReadWithSubfolders() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    form().setEnabled(false);
    FileCount = 0;
    WalkTab = SSTab1->currentIndex();
    WalkMode = 1;
    WalkSubFolders(LDir->caption());
    // The busy pointer goes before the message, so that the box does not look busy.
    QApplication::restoreOverrideCursor();
    services().msgBox(FileCount != 0 ? WalkLoaded : WalkNothingFound, vb::OKOnly | vb::Information,
                      MessageTitle);

    // Count the file rows again from row 1 on. A ".htaccess" row (empty name cell, an extension)
    // holds a file like any other.
    FileListModel& list = MSFlexGrid1->list();
    int count = 0;
    while (count + 1 < list.rows() && list.holdsFile(count + 1))
        ++count;
    FileCount = count;
    LFilesR->setCaption(QString::number(FileCount));

    // Drop the empty rows at the end, down to the grid's 16 rows.
    int last = list.rows() - 1;
    while (last > MinimumDataRows && !list.holdsFile(last))
        --last;
    list.removeGridRows(last + 1, list.rows() - 1 - last);

    if (FileCount > 0) {
        CmdAddNewFiles->setEnabled(true);
        CmdReName->setEnabled(true);
        CmdRomoveSelectedFiles->setEnabled(true);
    }
    setTicked(ChPlaceTop[1], false);
    form().setEnabled(true);
    addDeleteReplace().MSFlexGrid1_SelChange();
    ShowFirstRow();

    const int tab = SSTab1->currentIndex();
    if (tab == 6 && FileCount > 0) {
        const int answer =
            services().msgBox(QStringLiteral("更改文件扩展名可能导致文件无法打开或不可用，请谨慎使用。\r\n"
                                             "请确定要更改吗？"),
                              vb::OKCancel | vb::Exclamation | vb::DefaultButton2, QStringLiteral("提醒"));
        if (answer == vb::OK) {
            TNewExt->setEnabled(true);
            TNewExt->setLocked(false);
            TNewExt->setFocus();
            TNewExt->setSelection(3, 8);
        }
    }
    CmdAssign->setEnabled(tab == 9 && FileCount != 0);
    if (ListedFileCount() != 0) CmdRomoveSelectedFiles->setEnabled(true);
    // This read runs no tab set-up: the style tab's rename command is offered for the new list here.
    if (tab == 8) wordStyleRegexPinyin().OfferRename2ForList();
}

// The plain read: the working folder's files that match the filter, sorted by name ignoring case.
// IsBusy is held from here to the end of the finishing steps (except around the list reset), so
// that the handlers that test it keep out, and the list is written into the grid in one block.
void FileListPart::ReadPlain() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    IsBusy = true;

    // With its option ticked the file-name dump comes first; it may end the read (it then has
    // taken the busy pointer away and cleared IsBusy itself).
    if (!DumpFileNames()) return;

    CmdRefresh->setEnabled(false);
    CmdSnap->setEnabled(false);
    CmdUndo->setEnabled(false);
    ProgressBar1->setValue(0);
    setTicked(UndoAll, false);
    UndoAll->setEnabled(false);
    for (QRadioButton* option : {OptTxt, OptXls, OptDbf, OptAccess})
        option->setEnabled(true);

    SSTab1->setEnabled(false);
    IsBusy = false;
    CmbFileFilter_Change();
    IsBusy = true;
    const int tab = SSTab1->currentIndex();
    if (isFixedFilterTab(tab)) {
        CmbFileFilter->setEnabled(false);
        deselect(CmbFileFilter);
    }

    // List the folder. A folder that no longer exists or cannot be listed lists nothing and the
    // read ends as for an empty folder. Listed files keep their permissions: there are no
    // read-only, hidden or system attributes to clear on this system.
    const QString folder = LDir->caption();
    const QString filter = CmbFileFilter->currentText();
    const QString savedTitle = form().windowTitle();
    setControlTag(&form(), savedTitle);
    FileCount = 0;
    int longestPath = 0;
    const FolderFiles listing = FolderListing::listFiles(folder, filter);
    const int total = int(listing.names.size());

    // While the rows are made, the window caption counts them and the progress bar follows,
    // repainted at most every 50 ms (paint events only: no input reaches a handler meanwhile).
    const auto showProgress = [&](int done) {
        ProgressBar1->setValue(int(qint64(done) * 100 / total));
        form().setWindowTitle(savedTitle + QStringLiteral("  文件数：") + QLatin1Char(' ') +
                              QString::number(done) + QLatin1Char('/') + QString::number(total));
    };
    // Every listed path is the folder's own path with the file name after it.
    const int folderPathLength = int(FullPathOf(folder, QString()).size());
    std::vector<FileEntry> rows;
    rows.reserve(size_t(std::max(total, MinimumDataRows)));
    QElapsedTimer pace;
    pace.start();
    for (int i = 0; i < total; ++i) {
        const QString& name = listing.names[i];
        rows.push_back(FolderListing::listedEntry(folder, name));
        longestPath = std::max(longestPath, folderPathLength + int(name.size()));
        if ((i & 255) == 255 && pace.elapsed() >= FolderListing::ProgressIntervalMs) {
            showProgress(i + 1);
            PaintNowDuringRun();
            pace.restart();
        }
    }
    if (total > 0) showProgress(total);
    FileCount = total;
    // Filler rows up to the grid's 16 rows; a longer list has exactly one row per file.
    if (int(rows.size()) < MinimumDataRows) rows.resize(size_t(MinimumDataRows));
    // The rows come in one block: there is no listing to follow down the view, also when a run's
    // re-read lists the files again.
    MSFlexGrid1->list().resetRows(std::move(rows));

    LFiles->setCaption(QString::number(FileCount));
    LFilesR->setCaption(QString::number(FileCount));
    ProgressBar1->setValue(0);
    form().setWindowTitle(savedTitle);
    ShowFirstRow();
    SSTab1->setEnabled(true);

    FinishPlainRead(longestPath);
}

void FileListPart::FinishPlainRead(int LongestPath) {
    QApplication::restoreOverrideCursor();
    const QString filter = CmbFileFilter->currentText();
    TNewExt->setText(filter);

    // The number tab: the digit width cannot be below what the count needs, and the serials of
    // an ascending series must stay within the ceiling. A list longer than that cannot be numbered.
    UpDownNoBits->setMin(DigitsOf(FileCount) - 1);
    if (FileCount <= LargestSerial) {
        UpDownNoStart->setMax(LargestSerial - FileCount);
        UpDownNoStartLargeChange->setMax(LargestSerial - FileCount);
        // A shorter list makes the tab available again.
        SSTab1->setTabEnabled(NumberTab, true);
    } else {
        // The tab stays the current one when it is: disabling the current page must not switch
        // tabs (that would run the tab set-up in the middle of the read).
        const bool current = SSTab1->currentIndex() == NumberTab;
        {
            const QSignalBlocker quiet(SSTab1);
            SSTab1->setTabEnabled(NumberTab, false);
            if (current) SSTab1->setCurrentIndex(NumberTab);
        }
        ChckDown->setEnabled(false);
    }

    // Length limits from the longest full path.
    SetLengthLimits(LongestPath);

    int tab = SSTab1->currentIndex();
    if (FileCount > 0) {
        CmdRomoveSelectedFiles->setEnabled(true);
        CmdAddNewFiles->setEnabled(true);
        MSFlexGrid1->setOleDropMode(1);
        CmdReName->setFocus(); // has no effect while the button is disabled
        if (tab != 9) CmdReName->setEnabled(true);
    }
    LFiles->setCaption(QString::number(FileCount));
    LFilesR->setCaption(QString::number(FileCount));

    if (LongestPath > 255) {
        // A notice the read tells before its closing message.
        services().msgBox(QStringLiteral("存在文件名长度超过255个字符限制的文件，\r\n"
                                         "在随后使用添加或系列编号更名方式时，\r\n"
                                         "某些过长文件名的超限部分文字将被系统自动截掉或被忽略，特此提醒!"),
                          vb::OKOnly | vb::Information, QStringLiteral("提醒——存在过长文件名！"));
    }

    // The tab set-up again, for the new list. IsBusy is still set, so the list reset inside it
    // leaves the list alone.
    setControlTag(CmdUndo, QStringLiteral("0"));
    ReReading = true;
    TabSyncCall = true;
    window().SSTab1_Click(SSTab1->currentIndex());
    ReReading = false;
    TabSyncCall = false;
    ShowFirstRow();

    tab = SSTab1->currentIndex();
    if (tab == 8) {
        CmdRomoveSelectedFiles->setEnabled(false);
        CmdReName->setEnabled(false);
    }
    if (isFixedFilterTab(tab)) {
        MSFlexGrid1->setOleDropMode(0);
        CmbFileFilter->setEnabled(false);
    }
    if (tab == 9) CmdReName->setEnabled(false);
    if (tab == 10) CmdAddNewFiles->setEnabled(false);

    IsBusy = false;
    if (tab == 3 || tab == 8) addDeleteReplace().MSFlexGrid1_SelChange();

    QString message;
    if (Refreshing)
        message = QStringLiteral("刷新完毕！");
    else
        message = FileCount != 0 ? QStringLiteral("文件加载完毕！") : NothingFound;
    services().msgBox(message, vb::OKOnly | vb::Information, MessageTitle);

    CmdAssign->setEnabled(tab == 9 && FileCount != 0);
    if (ListedFileCount() != 0) CmdRomoveSelectedFiles->setEnabled(true);
    if (tab == 10 && FileCount != 0) {
        CmdReName->setVisible(true);
        CmdReName->setEnabled(true);
        CmdRename2->setVisible(false);
        CmdAddNewFiles->setEnabled(true);
    }
}
