// The extension-less files run: every listed file without an extension gets the extension of the
// new-extension box (TNewExt holds "*." and the extension). The rename never replaces a file: with
// README.txt beside README, README keeps its name and its row says "更名失败".

#include "tools/toolspart.h"

#include "filelist/fileentry.h"
#include "platform/fileops.h"
#include "tools/toolrunprogress.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>

void ToolsPart::ExtensionlessRun() {
    const FileOps::FolderBatch batch; // the run renames name after name in the same folders
    form().setEnabled(false);
    FileCount = ListedFileCount();
    ProcCount = FileCount;

    const QString newExt = TNewExt->text();
    // "*." and at least one character; anything else would leave the name as it is.
    const bool extUsable = newExt.startsWith(QStringLiteral("*.")) && newExt.size() > 2;
    for (int i = 1; i <= ProcCount; ++i) {
        ProgressBar1->setValue(i * 100 / ProcCount);
        // Only a row without an extension is one of this tool's files; the old path of any other
        // row would name a different file.
        int error = FileOps::FileNotFound;
        if (extUsable && MSFlexGrid1->textMatrix(i, ColOrgExt).isEmpty()) {
            // The new name is the name as shown with the extension, in UTF-8.
            const QString folder = MSFlexGrid1->textMatrix(i, ColPath);
            const QString name = MSFlexGrid1->textMatrix(i, ColOrgName);
            error = FileOps::renameFile(FullPathOf(folder, MSFlexGrid1->list().onDisk(i, name)),
                                        FullPathOf(folder, name, newExt.mid(1)), FileOps::Entry::FileOrLink);
        }
        if (error != FileOps::NoError) {
            MSFlexGrid1->setTextMatrix(i, ColInfo, QStringLiteral("更名失败"));
        } else {
            MSFlexGrid1->setTextMatrix(i, ColOrgExt, newExt);
            MSFlexGrid1->setTextMatrix(i, ColCurExt, newExt);
        }
        AdvanceToolRunRow(MSFlexGrid1, i);
    }

    form().setEnabled(true);
    services().msgBox(QStringLiteral("处理结束"), vb::OKOnly | vb::Information, QStringLiteral("消息"));
    setTicked(ChPlaceTop[2], false);
    CmdAddNewFiles->setEnabled(true);
    MSFlexGrid1->setTopRow(1);
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
}
