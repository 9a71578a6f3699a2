#pragma once
// Painting while a long run keeps the window disabled: the window may paint now and then (at most
// every 50 ms) and takes no input. The rename runs and the tools' runs share one clock.

// Lets the disabled window paint when 50 ms have passed since the last time; no user input.
// restart (or a first call) starts the clock instead.
void PaintDuringRun(bool restart = false);
// Whether the next PaintDuringRun() will paint (the clock runs and 50 ms have passed).
bool PaintDueDuringRun();
