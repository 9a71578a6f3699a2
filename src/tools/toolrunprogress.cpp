#include "tools/toolrunprogress.h"

#include "platform/coarseclock.h"
#include "platform/filegrid.h"

#include <QCoreApplication>

namespace {

constexpr qint64 PaintIntervalMs = 50;

// When the window last painted (or the run started), in ms of the coarse clock; -1 before any run.
qint64& lastPaintMs() {
    static qint64 last = -1;
    return last;
}

} // namespace

bool PaintDueDuringToolRun() {
    const qint64 last = lastPaintMs();
    return last >= 0 && CoarseClock::nowMs() - last >= PaintIntervalMs;
}

void PaintDuringToolRun(bool restart) {
    qint64& last = lastPaintMs();
    const qint64 now = CoarseClock::nowMs();
    if (restart || last < 0) {
        last = now;
    } else if (now - last >= PaintIntervalMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        last = CoarseClock::nowMs();
    }
}

void AdvanceToolRunRow(FileGrid* grid, int Row) {
    grid->setRow(Row);
    grid->setColSel(grid->cols() - 1);
    if (Row > 1 && (Row - 1) % 15 == 0) {
        const int rows = grid->rows();
        if (rows - Row > 15)
            grid->setTopRow(Row);
        else
            grid->setTopRow(grid->topRow() + (rows - Row) + 1);
    }
    PaintDuringToolRun(Row == 1);
}
