#pragma once
// The end of each row of the copy, extension-less and delete-by-type runs: the row becomes the
// selection and the grid scrolls every 15 rows by its total row count; the window, disabled while
// the run goes on, may paint now and then (at most every 50 ms) and takes no input.

class FileGrid;

// Row is the grid row just done (1-based). The first call of a run starts the paint clock.
void AdvanceToolRunRow(FileGrid* grid, int Row);

// Lets the disabled window paint when 50 ms have passed since the last time; no user input.
// restart (or a first call) starts the clock instead. The rename runs share this clock.
void PaintDuringToolRun(bool restart = false);
// Whether the next PaintDuringToolRun() will paint (the clock runs and 50 ms have passed).
bool PaintDueDuringToolRun();
