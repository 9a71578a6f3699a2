#pragma once
// The real services: Qt dialogs with Chinese button texts, the desktop, the clock and processes.

#include "platform/services.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>

class QDialog;
class QWidget;

// The dialog that owns a box asked now: the innermost open dialog (Services::openDialogs) that is
// shown. A dialog that hides itself while it works passes its boxes on to the one around it, else
// to the main window; nullptr when no open dialog is shown.
QDialog* BoxOwningDialog(const Services& services);

class QtServices : public Services {
public:
    explicit QtServices(QWidget* dialogParent = nullptr);

    // The main window: it owns the boxes and pickers asked while none of the program's dialogs is
    // shown; nullptr = the active window.
    void setDialogParent(QWidget* parent) { m_parent = parent; }
    QWidget* dialogParent() const;
    // The window that owns a box or picker asked now: BoxOwningDialog, else the main window. The
    // box is its child window, modal to it, and kept on top when it is.
    QWidget* boxOwner() const;

    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QStringList openFileNames(const FileDialogRequest& request) override;
    QString chooseFolder(const QString& title, const QString& startFolder) override;
    int execDialog(QDialog& dialog) override;
    void beep() override;
    bool openUrl(const QUrl& url) override;
    QDateTime now() override;
    double rnd() override;
    bool startProcess(const QString& program, const QStringList& arguments) override;

    // "描述|模式|描述|模式" → Qt name filters ("描述 (p1 p2)"). Patterns are separated by ';';
    // "*.*" becomes "*" (every file, with or without a dot) and letters match either case.
    static QStringList nameFilters(const QString& filter);
    // The Chinese caption of a message-box button.
    static QString buttonText(int result);

private:
    QPointer<QWidget> m_parent;
    // One generator for the whole run, seeded once at start-up, like the runtime's Rnd.
    QRandomGenerator m_random{QRandomGenerator::global()->generate()};
};
