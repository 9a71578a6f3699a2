#include "platform/services.h"

namespace {

// Counts a box as open for as long as it lives.
class OpenBox {
public:
    explicit OpenBox(int& count) : m_count(count) { ++m_count; }
    ~OpenBox() { --m_count; }
    Q_DISABLE_COPY_MOVE(OpenBox)

private:
    int& m_count;
};

} // namespace

int Services::msgBox(const QString& prompt, int style, const QString& title) {
    const OpenBox open(m_openBoxes);
    return askMsgBox(prompt, style, title);
}

QString Services::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const OpenBox open(m_openBoxes);
    return askInputBox(prompt, title, defaultText);
}

QStringList Services::openFileNames(const FileDialogRequest& request) {
    const OpenBox open(m_openBoxes);
    return askOpenFileNames(request);
}

QString Services::chooseFolder(const QString& title, const QString& startFolder) {
    const OpenBox open(m_openBoxes);
    return askFolder(title, startFolder);
}

int Services::execDialog(QDialog& dialog) {
    const OpenBox open(m_openBoxes);
    return askDialog(dialog);
}
