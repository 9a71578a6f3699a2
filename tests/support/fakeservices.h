#pragma once
// The scriptable test double of Services. Tests queue the answers a person would give; every
// question, beep, opened URL and started process is recorded. A question with no scripted answer
// gets the default a person pressing Enter would give (message box: its default button; input box:
// OK with the default text; file and folder dialogs: cancelled), and is recorded as unscripted, so
// a test never hangs. One of the program's own dialogs with no scripted answer is not shown and
// counts as cancelled: QDialog::Rejected. While a dialog is answered it is open, and a box asked
// meanwhile records the objectName of the dialog that owns it: the innermost open dialog that is
// shown, as the real services give a box to the modal window shown above all others.

#include "platform/services.h"

#include <QList>
#include <QPointer>
#include <QRandomGenerator>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class FakeServices : public Services {
public:
    struct MsgCall {
        QString prompt;
        int style = 0;
        QString title;
        int answer = 0;
        bool scripted = false;
        QString owner; // the objectName of the dialog that owns the box; empty: the main window
    };
    struct InputCall {
        QString prompt, title, defaultText, answer;
        bool scripted = false;
        QString owner;
    };
    struct FolderCall {
        QString title, startFolder, answer;
    };
    // One of the program's own dialogs: what it was when shown, and its result.
    struct DialogCall {
        QString className, objectName, title;
        int result = 0;
        bool scripted = false;
    };
    // Answers one dialog: it gets the dialog shown (not modal), may drive its real controls (found
    // by objectName) and returns the result the dialog's exec() would have returned, usually
    // dialog.result() after clicking a button. The dialog is hidden again afterwards.
    using DialogAnswer = std::function<int(QDialog&)>;

    struct ProcessCall {
        QString program;
        QStringList arguments;
    };

    // Scripts, answered first in, first out.
    void answerMsg(int result) { m_msgAnswers.push_back(result); }
    void answerMsgs(std::initializer_list<int> results) {
        for (int r : results)
            m_msgAnswers.push_back(r);
    }
    void answerInput(const QString& text) { m_inputAnswers.push_back(text); }
    // A chosen filter entry of 0 leaves the dialog on the entry the request preselected.
    void answerFiles(const QStringList& paths, int filterIndex = 0) {
        m_fileAnswers.push_back({paths, filterIndex});
    }
    void answerFolder(const QString& folder) { m_folderAnswers.push_back(folder); }
    void answerDialog(DialogAnswer answer) { m_dialogAnswers.push_back(std::move(answer)); }
    int pendingMsgAnswers() const { return int(m_msgAnswers.size()); }

    // Runs when a message box is asked, before the answer is taken; it may return a vb::MsgResult
    // to answer with, or 0 to go on with the script or the default.
    std::function<int(const MsgCall&)> onMsgBox;

    // What was asked and done.
    QList<MsgCall> msgCalls;
    QList<InputCall> inputCalls;
    QList<FileDialogRequest> fileRequests;
    QList<FolderCall> folderCalls;
    QList<DialogCall> dialogCalls; // in the order the dialogs were shown
    int beeps = 0;
    QList<QUrl> openedUrls;
    QList<ProcessCall> processes;

    QStringList msgPrompts() const;
    // Forgets every record (not the scripts).
    void clearRecords();

    // Results the desktop reports. An URL that is not opened reports its failure from the event
    // loop, as the desktop's opener does when it ends: a test waits for it (QTRY_…).
    bool openUrlResult = true;
    bool startProcessResult = true;
    // While set, an URL that is not opened holds its failure until endOpeners(), as an opener still
    // running does: a test lets the failure arrive at the point it chooses.
    bool openersRunOn = false;
    // The openers that ran on end: their failures are reported from the event loop.
    void endOpeners();

    // The clock: fixed until the test moves it.
    QDateTime clock = QDateTime(QDate(2024, 1, 15), QTime(10, 30, 0));
    // rnd(): the queued values first, then a fixed-seed sequence.
    void queueRnd(double value) { m_rnd.push_back(value); }

    void beep() override { ++beeps; }
    void openUrl(const QUrl& url, QObject* context, std::function<void()> failed) override;
    QDateTime now() override { return clock; }
    double rnd() override;
    bool startProcess(const QString& program, const QStringList& arguments) override;

protected:
    // A box is open while it is answered: while onMsgBox runs, also when it runs an event loop as
    // a box waiting for its answer does.
    int askMsgBox(const QString& prompt, int style, const QString& title) override;
    QString askInputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QStringList askOpenFileNames(const FileDialogRequest& request) override;
    QString askFolder(const QString& title, const QString& startFolder) override;
    // A dialog is shown while its scripted answer runs; one with no answer is not shown and
    // returns at once.
    int askDialog(QDialog& dialog) override;

private:
    std::deque<int> m_msgAnswers;
    std::deque<QString> m_inputAnswers;
    struct FileAnswer {
        QStringList paths;
        int filterIndex = 0;
    };
    std::deque<FileAnswer> m_fileAnswers;
    std::deque<QString> m_folderAnswers;
    std::deque<DialogAnswer> m_dialogAnswers;
    std::deque<double> m_rnd;
    QRandomGenerator m_random{20240115u};
    // The openers that run on (openersRunOn): what each reports when it ends.
    struct RunningOpener {
        QPointer<QObject> context;
        std::function<void()> failed;
    };
    std::vector<RunningOpener> m_runningOpeners;
    // The dialogs being answered now, the innermost last.
    std::vector<QDialog*> m_openDialogs;
    // The objectName of the dialog that owns a box asked now; empty: the main window.
    QString ownerName() const;
};
