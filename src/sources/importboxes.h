#pragma once
// The boxes every import dialog shares with the text import: the direction box (ChFtoJ2) with its
// caption rule, and the two attach boxes (ChBegin, ChEnd), which exclude each other and set the
// attach flags.

#include "sources/importrules.h"

class QCheckBox;

namespace ImportBoxes {

// Runs the caption rule (DirectionCaptionAfterClick) whenever the box's value changes, also when
// code writes it.
void wireDirectionBox(QCheckBox* ChFtoJ2);

// Ticking one box unticks the other (its handler runs) and then sets its own flag and clears the
// other's; unticking a box clears its own flag. flags must outlive the boxes.
void wireAttachBoxes(QCheckBox* ChBegin, QCheckBox* ChEnd, ImportFlags& flags);

} // namespace ImportBoxes
