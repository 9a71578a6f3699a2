// The command that saves the table of old and new names of the last run into the data folder and
// offers to open it. The file is written whole through an atomic replace, so a failed save leaves
// the previous table as it was; the save can then be repeated.

#include "app/desktopopen.h"
#include "listedit/listeditpart.h"
#include "listedit/nametable.h"

#include "app/programvalues.h"
#include "filelist/fileentry.h"
#include "platform/fileops.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>

void ListEditPart::CmdSnap_Click() {
    IsBusy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString title = QStringLiteral("消息");
    NameTableForm form = NameTableForm::FullPath;
    const int answer = services().msgBox(QStringLiteral("是-保存新旧文件名对照及其全路径 \r\n"
                                                        "否-保存新旧文件名对照(不含全路径)\r\n"
                                                        "取消-仅保存新文件名"),
                                         vb::YesNoCancel | vb::Information | vb::DefaultButton1, title);
    if (answer == vb::No) {
        form = NameTableForm::Names;
    } else if (answer == vb::Cancel) {
        const int withExt = services().msgBox(QStringLiteral("要保存扩展名吗？"),
                                              vb::YesNo | vb::Information | vb::DefaultButton2, title);
        form = withExt == vb::Yes ? NameTableForm::NewNamesWithExt : NameTableForm::NewNames;
    }

    const QString folder = programValues().DataFolder;
    const QString path = FullPathOf(folder, NameTableFileName);
    const int error = FileOps::rewriteFile(path, NameTableText(MSFlexGrid1->list(), ProcCount, form));
    QApplication::restoreOverrideCursor();
    if (error != FileOps::NoError) {
        // The previous table is untouched and the button stays, so the save can be repeated.
        services().msgBox(QStringLiteral("新旧文件名对照未能保存到：\r\n") + path +
                              QStringLiteral("\r\n请检查该文件夹是否存在且可写入，然后再次保存。"),
                          vb::OKOnly | vb::Exclamation, QStringLiteral("错误"));
        ProgressBar1->setValue(0);
        IsBusy = false;
        return;
    }
    ProgressBar1->setValue(100);
    if (services().msgBox(QStringLiteral("保存完毕！要打开结果文件夹吗？"),
                          vb::YesNo | vb::Information | vb::DefaultButton1, title) == vb::Yes) {
        OpenOnDesktop(services(), &PartBase::form(), folder);
        OpenOnDesktop(services(), &PartBase::form(), path);
    }
    MSFlexGrid1->setTopRow(1);
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    ProgressBar1->setValue(0);
    CmdSnap->setEnabled(false);
    IsBusy = false;
}
