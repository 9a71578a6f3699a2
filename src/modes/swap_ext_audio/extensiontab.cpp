// The extension tab's new-extension box: its sample of the first listed file, its typing rules by
// the length of its text, and its checks when the focus leaves it. The box holds "*." and the
// extension, the form the filter box uses.

#include "modes/add_delete_replace/adddeletereplacepart.h"
#include "modes/swap_ext_audio/swapextaudiopart.h"

#include "filelist/fileentry.h"
#include "modes/swap_ext_audio/extensionrule.h"

#include <algorithm>

namespace {

constexpr int Backspace = 8;
// "*." and at most 10 characters.
constexpr int ExtensionBoxMax = 12;

} // namespace

void SwapExtAudioPart::TNewExt_Change() {
    if (IsLoading) return;
    const QString first = MSFlexGrid1->textMatrix(1, ColOrgName);
    const QString ext = TNewExt->text();
    // The sample is the first name with the new extension.
    setPreviewText(!first.isEmpty() && !ext.isEmpty() ? ComputeExtensionName(first, ext).fileName
                                                      : PreviewPlaceholder);
    addDeleteReplace().MSFlexGrid1_SelChange();
}

void SwapExtAudioPart::TNewExt_GotFocus() {
    TNewExt->selectAll();
}

void SwapExtAudioPart::TNewExt_KeyDown(int& KeyCode, int Shift) {
    // Nothing is pasted with Ctrl+V: the box is locked for that key; any other key unlocks it.
    const bool paste = KeyCode == Qt::Key_V && (Shift & 2);
    TNewExt->setLocked(paste);
    if (paste) services().beep();
}

void SwapExtAudioPart::TNewExt_KeyPress(int& KeyAscii) {
    // Decided by the length before the key, wherever the caret stands: the first two characters
    // are always "*" and ".", the extension takes no punctuation, and it ends at 10 characters.
    const qsizetype length = TNewExt->text().size();
    if (length == 0) {
        KeyAscii = u'*';
    } else if (length == 1) {
        KeyAscii = u'.';
    } else if (length < ExtensionBoxMax) {
        if (KeyAscii != Backspace && TextBox::refuses(TextBox::ExtensionChars, QChar(char16_t(KeyAscii)))) {
            KeyAscii = 0;
            services().beep();
        }
    } else if (KeyAscii != Backspace) {
        KeyAscii = 0;
        services().beep();
    }
}

void SwapExtAudioPart::TNewExt_Validate(bool& Cancel) {
    // Each check sees the text as the checks before it left it; every failing one reports.
    const auto refuse = [this, &Cancel](const QString& message) {
        services().msgBox(message, vb::OKOnly | vb::Critical, QStringLiteral("错误"));
        Cancel = true;
    };
    if (TNewExt->text().size() <= 2) {
        refuse(QStringLiteral("错误：文件类型过滤标识字符长度少于3个！重新检查输入！"));
        TNewExt->setText(QStringLiteral("*."));
    }
    if (TNewExt->text().size() > 2 && !TNewExt->text().startsWith(QStringLiteral("*."))) {
        refuse(QStringLiteral("错误：文件类型过滤标识必须以 “*.”开头！重新检查输入！"));
        TNewExt->setText(QStringLiteral("*."));
    }
    if (TNewExt->text().size() > ExtensionBoxMax)
        refuse(QStringLiteral("错误：文件类型过滤标识太长，超出10个字符限制！重新检查输入！"));
    const QString extension = TNewExt->text().mid(2);
    if (extension.contains(u'.') || extension.contains(u'*'))
        refuse(QStringLiteral("错误：文件类型过滤标识从第3个字符起，不允许出现“.”或“*”！重新检查输入！"));
    if (Cancel) TNewExt->setSelection(2, std::max(0, int(TNewExt->text().size()) - 2));
}
