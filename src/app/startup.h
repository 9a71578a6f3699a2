#pragma once
// Start-up: settles what to do about an instance already running, the program-wide values, and
// brings up the main window.

#include "app/programvalues.h"

#include <QIcon>

#include <memory>

class FRename;
class Services;

// Whether another instance of this program runs, and ending it.
class InstanceControl {
public:
    virtual ~InstanceControl() = default;
    // True when another instance holds the program's lock (this process then does not).
    virtual bool otherInstanceRunning() = 0;
    // Ends the other instance (only an instance of this program, never this process) and takes
    // the lock; a failure is ignored.
    virtual void endOtherInstance() = 0;
};

// The single-instance lock file of the running user.
class LockInstanceControl : public InstanceControl {
public:
    LockInstanceControl();
    ~LockInstanceControl() override;
    bool otherInstanceRunning() override;
    void endOtherInstance() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The start-up procedure. Asks what to do when another instance runs (Yes gives up: nothing is
// created and nothing written; No ends the other instance and goes on), settles the program-wide
// values (programValues()), creates the main window and shows it. Returns the window, or nullptr
// when the program is not to run.
std::unique_ptr<FRename> Main(Services& services, InstanceControl& instances,
                              const StartupEnvironment& env = StartupEnvironment::current());

// The program's own icon (data/icons/quillora.svg) at every size it is rendered in at build time,
// for the windows' title bars and the task bar.
QIcon programIcon();
