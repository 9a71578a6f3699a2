#pragma once
// Showing the user a page, a folder or a file on the desktop. The opener runs on its own; when it
// reports that nothing opened what was asked, a notice names the path, so that the user can open it
// by hand. The notice comes later, from the event loop, and only while `context` lives; never over
// another box, nor in the middle of a run: a failure that arrives while any box of the program is
// open (Services::openBoxes; one of its own dialogs is a box too) waits until the last one is
// answered or closed, and one that arrives while a run lets the window paint
// (platform/paintduringrun.h) waits until the run has ended. The notice is then shown once. So its
// box can neither stop a run nor stand over a box or dialog still waiting for its answer, and no
// code that asks a box or shows a dialog has to do anything for it.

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
