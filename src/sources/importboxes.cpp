/*
 * Hooks handlers to each box's toggled signal, which Qt sends for clicks and for changes made by
 * code, so caption and attach flags follow the box either way.
 */
#include "sources/importboxes.h"

#include <QCheckBox>

namespace ImportBoxes {

void wireDirectionBox(QCheckBox* ChFtoJ2) {
    QObject::connect(ChFtoJ2, &QCheckBox::toggled, ChFtoJ2, [ChFtoJ2](bool on) {
        ChFtoJ2->setText(DirectionCaptionAfterClick(on, ChFtoJ2->text()));
    });
}

void wireAttachBoxes(QCheckBox* ChBegin, QCheckBox* ChEnd, ImportFlags& flags) {
    QObject::connect(ChBegin, &QCheckBox::toggled, ChBegin, [ChEnd, &flags](bool on) {
        if (on) {
            // When ChEnd was ticked, this runs its handler at once, which clears AttachAfter
            // before both flags are written here.
            ChEnd->setChecked(false);
            flags.AttachBefore = true;
            flags.AttachAfter = false;
        } else {
            flags.AttachBefore = false;
        }
    });
    QObject::connect(ChEnd, &QCheckBox::toggled, ChEnd, [ChBegin, &flags](bool on) {
        if (on) {
            ChBegin->setChecked(false);
            flags.AttachAfter = true;
            flags.AttachBefore = false;
        } else {
            flags.AttachAfter = false;
        }
    });
}

} // namespace ImportBoxes
