#include "platform/paintduringrun.h"

#include "platform/coarseclock.h"

#include <QCoreApplication>

namespace {

constexpr qint64 PaintIntervalMs = 50;

// When the window last painted (or the run started), in ms of the coarse clock; -1 before any run.
qint64& lastPaintMs() {
    static qint64 last = -1;
    return last;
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
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        last = CoarseClock::nowMs();
    }
}
