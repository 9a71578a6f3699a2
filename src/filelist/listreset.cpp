// The file-type filter box and the list reset. Every change of the filter text resets the list;
// several subsystems also call the reset directly to empty the list.

#include "filelist/filelistpart.h"

#include "filelist/fileentry.h"
#include "platform/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The filter box's hint on the hint line.
const QString FilterHint = QStringLiteral(
    "下拉列表选择文件类型，如手工输入文件类型，须符合扩展名规则，否则出错，禁止</\":?\\|>*等字符。");

// The longest text the key filter lets a person type: "*." and ten more characters.
constexpr int FilterMaxTyped = 12;

// Selects the extension part of the box's text ("jpg" of "*.jpg"), the way typing replaces it.
void selectExtension(QComboBox* box) {
    if (QLineEdit* edit = box->lineEdit()) edit->setSelection(2, FilterMaxTyped);
}

// The caret after "*." with nothing selected.
void caretAfterPrefix(QComboBox* box) {
    if (QLineEdit* edit = box->lineEdit()) {
        edit->deselect();
        edit->setCursorPosition(2);
    }
}

} // namespace

void FileListPart::CmbFileFilter_Change() {
    if (IsLoading || IsBusy) return;
    const QString f = CmbFileFilter->currentText();

    TMod->setEnabled(false);
    // (The directory lister has no state of its own here: the read lists LDir with this filter.)
    ChDelAllFiles->setText(QStringLiteral("从列表和硬盘中删除所有对应的") + f + QStringLiteral("文件"));

    if (MSFlexGrid1->holdsFile(1) || !FilterResetDone) {
        // Header row and fifteen filler rows.
        EmptyListToHeader();

        // Disabling the refresh button ends the renamed state.
        CmdRefresh->setEnabled(false);
        CmdSnap->setEnabled(false);

        // The folder-mode box of the current tab.
        const int tab = SSTab1->currentIndex();
        const int folderBox = tab == 0 ? 0 : tab == 1 ? 1 : tab == 2 ? 2 : tab == 4 ? 3 : 4;
        setTicked(ChFold[size_t(folderBox)], false);

        LFiles->setCaption(QString());
        LFilesR->setCaption(QString());
        ProgressBar1->setValue(0);

        for (QWidget* w : {static_cast<QWidget*>(CmdAssign), static_cast<QWidget*>(CmdInPut),
                           static_cast<QWidget*>(CmdRecover), static_cast<QWidget*>(CmdUp),
                           static_cast<QWidget*>(CmdDown)})
            w->setEnabled(false);
        for (QWidget* w : {OptTxt, OptXls, OptDbf, OptAccess})
            w->setEnabled(true);
        LFSource->setCaption(QStringLiteral("未指定，切记须指定文件名来源"));

        setControlTag(CmdUndo, QStringLiteral("0"));
        FileCount = 0;
        FilterResetDone = true;
        CmdUndo->setEnabled(false);
        setTicked(UndoAll, false);
        UndoAll->setEnabled(false);

        Frame4->setEnabled(true);
        SSTab1->setEnabled(true);

        // The reset's own texts: one dash and no full stop.
        ShowHint(QStringLiteral("QuilloraV1.0—操作提示"));
        setPreviewText(QStringLiteral("此处显示文件列表中第一个文件名的更名样式预览"));
    }

    TNewExt->setText(f);
    Label3->setCaption(QStringLiteral("注意：该目录下有") + f + QStringLiteral("类文件共："));
    Label7->setCaption(QStringLiteral("个供批量自动更名！"));

    const QString typingMark = controlTag(CmbFileFilter);
    if ((typingMark == QStringLiteral("0") || typingMark.isEmpty()) && f.contains(QStringLiteral("*.")))
        selectExtension(CmbFileFilter);

    if (SSTab1->currentIndex() == 3) {
        CmbFileFilter->setEnabled(false);
        if (QLineEdit* edit = CmbFileFilter->lineEdit()) edit->deselect();
    }
}

void FileListPart::CmbFileFilter_Click() {
    if (IsBusy) {
        services().beep();
        return;
    }
    ShowHint(FilterHint);
    CmbFileFilter_Change();
}

void FileListPart::CmbFileFilter_GotFocus() {
    FilterResetDone = false;
    ShowHint(FilterHint);
    if (CmbFileFilter->currentText().contains(QStringLiteral("*."))) selectExtension(CmbFileFilter);
}

void FileListPart::CmbFileFilter_KeyDown(int KeyCode, int Shift) {
    // Nothing is pasted into the filter: Ctrl+V (and the other paste key, Shift+Insert) lock the
    // box for this key; any other key unlocks it.
    const bool paste = (KeyCode == Qt::Key_V && (Shift & 2)) || (KeyCode == Qt::Key_Insert && Shift == 1);
    if (QLineEdit* edit = CmbFileFilter->lineEdit()) edit->setReadOnly(paste);
    if (paste) services().beep();
}

void FileListPart::CmbFileFilter_KeyPress(int& KeyAscii) {
    static const QString refused = QStringLiteral("~`!@#$%^&()-+={ }[]|\\:;'\"<>?,/.");
    constexpr int Backspace = 8;
    const int length = int(CmbFileFilter->currentText().size());

    if (length == 0) {
        KeyAscii = u'*';
    } else if (length == 1) {
        KeyAscii = u'.';
    } else if (length < FilterMaxTyped) {
        const QChar c{char16_t(KeyAscii)};
        if (KeyAscii != Backspace && (refused.contains(c) || (c == u'*' && length >= 3))) {
            KeyAscii = 0;
            services().beep();
        }
    } else if (KeyAscii != Backspace) {
        KeyAscii = 0;
        services().beep();
    } else if (const QLineEdit* edit = CmbFileFilter->lineEdit();
               edit && edit->selectedText().size() == length) {
        KeyAscii = u'*';
    }

    ShowHint(FilterHint);
    setControlTag(CmbFileFilter, QStringLiteral("1"));
}

void FileListPart::CmbFileFilter_Validate(bool& Cancel) {
    const QString f = CmbFileFilter->currentText();
    QString message;
    bool resetText = true;
    bool selectRest = true;
    if (f.isEmpty()) {
        message = QStringLiteral("错误：文件类型过滤标识不能为空！重新检查输入！");
        selectRest = false;
    } else if (f.size() < 3) {
        message = QStringLiteral("错误：文件类型过滤标识字符长度少于3个！重新检查输入！");
        selectRest = false;
    } else if (!f.startsWith(QStringLiteral("*."))) {
        message = QStringLiteral("错误：文件类型过滤标识必须以 “*.”开头！重新检查输入！");
    } else if (f.size() > FilterMaxTyped) {
        message = QStringLiteral("错误：文件类型过滤标识太长，超出10个字符限制！重新检查输入！");
    } else if (f.indexOf(u'.', 2) >= 0 || f.indexOf(u'*', 3) >= 0) {
        message = QStringLiteral("错误：文件类型过滤标识从第3个字符起，不允许出现“.”或“*”！重新检查输入！");
        resetText = false;
    } else {
        return;
    }

    Cancel = true;
    services().msgBox(message, vb::OKOnly | vb::Critical, QStringLiteral("错误——非法文件类型"));
    if (resetText) CmbFileFilter->setEditText(QStringLiteral("*.")); // runs the list reset
    CmbFileFilter->setFocus(Qt::OtherFocusReason);
    if (selectRest)
        selectExtension(CmbFileFilter);
    else
        caretAfterPrefix(CmbFileFilter);
}

void FileListPart::CmbFileFilter_LostFocus() {
    FilterResetDone = false;
    bool cancel = false; // a failing check reports and takes the focus back; nothing to cancel here
    CmbFileFilter_Validate(cancel);
    setControlTag(CmbFileFilter, QStringLiteral("0"));
    caretAfterPrefix(CmbFileFilter);
}

void FileListPart::CmdDefault_Click() {
    const QString f = CmbFileFilter->currentText();
    SettingsStore::saveSetting(QStringLiteral("FileTypeDefault"), f);
    services().msgBox(QStringLiteral("已成功将") + f + QStringLiteral("设为默认文件类型！"),
                      vb::OKOnly | vb::Information, QStringLiteral("QuilloraV1.0——默认类型"));
    CmdReadFiles->setFocus();
}

// The grid back to its header and fifteen blank rows, row 1 selected across all columns.
void FileListPart::EmptyListToHeader() {
    MSFlexGrid1->setRows(1);
    MSFlexGrid1->setRows(16);
    MSFlexGrid1->setTextMatrix(0, ColOrgName, QStringLiteral("原文件名"));
    MSFlexGrid1->setTextMatrix(0, ColOrgExt, QStringLiteral("原扩展名"));
    MSFlexGrid1->setTextMatrix(0, ColPath, QStringLiteral("文件路径"));
    MSFlexGrid1->setTextMatrix(0, ColInfo, QStringLiteral("其他信息"));
    ShowFirstRow();
}

void FileListPart::ShowFirstRow() {
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setColSel(MSFlexGrid1->cols() - 1);
    MSFlexGrid1->setTopRow(1);
}
