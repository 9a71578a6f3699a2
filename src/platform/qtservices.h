#pragma once
// The real services: Qt dialogs with Chinese button texts, the desktop, the clock and processes.

#include "platform/services.h"

#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>

class QDialog;
class QWidget;

class QtServices : public Services {
public:
    explicit QtServices(QWidget* dialogParent = nullptr);
    ~QtServices() override;
    Q_DISABLE_COPY_MOVE(QtServices)

    // The main window: it owns the boxes and pickers asked while none of the program's dialogs is
    // shown; nullptr = the active window.
    void setMainWindow(QWidget* window) override { m_parent = window; }
    QWidget* dialogParent() const;
    // The window that owns a box, picker or dialog asked now: the modal window the person is
    // answering (a box or one of the program's dialogs shown now, also when the box is asked from a
    // timer or a focus change), else the main window. The box is its child window, modal to it, and
    // kept on top when it is.
    QWidget* boxOwner() const;

    void beep() override;
    // Runs the desktop's opener (xdg-open, found on PATH at each call) on the URL, a local file as
    // its path, and judges it by its exit status when it ends: anything but a normal exit with
    // status 0 is a failure. Without an opener on PATH, Qt's own ways are tried, which tell only
    // whether they started something.
    void openUrl(const QUrl& url, QObject* context, std::function<void()> failed) override;
    QDateTime now() override;
    double rnd() override;
    bool startProcess(const QString& program, const QStringList& arguments) override;

    // The opener openUrl runs, by name or path; "xdg-open" unless changed.
    void setOpener(const QString& program) { m_opener = program; }
    // The parent of the openers that have not ended yet: each one's QProcess is its child.
    const QObject& openers() const { return m_openers; }

    // "描述|模式|描述|模式" → Qt name filters ("描述 (p1 p2)"). Patterns are separated by ';';
    // "*.*" becomes "*" (every file, with or without a dot) and letters match either case.
    static QStringList nameFilters(const QString& filter);
    // The Chinese caption of a message-box button.
    static QString buttonText(int result);

protected:
    // Each box is a dialog of its own, shown modally (exec) for as long as it waits.
    int askMsgBox(const QString& prompt, int style, const QString& title) override;
    QString askInputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QStringList askOpenFileNames(const FileDialogRequest& request) override;
    QString askFolder(const QString& title, const QString& startFolder) override;
    // The dialog's own exec(): modal for as long as it is shown.
    int askDialog(QDialog& dialog) override;

private:
    QPointer<QWidget> m_parent;
    QString m_opener = QStringLiteral("xdg-open");
    // Parent of the openers still running; each one is deleted, its process reaped, when it ends.
    QObject m_openers;
    // One generator for the whole run, seeded once at start-up, like the runtime's Rnd.
    QRandomGenerator m_random{QRandomGenerator::global()->generate()};
};
