#pragma once
// The control kit: Qt widgets with the properties and signals the window's handlers work with.
// A write of a value in code runs the control's handler at once (through the signal named below),
// nested in the writer, and only when the value changes.
//
//   CaptionLabel  QLabel; setCaption() emits captionChanged() when the text changes.
//   TextBox       QLineEdit with the program's key filters (textChanged on every change).
//   UpDown        arrow spinner with plain int Min/Max/Value; signals user clicks only.
//   FileGrid      the file grid over FileListModel (header row 0, model row r = grid row r+1).
//   PanelBar      a status bar of numbered panels (1-based) with click/double-click signals.
//
// Sizes and positions in the layout are twips: 15 twips = 1 pixel. mouseMoved(QPoint) signals give
// pixels in the emitting widget's own coordinates; PanelBar::mouseMoved gives twips.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QtGlobal>

inline constexpr int TwipsPerPixel = 15;
// Twips to pixels, rounded to the nearest pixel.
inline constexpr int twipsToPx(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
inline constexpr int pxToTwips(int px) {
    return px * TwipsPerPixel;
}

// A drop-down list that is never narrower than its longest item: each fill widens it (and its
// window, where the layout needs it), so that no listed name shows cut.
inline void widenToItems(QComboBox* box) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box,
                     [box] { box->setMinimumWidth(box->sizeHint().width()); });
}

#include "platform/captionlabel.h"
#include "platform/filegrid.h"
#include "platform/panelbar.h"
#include "platform/textbox.h"
#include "platform/updown.h"
