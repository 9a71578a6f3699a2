// The file-name dump: the names of the working folder's files of the filter's type, written into
// "文件名列表.txt" in that folder before the read lists them.

#include "app/desktopopen.h"
#include "filelist/filelistpart.h"

#include "filelist/folderlisting.h"
#include "platform/fileops.h"
#include "platform/paintduringrun.h"
#include "platform/textcodec.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString DumpFileName = QStringLiteral("文件名列表.txt");

// The hourglass that the read put up.
void removeHourglass() {
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

} // namespace

void FileListPart::ChFileNameDat_Click() {
    if (ticked(ChFileNameDat) && inRenamedState()) {
        setTicked(ChFileNameDat, false);
        services().beep();
    } else if (ticked(ChPlaceTop[1])) {
        // The include-subfolders read never dumps.
        setTicked(ChFileNameDat, false);
        services().beep();
    } else if (ticked(ChFileNameDat)) {
        setTicked(ChchAddEnd, false);
        setTicked(ChPlaceTop[3], false);
    }
}

bool FileListPart::DumpFileNames() {
    if (!ticked(ChFileNameDat)) return true;

    const QString folder = LDir->caption();
    const QString target = FullPathOf(folder, DumpFileName);
    const FolderFiles files = FolderListing::listFiles(folder, CmbFileFilter->currentText());

    // The count of names and a full progress bar while the list is written; the window paints and
    // takes no input meanwhile.
    if (!files.names.isEmpty()) {
        LFiles->setCaption(QString::number(files.names.size()));
        ProgressBar1->setValue(100);
        PaintNowDuringRun();
    }

    // The whole list replaces the file in one step: a failure leaves any earlier list as it was.
    // The names as the list shows them (a name whose bytes are not UTF-8 decoded), in UTF-8.
    QStringList shown;
    shown.reserve(files.names.size());
    for (const QString& name : files.names)
        shown.append(DiskName::shown(name));
    const int error =
        files.ok ? FileOps::rewriteFile(target, TextCodec::encodeLines(shown)) : int(FileOps::PathNotFound);
    if (error != FileOps::NoError) {
        setTicked(ChFileNameDat, false);
        LFiles->setCaption(QString());
        ProgressBar1->setValue(0);
        services().msgBox(QStringLiteral("无法在该目录下保存文件名列表：") + QStringLiteral("\r\n") + target +
                              QStringLiteral("\r\n") + QStringLiteral("请检查该目录是否存在并且可以写入。"),
                          vb::OKOnly | vb::Critical, QStringLiteral("错误"));
        removeHourglass();
        IsBusy = false;
        return false;
    }

    // The list's closing question: "是" and "否" end the read here, "取消" lets it go on.
    const int answer = services().msgBox(
        QStringLiteral("该文件下指定文件类型的文件名全部被提取保存在：") + QStringLiteral("\r\n") +
            FullPathOf(folder, QStringLiteral("文件名列表.txt中")) + QStringLiteral("\r\n") +
            QStringLiteral("要打开该文件夹并查看结果吗？ ") + QStringLiteral("\r\n") +
            QStringLiteral("“取消”则为继续执行“添加”更名操作。"),
        vb::YesNoCancel | vb::Information, QStringLiteral("消息"));

    setTicked(ChFileNameDat, false);
    LFiles->setCaption(QString());
    ProgressBar1->setValue(0);

    if (answer == vb::Yes) {
        OpenOnDesktop(services(), &form(), folder);
        OpenOnDesktop(services(), &form(), target);
        removeHourglass();
        IsBusy = false;
        return false;
    }
    if (answer == vb::No) {
        removeHourglass();
        IsBusy = false;
        if (ListedFileCount() != 0) CmdRomoveSelectedFiles->setEnabled(true);
        return false;
    }
    return true; // Cancel: the read goes on and lists the folder
}
