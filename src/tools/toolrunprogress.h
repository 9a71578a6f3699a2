#pragma once
// The end of each row of the copy and extension-less runs: the row becomes the selection and the
// grid scrolls every 15 rows by its total row count; the window, disabled while the run goes on,
// may paint now and then (platform/paintduringrun.h).

class CellGrid;

// Row is the grid row just done (1-based). The first call of a run starts the paint clock.
void AdvanceToolRunRow(CellGrid* grid, int Row);
