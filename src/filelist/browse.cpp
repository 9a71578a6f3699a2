// Choosing the working folder: the browse command, the folder dialog and the program's own folder
// chooser offered in its place.

#include "app/frename.h"
#include "filelist/filelistpart.h"

#include "app/programvalues.h"
#include "filelist/fdir.h"
#include "filelist/fileentry.h"
#include "platform/envfolders.h"
#include "platform/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A folder path with exactly one trailing separator ("/" stays "/").
QString withTrailingSeparator(const QString& folder) {
    QString path = folder + u'/';
    while (path.contains(QStringLiteral("//")))
        path.replace(QStringLiteral("//"), QStringLiteral("/"));
    return path;
}

} // namespace

QString FileListPart::ChooseFolderDialog(const QString& Prompt, const QString& StartFolder,
                                         bool /*NewStyle*/) {
    // (The platform's folder dialog lists file-system folders only and always lets the user create
    // a folder, so both styles look the same here.)
    const QString start = StartFolder.isEmpty() ? QString() : withTrailingSeparator(StartFolder);
    QString result = services().chooseFolder(Prompt, start);
    if (result.isEmpty()) return QString();
    result = withTrailingSeparator(QDir::cleanPath(result));
    if (!QFileInfo(result).isDir()) result = programValues().DataFolder;
    return result;
}

void FileListPart::CmdBrowse_Click() {
    if (IsBusy || (inRenamedState() && !ticked(ChTxt))) {
        services().beep();
        return;
    }
    const bool textFileState = inTextFileState();

    SSTab1->setEnabled(true);
    if (textFileState) {
        TMod->setEnabled(true);
    } else {
        setControlTag(LDir, LDir->caption());
        TMod->setEnabled(false);
        setControlTag(CmdUndo, QStringLiteral("0"));
        setTicked(UndoAll, false);
        if (!ticked(ChTxt)) {
            TabSyncCall = true;
            window().SSTab1_Click(SSTab1->currentIndex());
            TabSyncCall = false;
        }
        if (QLineEdit* edit = CmbFileFilter->lineEdit()) edit->deselect();
    }

    if (SettingsStore::getSetting(QStringLiteral("DefaultDirAss")) != QStringLiteral("Yes")) {
        const int answer = services().msgBox(
            QStringLiteral("选择“否”后，如果您的系统报告Run-time error 429错误，请用替代方式。\r\n"
                           "是——使用替代方式来指定目录\r\n"
                           "取消——我的系统正常，使用默认方式，以后不再出现本提示"),
            vb::YesNoCancel | vb::Information | vb::DefaultButton2, QStringLiteral("消息"));
        if (answer == vb::Yes) {
            // The program's own chooser; on OK its folder becomes the working folder (through
            // LDir_Change and its guards), Cancel or the close box keep the working folder. The
            // grid is left alone.
            FDir chooser(programValues().DataFolder, QDir::currentPath(), &form());
            const QString chosen =
                services().execDialog(chooser) == QDialog::Accepted ? chooser.chosenFolder() : QString();
            if (!chosen.isEmpty()) LDir->setCaption(chosen);
            return;
        }
        if (answer == vb::Cancel)
            SettingsStore::saveSetting(QStringLiteral("DefaultDirAss"), QStringLiteral("Yes"));
    }

    QString folder;
    for (;;) {
        // The dialog opens at the root of the data folder's file system: the one root "/".
        folder = ChooseFolderDialog(QStringLiteral("请指定输入目录："), QStringLiteral("/"), false);
        if (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);

        if (EnvFolders::isSystemFolder(folder)) {
            if (services().msgBox(QStringLiteral("不允许操作系统目录，请重新指定其他目录！"),
                                  vb::RetryCancel | vb::Exclamation, QStringLiteral("提醒")) == vb::Retry)
                continue;
            return;
        }
        if (textFileState && controlTag(LDir) == folder + QStringLiteral("/新建文本文件")) {
            if (services().msgBox(QStringLiteral("所选目录与当前未刷新的目录存在冲突，请重新指定其他目录！"),
                                  vb::RetryCancel | vb::Exclamation, QStringLiteral("提醒")) == vb::Retry)
                continue;
            return;
        }
        if (folder.contains(u'{')) {
            services().msgBox(QStringLiteral("该目录不可用，请重新指定。"), vb::OKOnly | vb::Critical,
                              QStringLiteral("警告"));
            continue;
        }
        if (folder.isEmpty()) return; // the dialog was cancelled
        break;
    }

    LDir->setCaption(folder); // runs LDir_Change
    if (textFileState) return;

    // The grid for the new folder: every cell empty and white, the header written again, the
    // row count kept.
    MSFlexGrid1->list().clearCells();
    static const QString header[] = {QStringLiteral("原文件名"), QStringLiteral("原扩展名"),
                                     QStringLiteral("现文件名"), QStringLiteral("现扩展名"),
                                     QStringLiteral("文件路径"), QStringLiteral("其他信息")};
    for (int col = 0; col < 6; ++col)
        MSFlexGrid1->setTextMatrix(0, col, header[col]);
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    FileCount = 0;
    LFiles->setCaption(QString());
    LFilesR->setCaption(QString());
    CmdReadFiles->setFocus();
    setPreviewText(PreviewPlaceholder);
    const int tab = SSTab1->currentIndex();
    if (tab == 3 || tab == 7 || tab == 8 || tab == 9) {
        MSFlexGrid1->setOleDropMode(0);
        CmbFileFilter->setEnabled(false);
    }
}
