// The manual correction box TMod: after a kept run the user selects a row, types the wanted name
// and presses Ctrl+Q; the row's file gets that name with its current extension. The rename goes
// through the file-operations layer and never replaces a file of that name.

#include "engine/enginepart.h"

#include "filelist/fileentry.h"
#include "platform/diskname.h"
#include "platform/fileops.h"

namespace {

// The name a row without a file shows, and what an emptied box gets back.
const QString PlaceholderName = QStringLiteral("我的新文件名");

// The held modifiers as the handlers count them: 1 Shift, 2 Ctrl, 4 Alt.
int shiftBits(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

constexpr int CtrlBit = 2;
constexpr int KeyQ = 81;

// Why the correction's rename failed, as the box says it. The file in use, the new name taken and
// the file not found keep the one text that names those three; every other cause is named.
QString correctionFailure(int error, const QString& oldPath, const QString& newFileName) {
    const QString inUseSameNameNotFound = QStringLiteral("文件在使用中或同名或文件未找到，更名失败！");
    switch (error) {
    case FileOps::FileAlreadyExists:
    case FileOps::FileNotFound:
    case FileOps::PathNotFound:
    case FileOps::PermissionDenied: // the file is busy: in use
        return inUseSameNameNotFound;
    case FileOps::BadFileName:
        return newFileName.toUtf8().size() > 255 ? QStringLiteral("文件名过长，更名失败！")
                                                 : QStringLiteral("文件名无效，更名失败！");
    case FileOps::PathFileAccessError:
        // Also what the layer answers when something other than a file now has the row's name:
        // the row's file is not found then.
        return DiskName::isRegularFile(oldPath) ? QStringLiteral("没有权限，更名失败！")
                                                : inUseSameNameNotFound;
    case FileOps::DiskFull:
        return QStringLiteral("磁盘空间已满，更名失败！");
    default:
        return QStringLiteral("文件访问出错，更名失败！");
    }
}

} // namespace

void EnginePart::TMod_DblClick() {
    TMod->selectAll();
}

void EnginePart::TMod_GotFocus() {
    TMod->selectAll();
}

void EnginePart::TMod_Validate(bool& Cancel) {
    const QString text = TMod->text();
    bool forbidden = false;
    for (const QChar c : text)
        forbidden = forbidden || TextBox::isForbiddenNameChar(c);
    Cancel = forbidden || text.isEmpty();
    if (!Cancel) return;

    if (forbidden) {
        services().msgBox(QStringLiteral("含有禁用字符如/\\:*?\"<>|等，请检查更正！"),
                          vb::OKOnly | vb::Critical, QStringLiteral("错误"));
    } else {
        if (MSFlexGrid1->holdsFile(MSFlexGrid1->row()))
            services().msgBox(QStringLiteral("新文件名不能为空"), vb::OKOnly | vb::Critical,
                              QStringLiteral("错误"));
        TMod->setText(PlaceholderName);
    }
    TMod->selectAll();
    TMod->setFocus();
}

void EnginePart::TMod_KeyUp(int KeyCode, int Shift) {
    const int row = MSFlexGrid1->row();
    const bool rowHoldsFile = MSFlexGrid1->holdsFile(row);
    if (!rowHoldsFile) {
        // Releases over a row without a file beep, unless Ctrl is held.
        if (!(Shift & CtrlBit)) services().beep();
        return;
    }
    if (KeyCode != KeyQ || !(Shift & CtrlBit)) return;

    bool cancel = false;
    TMod_Validate(cancel);
    if (cancel) return;

    // The current pair names the file as it lies on disk after the run; the extension stays.
    const QString folder = MSFlexGrid1->textMatrix(row, ColPath);
    const QString ext = MSFlexGrid1->textMatrix(row, ColCurExt).mid(1);
    const QString newName = TMod->text(); // exactly as typed, not trimmed
    const QString current = MSFlexGrid1->list().onDisk(row, MSFlexGrid1->textMatrix(row, ColCurName) + ext);
    const QString oldPath = FullPathOf(folder, current);
    const int error =
        FileOps::renameFile(oldPath, FullPathOf(folder, newName, ext), FileOps::Entry::FileOrLink);
    if (error == FileOps::NoError) {
        services().msgBox(QStringLiteral("异常结果更名纠正成功！"), vb::OKOnly | vb::Information,
                          QStringLiteral("消息"));
        MSFlexGrid1->setTextMatrix(row, ColCurName, newName);
    } else {
        services().msgBox(correctionFailure(error, oldPath, newName + ext), vb::OKOnly | vb::Critical,
                          QStringLiteral("消息"));
    }
}

void EnginePart::connectManualCorrectionHandlers() {
    // The nine characters no file name may hold are refused as they are typed, and Ctrl+V pastes
    // nothing (both with a beep); the context menu's paste is off as well.
    TMod->setKeyFilter(TextBox::FileNameChars);
    TMod->setPasteAllowed(false);
    connect(TMod, &TextBox::gotFocus, this, &EnginePart::TMod_GotFocus);
    connect(TMod, &TextBox::doubleClicked, this, &EnginePart::TMod_DblClick);
    connect(TMod, &TextBox::keyReleased, this,
            [this](int key, Qt::KeyboardModifiers modifiers) { TMod_KeyUp(key, shiftBits(modifiers)); });
    connect(TMod, &TextBox::validate, this, [this](bool* cancel) { TMod_Validate(*cancel); });
}
