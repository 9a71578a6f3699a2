#pragma once
// The control kit: Qt widgets with the properties and signals the window's handlers work with.
// A write of a value in code runs the control's handler at once (through the signal named below),
// nested in the writer, and only when the value changes.
//
//   CaptionLabel  QLabel; setCaption() emits captionChanged() when the text changes.
//   TextBox       QLineEdit with the program's key filters (textChanged on every change).
//   UpDown        arrow spinner with plain int Min/Max/Value; signals user clicks only.
//   CellGrid      a grid of text cells over a GridModel (header row 0, model row r = grid row r+1).
//   PanelBar      a status bar of numbered panels (1-based) with click/double-click signals.
//
// Sizes and positions in the layout are twips: 15 twips = 1 pixel. mouseMoved(QPoint) signals give
// pixels in the emitting widget's own coordinates; PanelBar::mouseMoved gives twips.
//
// Tag: every control's Tag lives in the QObject dynamic property "Tag" and is always a QString.
// Read and write it with controlTag()/setControlTag() (a control whose Tag was never written reads
// ""). Writing a Tag runs nothing. The window's own Tag is the same property on the form.

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <algorithm>

inline constexpr int TwipsPerPixel = 15;
// Twips to pixels, rounded to the nearest pixel.
inline constexpr int twipsToPx(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
inline constexpr int pxToTwips(int px) {
    return px * TwipsPerPixel;
}

inline QString controlTag(const QObject* control) {
    return control->property("Tag").toString();
}
inline void setControlTag(QObject* control, const QString& tag) {
    control->setProperty("Tag", tag);
}

// A drop-down list as wide as its longest item (its window widens where the layout needs it), at
// most half the screen; its open list shows every item whole and scrolls sideways past that.
inline void widenToItems(QComboBox* box) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    box->setMaximumWidth(std::max(box->screen()->availableGeometry().width() / 2, 1));
    box->view()->setTextElideMode(Qt::ElideNone);
    box->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

#include "platform/captionlabel.h"
#include "platform/cellgrid.h"
#include "platform/panelbar.h"
#include "platform/textbox.h"
#include "platform/updown.h"
