// Marking small subfolders: ticking "删除指定文件夹下大小  <=" renames every immediate subfolder of
// the working folder whose size is at most the TSize megabytes to "可删除_" + its name, so that the
// user can sort and delete them by hand. Nothing is deleted, a link is never followed or marked, a
// subtree that cannot be read fully is not marked, and a folder whose marked name is taken is left
// as it is (the file layer never replaces or merges). Every folder that could not be renamed, a
// taken name included, is counted and the count told before the closing message. The box is
// ticked only while its handler runs.

#include "app/desktopopen.h"
#include "tools/toolspart.h"

#include "filelist/folderlisting.h"
#include "platform/diskname.h"
#include "platform/fileops.h"
#include "platform/paintduringrun.h"
#include "platform/textbox.h"
#include "tools/folderrules.h"
#include "tools/foldersize.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

namespace {
const QString Marker = QStringLiteral("可删除_");
} // namespace

void ToolsPart::ChDelFold_Click() {
    const FileOps::FolderBatch batch; // the run renames name after name in the same folders
    if (inRenamedState() && ticked(ChDelFold)) {
        setTicked(ChDelFold, false);
        services().beep();
        return;
    }
    if (!ticked(ChDelFold)) {
        TSize->setText(QStringLiteral("1"));
        form().setEnabled(true);
        form().unsetCursor();
        return;
    }

    // The delete-by-type switch goes off first (its button is the rename button again).
    setTicked(ChDelAllFiles, false);
    const int answer = services().msgBox(
        QStringLiteral("请单击“浏览...”指定主目录，并指定待删除的文件夹大小，\r\n"
                       "已设置完毕需立即执行请单击“确定”，返回重新设置或者取消请单击“取消”。"),
        vb::OKCancel | vb::Information | vb::DefaultButton2, QStringLiteral("消息"));
    if (answer != vb::OK) {
        setTicked(ChDelFold, false);
        TSize->setText(QStringLiteral("1"));
        CmdBrowse->setFocus();
        return;
    }

    form().setEnabled(false);
    form().setCursor(Qt::WaitCursor);
    const QString folder = LDir->caption();
    const FolderFiles listed = ListSubfolders(folder);
    const SubfolderSizer sizer(folder);
    if (!listed.ok || !sizer.ok()) {
        setTicked(ChDelFold, false); // the closing steps, silently
        return;
    }

    // The list is taken once before any rename, so a marked folder is not visited again.
    const qint64 limit = SizeLimitBytes(SizeValue(TSize->text()));
    const qsizetype count = listed.names.size();
    // The folders that could not be marked, whatever the reason (a taken name too).
    int notMarked = 0;
    PaintDuringRun(true);
    for (qsizetype i = 0; i < count; ++i) {
        ProgressBar1->setValue(int((i + 1) * 100 / count));
        const QString& name = listed.names[i];
        if (sizer.check(name, limit) == FolderSizeCheck::WithinLimit) {
            // The new name is the shown one in UTF-8.
            const int error =
                FileOps::renameInFolder(folder, name, Marker + DiskName::shown(name), FileOps::Entry::Folder);
            if (error != FileOps::NoError) ++notMarked;
        }
        PaintDuringRun();
    }
    form().setEnabled(true);
    form().unsetCursor();

    if (notMarked > 0)
        services().msgBox(QStringLiteral("有%1个文件夹无法打上“可删除_”标记"
                                         "（已有同名文件夹、文件夹已不存在、正在使用或无法写入），已跳过！")
                              .arg(notMarked),
                          vb::OKOnly | vb::Exclamation, QStringLiteral("消息"));

    services().msgBox(QStringLiteral("检测完毕！\r\n已在可删除文件夹前面打上“可删除_”标记，\r\n"
                                     "稍候请排序后人工统一删除。确定后将打开目标文件夹。"),
                      vb::OKOnly | vb::Information, QStringLiteral("消息"));
    OpenOnDesktop(services(), &form(), folder);
    setTicked(ChDelFold, false);
    ProgressBar1->setValue(0);
    TSize->setText(QStringLiteral("1"));
}

void ToolsPart::TSize_KeyPress(int& KeyAscii) {
    if (!SizeKeyAccepted(QChar(char16_t(KeyAscii)), TSize->text())) {
        KeyAscii = 0;
        services().beep();
    }
}

void ToolsPart::TSize_Validate(bool& /*Cancel*/) {
    TSize->setText(NormalizedSizeText(TSize->text()));
}

void ToolsPart::connectSizeBox() {
    // Keys that type a character reach the key filter; arrows, Delete and the like do not.
    TSize->keyPressHook = [this](QKeyEvent* event) {
        const QString typed = event->text();
        if (typed.isEmpty()) return false;
        int key = typed.at(0).unicode();
        TSize_KeyPress(key);
        return key == 0;
    };
    TSize->setPasteAllowed(false);
    connect(TSize, &TextBox::validate, this, [this](bool* cancel) { TSize_Validate(*cancel); });
}
