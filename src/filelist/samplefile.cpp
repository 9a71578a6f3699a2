// Picking a sample file: its folder becomes the working folder and its extension the filter; the
// list is emptied and the read button takes the focus, the next step being to read that folder.

#include "app/frename.h"
#include "filelist/filelistpart.h"

#include "app/programvalues.h"
#include "filelist/addfiles.h"
#include "filelist/fileentry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// An extension is taken when its "." lies among the path's last 12 characters (at most 11
// characters after it) and inside the file name; an empty one is none.
QString sampleExtension(const QString& path) {
    const QString fileName = AddFiles::fileNameOf(path);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0) return QString();
    const qsizetype extensionLength = fileName.size() - dot - 1;
    if (extensionLength > 11) return QString();
    return fileName.mid(dot + 1);
}

void deselectFilter(QComboBox* box) {
    if (QLineEdit* edit = box->lineEdit()) edit->deselect();
}

} // namespace

void FileListPart::CmdFileExt_Click() {
    const int tab = SSTab1->currentIndex();
    if (inRenamedState() || IsBusy || (tab == 5 && ticked(ChTxt))) {
        services().beep();
        return;
    }
    TMod->setEnabled(false);
    SSTab1->setEnabled(true);
    setControlTag(CmdUndo, QStringLiteral("0"));
    setTicked(UndoAll, false);

    FileDialogRequest request;
    request.title = QStringLiteral("选择文件类型");
    if (tab == 3)
        request.filter = AddFiles::AudioDialogFilter;
    else if (tab == 10)
        request.filter = AddFiles::TextDialogFilter;
    else
        request.filter = QStringLiteral("所有文件(*.*)|*.*");

    TabSyncCall = true;
    window().SSTab1_Click(tab);
    TabSyncCall = false;
    deselectFilter(CmbFileFilter);

    QString chosen;
    for (;;) {
        const QStringList answer = services().openFileNames(request);
        chosen = answer.isEmpty() ? QString() : answer.first();
        if (chosen.isEmpty()) break;
        if (!AddFiles::isSystemFolderForSample(AddFiles::folderOf(chosen), programValues().WinDir)) break;
        const int again =
            services().msgBox(QStringLiteral("不允许操作系统目录，请重新指定其他目录中的同类文件！"),
                              vb::RetryCancel | vb::Exclamation, QStringLiteral("提醒"));
        if (again != vb::Retry) return;
    }

    if (!chosen.isEmpty()) {
        LDir->setCaption(AddFiles::folderOf(chosen));
        const QString extension = sampleExtension(chosen);
        if (extension.isEmpty()) {
            services().msgBox(QStringLiteral("文件名异常导致获取文件类型失败！\r\n请换名重新指定。"),
                              vb::Critical, QStringLiteral("出错了——文件名异常！"));
            return;
        }
        CmbFileFilter->setEditText(QStringLiteral("*.") + extension);

        // The list emptied by this handler too: the header and 15 blank rows, no count.
        FileCount = 0;
        EmptyListToHeader();
        LFiles->setCaption(QString());
        LFilesR->setCaption(QString());
        CmdReadFiles->setFocus();
        CmdRomoveSelectedFiles->setEnabled(false);
    }

    setPreviewText(PreviewPlaceholder);
    const int shown = SSTab1->currentIndex();
    if (shown == 3 || shown == 7 || shown == 8 || shown == 9) {
        MSFlexGrid1->setOleDropMode(0);
        CmbFileFilter->setEnabled(false);
    }
    if (!enabledFlag(CmbFileFilter)) deselectFilter(CmbFileFilter);
    IsBusy = false;
}
