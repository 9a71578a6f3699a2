#include "platform/paintduringrun.h"

#include "platform/coarseclock.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

namespace {

constexpr qint64 PaintIntervalMs = 50;

// When the window last painted (or the run started), in ms of the coarse clock; -1 before any run.
qint64& lastPaintMs() {
    static qint64 last = -1;
    return last;
}

// How many PaintNowDuringRun calls are delivering events now (more than one when an event
// delivered by one lets the window paint again).
int& paintDepth() {
    static int depth = 0;
    return depth;
}

// The event-loop level a run's RunClosing was made at while it is held; -1 otherwise.
int& closingLevel() {
    static int level = -1;
    return level;
}

int currentLoopLevel() {
    return QThread::currentThread()->loopLevel();
}

// Whether a run is letting the window paint at this moment: true for what PaintNowDuringRun (or
// PaintDuringRun) delivers, false anywhere else.
bool paintingDuringRun() {
    return paintDepth() > 0;
}

} // namespace

bool PaintDueDuringRun() {
    const qint64 last = lastPaintMs();
    return last >= 0 && CoarseClock::nowMs() - last >= PaintIntervalMs;
}

void PaintDuringRun(bool restart) {
    qint64& last = lastPaintMs();
    const qint64 now = CoarseClock::nowMs();
    if (restart || last < 0) {
        last = now;
    } else if (now - last >= PaintIntervalMs) {
        PaintNowDuringRun();
        last = CoarseClock::nowMs();
    }
}

void PaintNowDuringRun(QEventLoop::ProcessEventsFlags flags) {
    ++paintDepth();
    const auto done = qScopeGuard([] { --paintDepth(); });
    QCoreApplication::processEvents(flags | QEventLoop::ExcludeUserInputEvents);
}

RunClosing::RunClosing(Services& services) : m_services(services), m_outerLevel(closingLevel()) {
    if (m_outerLevel < 0) closingLevel() = currentLoopLevel();
}

RunClosing::~RunClosing() {
    closingLevel() = m_outerLevel;
}

int RunClosing::ask(const QString& prompt, int style, const QString& title) const {
    return m_services.msgBox(prompt, style, title);
}

int RunLoopLevel() {
    if (closingLevel() >= 0) return closingLevel();
    return paintingDuringRun() ? currentLoopLevel() : -1;
}
