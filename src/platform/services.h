#pragma once
// Everything that waits for a person or reaches outside the process goes through this interface.
// The window gets one at construction: the real one (QtServices) shows Qt dialogs, the test double
// (tests/support/fakeservices.h) answers from a script and records what was asked.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

#include <functional>

class QDialog;
class QObject;
class QWidget;

namespace vb {
// Buttons, icons and default button of a message box, combined with |, as the handlers name them.
enum MsgStyle : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton1 = 0,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};
// The button a message box was closed with.
enum MsgResult : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The buttons of a style, left to right, as MsgResult values.
struct MsgButtons {
    int count = 1;
    int result[3] = {OK, 0, 0};
};
constexpr MsgButtons buttonsOf(int style) {
    switch (style & 7) {
    case OKCancel:
        return {2, {OK, Cancel, 0}};
    case AbortRetryIgnore:
        return {3, {Abort, Retry, Ignore}};
    case YesNoCancel:
        return {3, {Yes, No, Cancel}};
    case YesNo:
        return {2, {Yes, No, 0}};
    case RetryCancel:
        return {2, {Retry, Cancel, 0}};
    default:
        return {1, {OK, 0, 0}};
    }
}
// The button Enter presses: DefaultButton2/3 name the second/third button; a number past the last
// button falls back to the first.
constexpr int defaultResult(int style) {
    const MsgButtons b = buttonsOf(style);
    const int index = (style >> 8) & 3;
    return index < b.count ? b.result[index] : b.result[0];
}
// The button that closing the box counts as: Cancel where there is one, else the last button.
constexpr int closeResult(int style) {
    const MsgButtons b = buttonsOf(style);
    for (int i = 0; i < b.count; ++i)
        if (b.result[i] == Cancel) return Cancel;
    return b.result[b.count - 1];
}
} // namespace vb

// One request for the shared file-open dialog.
struct FileDialogRequest {
    QString title;
    QString filter;      // "描述|模式|描述|模式" pairs, patterns separated by ';'
    int filterIndex = 1; // 1-based, as the dialog counts
    QString startFolder;
    QString fileName;
    bool multiSelect = false;
    // When set, receives the 1-based filter entry the dialog was left on (untouched when cancelled).
    int* chosenFilterIndex = nullptr;
};

// Who owns what is asked: while one of the program's own dialogs is shown through execDialog, every
// message box, input box and file or folder dialog asked for is owned by that dialog (or by a box
// still open above it), so that it stands above it; otherwise by the main window, which makes
// itself known through setMainWindow as it is built, before it can ask anything.
//
// The boxes (message and input boxes, the file-open dialog, the folder picker and the program's own
// dialogs) are asked through the non-virtual calls below, which count the boxes open at the moment:
// whatever the event loop delivers while a box waits for its answer can tell (openBoxes), whoever
// asked the box. Each implementation shows or answers a box in the matching ask… function.
class Services {
public:
    Services() = default;
    virtual ~Services() = default;
    Q_DISABLE_COPY_MOVE(Services)

    // The main window, from its construction on: it owns what is asked while none of the program's
    // dialogs is shown. The test double has no windows to stack and ignores it.
    virtual void setMainWindow(QWidget* window) { (void)window; }

    // A message box; returns the vb::MsgResult of the button pressed (closing the box counts as
    // Cancel where there is one, else as the only or the last button).
    int msgBox(const QString& prompt, int style, const QString& title);
    // An input box; an empty text when cancelled.
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText);
    // The file-open dialog; the chosen full paths, empty when cancelled.
    QStringList openFileNames(const FileDialogRequest& request);
    // A folder picker; the chosen folder, empty when cancelled.
    QString chooseFolder(const QString& title, const QString& startFolder);
    // Shows one of the program's own dialogs modally; returns its result (QDialog::Accepted,
    // QDialog::Rejected, or the code it was closed with through done()). Every dialog of the
    // program is shown through this call: it is an open box until it is closed.
    int execDialog(QDialog& dialog);
    // How many of the boxes above are open now: asked and not yet answered. More than one while a
    // box is asked over another that still waits (from a timer, or a check on a focus change), or
    // over one of the program's dialogs.
    int openBoxes() const { return m_openBoxes; }

    virtual void beep() = 0;
    // Opens a URL (a file URL for files and folders) on the desktop and returns at once: the opener
    // runs on its own. When nothing opened the URL (no opener could be started, or the opener
    // ended reporting a failure), `failed` runs later from the event loop, never within this call,
    // and not at all once `context` is gone. The opener's process is reaped when it ends.
    virtual void openUrl(const QUrl& url, QObject* context, std::function<void()> failed) = 0;
    virtual QDateTime now() = 0;
    // A random number in [0, 1), like the runtime's Rnd.
    virtual double rnd() = 0;
    // Starts a program without a shell; false when it could not be started.
    virtual bool startProcess(const QString& program, const QStringList& arguments) = 0;

protected:
    // The boxes themselves, as msgBox, inputBox, openFileNames, chooseFolder and execDialog
    // describe them; each runs while the box is counted as open.
    virtual int askMsgBox(const QString& prompt, int style, const QString& title) = 0;
    virtual QString askInputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    virtual QStringList askOpenFileNames(const FileDialogRequest& request) = 0;
    virtual QString askFolder(const QString& title, const QString& startFolder) = 0;
    virtual int askDialog(QDialog& dialog) = 0;

private:
    int m_openBoxes = 0;
};
