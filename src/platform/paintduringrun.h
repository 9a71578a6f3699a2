#pragma once
// Painting while a long run keeps the window from input: the window may paint now and then (at most
// every 50 ms) and takes no input. The rename runs and the tools' runs share one clock. Every run
// that lets the window paint does so through here, so that whatever the event loop delivers
// meanwhile can tell that a run is still going on (PaintingDuringRun).

#include <QEventLoop>

// Lets the disabled window paint when 50 ms have passed since the last time; no user input.
// restart (or a first call) starts the clock instead.
void PaintDuringRun(bool restart = false);
// Whether the next PaintDuringRun() will paint (the clock runs and 50 ms have passed).
bool PaintDueDuringRun();

// Lets the window paint now: the pending events are delivered, never user input, nor what flags
// leaves out besides.
void PaintNowDuringRun(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);
// Whether a run is letting the window paint at this moment: true for what PaintNowDuringRun (or
// PaintDuringRun) delivers, false anywhere else.
bool PaintingDuringRun();
