#pragma once
// Painting while a long run keeps the window from input: the window may paint now and then (at most
// every 50 ms) and takes no input. The rename runs and the tools' runs share one clock. Every run
// that lets the window paint does so through here, so that whatever the event loop delivers
// meanwhile can tell that a run is going on (RunLoopLevel). The boxes a run asks need nothing of
// it: the services count every box open (Services::openBoxes).

#include <QEventLoop>

// Lets the disabled window paint when 50 ms have passed since the last time; no user input.
// restart (or a first call) starts the clock instead.
void PaintDuringRun(bool restart = false);
// Whether the next PaintDuringRun() will paint (the clock runs and 50 ms have passed).
bool PaintDueDuringRun();

// Lets the window paint now: the pending events are delivered, never user input, nor what flags
// leaves out besides.
void PaintNowDuringRun(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);

// The event-loop level of the run that lets the window paint at this moment (the current level, for
// what that painting delivers); -1 anywhere else. What waits for a run waits until this is -1 and
// the event loop delivers at that level or below again: the run has then returned.
int RunLoopLevel();
