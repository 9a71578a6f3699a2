// The numbered text files of the number tab: with ChTxt ticked the rename button creates the
// files base text + number + ".txt" in the folder "新建文本文件" below the working folder. Each
// file is created new; a name already taken is left exactly as it is and its number passed over.

#include "app/desktopopen.h"
#include "modes/number_series/numberseriespart.h"

#include "modes/number_series/numberseries.h"
#include "platform/fileops.h"
#include "platform/numbertext.h"
#include "platform/paintduringrun.h"
#include "platform/textcodec.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

void NumberSeriesPart::CreateNumberedTextFiles() {
    const bool renamedState = inRenamedState();
    const QString folder = LDir->caption() + QStringLiteral("/新建文本文件");
    QString reason;
    // A folder or file that cannot be made or written stops the creation.
    const auto stop = [&](const QString& path) {
        services().msgBox(QStringLiteral("无法创建：") + path + QStringLiteral("\r\n") + reason,
                          vb::OKOnly | vb::Critical, QStringLiteral("错误"));
        RestoreAfterTextFiles(renamedState);
    };
    if (FileOps::makeFolders(folder, &reason) != FileOps::NoError) {
        stop(folder);
        return;
    }

    const int content =
        services().msgBox(QStringLiteral("是——将文件名作为新建txt文件的内容\r\n"
                                         "否——输入固定的内容作为新建txt的内容\r\n"
                                         "取消——新建空白txt文档"),
                          vb::YesNoCancel | vb::Information | vb::DefaultButton3, QStringLiteral("消息"));
    QByteArray fixedContents;
    if (content == vb::No)
        fixedContents = TextCodec::encodeLines(
            {services().inputBox(QStringLiteral("请指定作为每一个新建txt文档固定内容的信息："),
                                 QStringLiteral("消息"), QStringLiteral("每一份新建文本文件的内容"))});

    // The count box as its own check leaves it, without the question.
    TxtNo->setText(CorrectedTextFileCount(TxtNo->text()));
    const int count = ReadLeadingInt(TxtNo->text());
    const QString base = TNewFile->text();
    const QString noBits = TNoBits->text();
    const int width = noBits == QStringLiteral("0") ? 0 : int(std::lround(ReadLeadingNumber(noBits)));

    int taken = 0;
    PaintDuringRun(true);
    for (int n = 1; n <= count; ++n) {
        const int percent = int(qint64(n) * 100 / count);
        if (ProgressBar1->value() != percent) ProgressBar1->setValue(percent);
        const QString name = base + NumberText(n, width);
        const QString path = folder + u'/' + name + QStringLiteral(".txt");
        // A name that is no single file name (a separator pasted into the base) is never made
        // into a path below another folder.
        if (!FileOps::isLegalFileName(name + QStringLiteral(".txt"))) {
            reason = QStringLiteral("文件名不合法");
            stop(path);
            return;
        }
        const QByteArray contents = content == vb::Yes ? TextCodec::encodeLines({name})
                                                       : (content == vb::No ? fixedContents : QByteArray());
        const int error = FileOps::createNewFile(path, contents, &reason);
        if (error == FileOps::FileAlreadyExists) {
            ++taken;
            continue;
        }
        if (error != FileOps::NoError) {
            stop(path);
            return;
        }
        PaintDuringRun();
    }

    QString closing = QStringLiteral("批量新建文本文件操作完毕！\r\n");
    if (taken > 0)
        closing += QStringLiteral("其中 %1个文件名已被占用，原有文件保持不变，未新建。\r\n").arg(taken);
    closing += QStringLiteral("要打开结果文件夹吗？");
    if (services().msgBox(closing, vb::OKCancel | vb::Information | vb::DefaultButton1,
                          QStringLiteral("消息")) == vb::OK)
        OpenOnDesktop(services(), &form(), folder);
    ProgressBar1->setValue(0);

    // The tab back to its starting values; each write runs its box's handler.
    TNoBits->setText(QStringLiteral("0"));
    TSeries->setText(QStringLiteral("1"));
    for (UpDown* spinner : {UpDownNoBits, UpDownNoStart, UpDownNoStartLargeChange})
        spinner->setValue(0);
    LStep->setCaption(QStringLiteral("1"));
    setTicked(ChckBegin, false);
    setTicked(ChckDown, false);
    if (ticked(ChTxt)) RestoreAfterTextFiles(renamedState);
}

void NumberSeriesPart::RestoreAfterTextFiles(bool RenamedState) {
    if (!RenamedState) {
        // Outside the renamed state there is nothing to refresh or undo.
        SSTab1->setEnabled(true);
        CmdRefresh->setEnabled(false);
        CmdSnap->setEnabled(false);
        CmdUndo->setEnabled(false);
        UndoAll->setEnabled(false);
        setTicked(UndoAll, false);
    }
    form().unsetCursor();
    IsBusy = false;
    CmdReName->setEnabled(true);
    form().setEnabled(true);
}

void NumberSeriesPart::TxtNo_Validate() {
    TxtNo->setText(CorrectedTextFileCount(TxtNo->text()));
    if (ReadLeadingNumber(TxtNo->text()) > 500 &&
        services().msgBox(QStringLiteral("需要产生这么多文本文档？"),
                          vb::OKCancel | vb::Information | vb::DefaultButton2,
                          QStringLiteral("消息")) == vb::Cancel)
        TxtNo->setText(QStringLiteral("100"));
}
