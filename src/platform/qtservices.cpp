#include "platform/qtservices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

QtServices::QtServices(QWidget* dialogParent) : m_parent(dialogParent) {}

QtServices::~QtServices() {
    // An opener still running when the program ends is let go, not ended: ending it could cut off
    // what it is opening. The system reaps it once this program has gone.
    for (QProcess* opener : m_openers.findChildren<QProcess*>(Qt::FindDirectChildrenOnly))
        opener->setParent(nullptr);
}

QWidget* QtServices::dialogParent() const {
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

QWidget* QtServices::boxOwner() const {
    // A box or dialog being answered now is where the person is: what is asked meanwhile (from a
    // timer, or a check on a focus change) stands above it. It is the innermost modal window
    // shown. Every one of the program's dialogs is shown through execDialog, whose exec() makes it
    // modal for as long as it is shown, so while one of them is shown this is that dialog or a
    // box or dialog above it; a dialog that hides itself while it works is no longer modal and
    // passes its boxes on to the one around it, else to the main window.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return dialogParent();
}

static bool keptOnTop(const QWidget* owner) {
    return owner && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Makes box a window of its owner: modal to it (and so to the windows the owner is modal over),
// and kept on top when the owner is, so that a window manager that stacks by those hints alone
// never puts the box beneath the window it belongs to.
static void ownBy(QDialog& box, const QWidget* owner) {
    if (!owner) return;
    box.setWindowModality(Qt::WindowModal);
    if (keptOnTop(owner)) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

QString QtServices::buttonText(int result) {
    switch (result) {
    case vb::OK:
        return QStringLiteral("确定");
    case vb::Cancel:
        return QStringLiteral("取消");
    case vb::Abort:
        return QStringLiteral("终止");
    case vb::Retry:
        return QStringLiteral("重试");
    case vb::Ignore:
        return QStringLiteral("忽略");
    case vb::Yes:
        return QStringLiteral("是(&Y)");
    case vb::No:
        return QStringLiteral("否(&N)");
    }
    return QString();
}

static QMessageBox::ButtonRole roleOf(int result) {
    switch (result) {
    case vb::Cancel:
    case vb::Abort:
        return QMessageBox::RejectRole;
    case vb::Yes:
        return QMessageBox::YesRole;
    case vb::No:
        return QMessageBox::NoRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

int QtServices::askMsgBox(const QString& prompt, int style, const QString& title) {
    QWidget* owner = boxOwner();
    QMessageBox box(owner);
    ownBy(box, owner);
    box.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    // Prompts carry file names: never let "<" start rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    switch (style & 0x70) {
    case vb::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vb::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case vb::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vb::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }

    const vb::MsgButtons buttons = vb::buttonsOf(style);
    const int defaultResult = vb::defaultResult(style);
    const int closeResult = vb::closeResult(style);
    QPushButton* pushed[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < buttons.count; ++i) {
        const int result = buttons.result[i];
        pushed[i] = box.addButton(buttonText(result), roleOf(result));
        if (result == defaultResult) box.setDefaultButton(pushed[i]);
        if (result == closeResult) box.setEscapeButton(pushed[i]);
    }
    box.exec();
    for (int i = 0; i < buttons.count; ++i)
        if (box.clickedButton() == pushed[i]) return buttons.result[i];
    return closeResult;
}

QString QtServices::askInputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QWidget* owner = boxOwner();
    QInputDialog dialog(owner);
    ownBy(dialog, owner);
    dialog.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

// One pattern with every letter matching either case: "*.mp3" → "*.[mM][pP]3".
static QString caseFreePattern(const QString& pattern) {
    if (pattern == QLatin1String("*.*")) return QStringLiteral("*");
    QString out;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            out += QLatin1Char('[');
            out += c.toLower();
            out += c.toUpper();
            out += QLatin1Char(']');
        } else {
            out += c;
        }
    }
    return out;
}

QStringList QtServices::nameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = p.trimmed();
            if (!trimmed.isEmpty()) patterns << caseFreePattern(trimmed);
        }
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        result << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

QStringList QtServices::askOpenFileNames(const FileDialogRequest& request) {
    QWidget* owner = boxOwner();
    QFileDialog dialog(owner, request.title);
    ownBy(dialog, owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = request.filterIndex - 1;
        dialog.selectNameFilter(filters.value(index >= 0 && index < filters.size() ? index : 0));
    }
    if (!request.startFolder.isEmpty()) dialog.setDirectory(request.startFolder);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted) return {};
    if (request.chosenFilterIndex && !filters.isEmpty())
        *request.chosenFilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles();
}

QString QtServices::askFolder(const QString& title, const QString& startFolder) {
    QWidget* owner = boxOwner();
    QFileDialog dialog(owner, title, startFolder);
    ownBy(dialog, owner);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

int QtServices::askDialog(QDialog& dialog) {
    // The dialog is a window of the one its caller gave it; it is kept on top when the window it
    // opens over is (the main window set to stay on top), for the same reason as a box.
    if (keptOnTop(boxOwner()) && !dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return dialog.exec();
}

void QtServices::beep() {
    QApplication::beep();
}

// Runs failed from the event loop while context lives.
static void reportFailure(QObject* context, std::function<void()> failed) {
    if (context && failed) QTimer::singleShot(0, context, std::move(failed));
}

void QtServices::openUrl(const QUrl& url, QObject* context, std::function<void()> failed) {
    const QString opener = QStandardPaths::findExecutable(m_opener);
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) reportFailure(context, std::move(failed));
        return;
    }
    auto* process = new QProcess(&m_openers);
    process->setProgram(opener);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    // The opener, and the program it may start and wait for, share no pipe with this program.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const QPointer<QObject> guard(context);
    const auto ended = [process, guard, failed = std::move(failed)](bool opened) {
        process->deleteLater();
        if (!opened && guard) reportFailure(guard, failed);
    };
    QObject::connect(process, &QProcess::finished, process, [ended](int code, QProcess::ExitStatus status) {
        ended(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) ended(false);
    });
    process->start();
}

QDateTime QtServices::now() {
    return QDateTime::currentDateTime();
}

double QtServices::rnd() {
    return m_random.generateDouble();
}

bool QtServices::startProcess(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}
