// The gather tool's run: every listed file (found in the working folder tree) is copied into the
// output folder. A copy never overwrites: when the file's own name is taken there, the copy is
// named name + "_副本" + n + extension with the run's counter n, and a numbered name that is taken
// as well moves on to the next number. A copy cut short leaves no partial file (the
// file-operations layer removes it). A file that cannot be copied for another reason (gone, too
// large, the output folder gone or not writable) is skipped and counted, and the count is told
// before the closing question. Nothing is renamed and the list stays as it is.

#include "app/desktopopen.h"
#include "tools/toolspart.h"

#include "filelist/fileentry.h"
#include "platform/fileops.h"
#include "tools/toolrunprogress.h"

#include <QCheckBox>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>

void ToolsPart::SearchCopyRun() {
    FileCount = ListedFileCount();
    ProcCount = FileCount;

    int n = 1;
    form().setEnabled(false);
    // The caption is "输出文件夹：" and the folder, ending with a separator. Without an absolute folder
    // there is nowhere to copy to (a relative name would land in the program's current folder).
    QString output = Label2[2]->caption().mid(6);
    const bool outputUsable = QDir::isAbsolutePath(output);
    if (!output.endsWith(u'/')) output += u'/';

    bool cancelled = false;
    int notCopied = 0;
    for (int i = 1; i <= ProcCount && !cancelled; ++i) {
        ProgressBar1->setValue(i * 100 / ProcCount);
        const QString name = MSFlexGrid1->textMatrix(i, ColOrgName);
        const QString ext = MSFlexGrid1->textMatrix(i, ColOrgExt).mid(1);
        const QString source =
            FullPathOf(MSFlexGrid1->textMatrix(i, ColPath), MSFlexGrid1->list().onDisk(i, name + ext));

        QString target = output + name + ext;
        bool numbered = false;
        if (!outputUsable) ++notCopied;
        while (outputUsable) {
            const int error = FileOps::copyFile(source, target);
            if (error == FileOps::FileAlreadyExists) {
                // Taken: the numbered name, or the next number when that one is taken too.
                if (numbered) ++n;
                numbered = true;
                target = output + name + QStringLiteral("_副本") + QString::number(n) + ext;
                continue;
            }
            if (error == FileOps::DiskFull) {
                const int answer = services().msgBox(QStringLiteral("磁盘空间已满，请释放或清理空间后重试！"),
                                                     vb::RetryCancel | vb::Information | vb::DefaultButton1,
                                                     QStringLiteral("消息"));
                if (answer == vb::Retry) continue; // the same destination name again
                cancelled = true;
                break;
            }
            // Done, or failed for another reason: counted and told at the end.
            if (error != FileOps::NoError) ++notCopied;
            if (numbered) ++n;
            break;
        }
        if (cancelled) break;
        AdvanceToolRunRow(MSFlexGrid1, i);
    }

    if (!cancelled) {
        form().setEnabled(true);
        if (notCopied > 0)
            services().msgBox(
                QStringLiteral("有%1个文件无法复制（源文件已不存在、文件过大或输出文件夹无法写入），已跳过！")
                    .arg(notCopied),
                vb::OKOnly | vb::Exclamation, QStringLiteral("消息"));
        const int answer =
            services().msgBox(QStringLiteral("处理结束!要打开输出文件件吗？"),
                              vb::YesNo | vb::Information | vb::DefaultButton2, QStringLiteral("消息"));
        if (answer == vb::Yes) OpenOnDesktop(services(), &form(), output);
    }

    form().setEnabled(true);
    setTicked(ChPlaceTop[4], false);
    CmdAddNewFiles->setEnabled(true);
    MSFlexGrid1->setTopRow(1);
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    ProgressBar1->setValue(0);
}
