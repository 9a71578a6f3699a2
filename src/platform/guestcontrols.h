#pragma once
// Controls of another subsystem that stand on a place a builder makes (the tools' boxes on the
// rename tabs and beside the tab strip, the word modes' rename button in the engine's column).

#include <QString>

#include <functional>

class QWidget;

namespace BuildKit {

// The place's builder calls it with the place at the guests' turn in its tab order; the guests'
// own builder makes them there, and the place's builder then finds them by name (guestOn) to lay
// them out with its own controls. The place's builder so needs no header of the subsystem that
// owns them.
using GuestControls = std::function<void(QWidget* place)>;
// The control named name that a guest builder made directly on place.
QWidget* guestOn(QWidget* place, const QString& name);

} // namespace BuildKit
