#include "platform/paintduringrun.h"

#include "platform/coarseclock.h"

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

int RunLoopLevel() {
    return paintingDuringRun() ? currentLoopLevel() : -1;
}
