/*
 * Answers the questions a program would put to a person from queues filled beforehand, and records
 * what was asked. Each ask method builds a record, takes the front of its own queue or falls back
 * to a default, and returns the answer. Dialogs being answered form a stack, which message and
 * input boxes consult to note their owner. URL failures are delivered later through the event
 * loop, so a caller sees them only once that loop runs.
 */
#include "fakeservices.h"

#include <QDialog>
#include <QScopeGuard>
#include <QTimer>

QString FakeServices::ownerName() const {
    // The innermost dialog being answered that is shown: one that hides itself while it works
    // passes its boxes on to the one around it, else to the main window.
    for (auto dialog = m_openDialogs.rbegin(); dialog != m_openDialogs.rend(); ++dialog)
        if ((*dialog)->isVisible()) return (*dialog)->objectName();
    return QString();
}

QStringList FakeServices::msgPrompts() const {
    QStringList out;
    for (const MsgCall& call : msgCalls)
        out << call.prompt;
    return out;
}

void FakeServices::clearRecords() {
    msgCalls.clear();
    inputCalls.clear();
    fileRequests.clear();
    folderCalls.clear();
    dialogCalls.clear();
    beeps = 0;
    openedUrls.clear();
    processes.clear();
}

int FakeServices::askMsgBox(const QString& prompt, int style, const QString& title) {
    MsgCall call{prompt, style, title, 0, false, ownerName()};
    // The hook sees the call with answer 0 and before it is recorded, so a box asked from inside
    // the hook is listed ahead of this one. A nonzero return leaves the queue untouched for the
    // next box.
    if (onMsgBox) call.answer = onMsgBox(call);
    if (call.answer != 0) {
        call.scripted = true;
    } else if (!m_msgAnswers.empty()) {
        call.answer = m_msgAnswers.front();
        m_msgAnswers.pop_front();
        call.scripted = true;
    } else {
        call.answer = vb::defaultResult(style);
    }
    msgCalls.append(call);
    return call.answer;
}

QString FakeServices::askInputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    InputCall call{prompt, title, defaultText, defaultText, false, ownerName()};
    if (!m_inputAnswers.empty()) {
        call.answer = m_inputAnswers.front();
        m_inputAnswers.pop_front();
        call.scripted = true;
    }
    inputCalls.append(call);
    return call.answer;
}

QStringList FakeServices::askOpenFileNames(const FileDialogRequest& request) {
    fileRequests.append(request);
    if (m_fileAnswers.empty()) return {};
    FileAnswer answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    // The index is written back only when files were chosen. With a request preselecting entry 2,
    // an answer of 0 reports 2 and an answer of 3 reports 3.
    if (request.chosenFilterIndex && !answer.paths.isEmpty())
        *request.chosenFilterIndex = answer.filterIndex > 0 ? answer.filterIndex : request.filterIndex;
    return answer.paths;
}

QString FakeServices::askFolder(const QString& title, const QString& startFolder) {
    FolderCall call{title, startFolder, QString()};
    if (!m_folderAnswers.empty()) {
        call.answer = m_folderAnswers.front();
        m_folderAnswers.pop_front();
    }
    folderCalls.append(call);
    return call.answer;
}

int FakeServices::askDialog(QDialog& dialog) {
    // Recorded before it is answered, so that a dialog opened from within it comes after it.
    const qsizetype index = dialogCalls.size();
    dialogCalls.append(DialogCall{QString::fromLatin1(dialog.metaObject()->className()), dialog.objectName(),
                                  dialog.windowTitle(), QDialog::Rejected, false});
    if (m_dialogAnswers.empty()) return QDialog::Rejected;
    const DialogAnswer answer = std::move(m_dialogAnswers.front());
    // Removed before the answer runs, so a dialog opened from within it takes the next queued
    // answer.
    m_dialogAnswers.pop_front();
    dialogCalls[index].scripted = true;
    dialog.show();
    m_openDialogs.push_back(&dialog);
    // The guard pops the stack even when the answer throws, so no pointer to a finished dialog
    // stays behind.
    const auto closed = qScopeGuard([this] { m_openDialogs.pop_back(); });
    const int result = answer(dialog);
    dialog.hide();
    // Reached by index because nested dialogs append to the list and may move its elements.
    dialogCalls[index].result = result;
    return result;
}

void FakeServices::openUrl(const QUrl& url, QObject* context, std::function<void()> failed) {
    openedUrls.append(url);
    if (openUrlResult || !context || !failed) return;
    if (openersRunOn)
        m_runningOpeners.push_back({context, std::move(failed)});
    else
        QTimer::singleShot(0, context, std::move(failed));
}

void FakeServices::endOpeners() {
    // A context destroyed while its opener was held reads as null here, and its failure is
    // dropped.
    for (RunningOpener& opener : m_runningOpeners)
        if (opener.context) QTimer::singleShot(0, opener.context, std::move(opener.failed));
    m_runningOpeners.clear();
}

double FakeServices::rnd() {
    if (!m_rnd.empty()) {
        const double value = m_rnd.front();
        m_rnd.pop_front();
        return value;
    }
    // The fixed seed gives the same sequence in each new instance; queued values do not advance
    // it.
    return m_random.generateDouble();
}

bool FakeServices::startProcess(const QString& program, const QStringList& arguments) {
    processes.append(ProcessCall{program, arguments});
    return startProcessResult;
}
