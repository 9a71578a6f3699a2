/*
 * Selects the finished row up to its last column, scrolls at rows 16, 31, 46 and so on, then lets
 * the window paint.
 */
#include "tools/toolrunprogress.h"

#include "platform/cellgrid.h"
#include "platform/paintduringrun.h"

void AdvanceToolRunRow(CellGrid* grid, int Row) {
    grid->setRow(Row);
    grid->setColSel(grid->cols() - 1);
    if (Row > 1 && (Row - 1) % 15 == 0) {
        const int rows = grid->rows();
        if (rows - Row > 15)
            grid->setTopRow(Row);
        else
            grid->setTopRow(grid->topRow() + (rows - Row) + 1);
    }
    PaintDuringRun(Row == 1);
}
