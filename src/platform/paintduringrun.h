#pragma once
// Painting while a long run keeps the window from input: the window may paint now and then (at most
// every 50 ms) and takes no input. The rename runs and the tools' runs share one clock. Every run
// that lets the window paint does so through here, and a run asks its closing question within a
// RunClosingQuestion, so that whatever the event loop delivers meanwhile can tell that a run is
// still going on (RunLoopLevel).

#include <QEventLoop>

// Lets the disabled window paint when 50 ms have passed since the last time; no user input.
// restart (or a first call) starts the clock instead.
void PaintDuringRun(bool restart = false);
// Whether the next PaintDuringRun() will paint (the clock runs and 50 ms have passed).
bool PaintDueDuringRun();

// Lets the window paint now: the pending events are delivered, never user input, nor what flags
// leaves out besides.
void PaintNowDuringRun(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);

// Held by a run while it closes with its last box (the "马上刷新？" question, or the message that
// ends it): that box is part of the run, though it delivers events through its own loop, not
// through the run's painting.
class RunClosingQuestion {
public:
    RunClosingQuestion();
    ~RunClosingQuestion();
    Q_DISABLE_COPY_MOVE(RunClosingQuestion)

private:
    int m_outerLevel;
};

// The event-loop level the run going on at this moment was started from: the current one while a
// run lets the window paint, the one a run's closing question was asked at while it is open; -1
// when no run is going on. What waits for a run waits until this is -1 and the event loop delivers
// at that level or below again: the run has then returned.
int RunLoopLevel();
