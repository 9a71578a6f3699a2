#include "tools/toolrunprogress.h"

#include "platform/filegrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

constexpr qint64 PaintIntervalMs = 50;

QElapsedTimer& paintClock() {
    static QElapsedTimer clock;
    return clock;
}

} // namespace

bool PaintDueDuringToolRun() {
    const QElapsedTimer& clock = paintClock();
    return clock.isValid() && clock.elapsed() >= PaintIntervalMs;
}

void PaintDuringToolRun(bool restart) {
    QElapsedTimer& clock = paintClock();
    if (restart || !clock.isValid()) {
        clock.start();
    } else if (clock.elapsed() >= PaintIntervalMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        clock.restart();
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
