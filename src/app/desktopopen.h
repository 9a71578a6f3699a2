#pragma once
// Showing the user a page, a folder or a file on the desktop. The opener runs on its own; when it
// reports that nothing opened what was asked, a notice names the path, so that the user can open it
// by hand. The notice comes later, from the event loop, and only while `context` lives; never in
// the middle of a run: a failure that arrives while a run lets the window paint, or while a box the
// run closes with is open (platform/paintduringrun.h, RunClosing), waits until the run has ended
// (and any box it opened meanwhile is closed), so that its box cannot stop the run nor stand over
// its closing boxes.

#include <QString>

#include <functional>

class QObject;
class Services;

// Opens the help page (SiteUrl).
void OpenHelpPage(Services& services, QObject* context);

// Opens a folder or a file the program has written or worked in.
void OpenOnDesktop(Services& services, QObject* context, const QString& path);

// Opens the file at path; when nothing opens it, runs otherwise instead (no notice).
void OpenOnDesktopOr(Services& services, QObject* context, const QString& path,
                     std::function<void()> otherwise);
