#pragma once
// Painting while a long run keeps the window from input: the window may paint now and then (at most
// every 50 ms) and takes no input. The rename runs and the tools' runs share one clock. Every run
// that lets the window paint does so through here, and every run asks the boxes it closes with
// through a RunClosing, so that whatever the event loop delivers meanwhile can tell that a run is
// still going on (RunLoopLevel).

#include <QEventLoop>
#include <QString>

class Services;

// Lets the disabled window paint when 50 ms have passed since the last time; no user input.
// restart (or a first call) starts the clock instead.
void PaintDuringRun(bool restart = false);
// Whether the next PaintDuringRun() will paint (the clock runs and 50 ms have passed).
bool PaintDueDuringRun();

// Lets the window paint now: the pending events are delivered, never user input, nor what flags
// leaves out besides.
void PaintNowDuringRun(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);

// The boxes a run closes with: its closing message or question ("马上刷新？"), and a notice it
// tells before that one (a count of what it left undone). Every run asks them through one of
// these, and holds it from the first of them on for as long as the run still works on the answer
// (a refresh with its own box), or makes one for a single box. While one is held the run goes on
// (RunLoopLevel), at the event-loop level it was made at: its boxes are part of the run, though
// each delivers events through its own loop, not through the run's painting.
class RunClosing {
public:
    explicit RunClosing(Services& services);
    ~RunClosing();
    Q_DISABLE_COPY_MOVE(RunClosing)

    // Asks one of the boxes (Services::msgBox); returns the button it was closed with.
    int ask(const QString& prompt, int style, const QString& title) const;

private:
    Services& m_services;
    int m_outerLevel;
};

// The event-loop level the run going on at this moment was started from: the current one while a
// run lets the window paint, the one a run's RunClosing was made at while it is held; -1 when no
// run is going on. What waits for a run waits until this is -1 and the event loop delivers at that
// level or below again: the run has then returned.
int RunLoopLevel();
