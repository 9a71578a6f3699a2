// The hover hints: every control of the hint table explains itself on the hint line while the
// pointer is over it (src/app/hinttable.cpp holds the texts and the way each one shows), the
// rename button by the current tab, the tab strip by tab header, and the file grid (its handler is
// the file list's, src/filelist/gridinteraction.cpp).

#include "app/frename.h"

#include "app/hintfilter.h"
#include "app/hinttable.h"
#include "filelist/filelistpart.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

void FRename::connectHintHandlers() {
    auto* filter = new HintFilter(this);
    filter->watch(SSTab1);
    filter->watch(CmdReName);
    filter->watch(MSFlexGrid1);
    for (const auto& [name, hint] : Hints::table())
        if (QWidget* control = findChild<QWidget*>(name)) filter->watch(control);
}

bool FRename::HintKeepsPointer(const QWidget* Control) const {
    if (Control == SSTab1 || Control == CmdReName) return true;
    const auto it = Hints::table().find(Control->objectName());
    if (it == Hints::table().end()) return false;
    switch (it->second.kind) {
    case HintKind::Capturing:
    case HintKind::TwoText:
    case HintKind::HeldShows:
        return true;
    case HintKind::Label:
    case HintKind::LabelStrict:
    case HintKind::TopThird:
    case HintKind::NoRestore:
        return false;
    }
    return false;
}

void FRename::HintMouseMove(QWidget* Control, int Button, int Shift, double X, double Y) {
    if (Control == SSTab1) return SSTab1_MouseMove(Button, Shift, X, Y);
    if (Control == CmdReName) return CmdReName_MouseMove(Button, Shift, X, Y);
    if (Control == MSFlexGrid1) return fileList().MSFlexGrid1_MouseMove(Button, Shift, X, Y);
    const auto it = Hints::table().find(Control->objectName());
    if (it == Hints::table().end()) return;
    const HintSpec& hint = it->second;

    const QString text = hint.textOf ? hint.textOf(*this) : hint.text;
    // The size is read afresh at every move.
    const double Width = pxToTwips(Control->width());
    const double Height = pxToTwips(Control->height());
    const bool inX = X >= 0 && X <= Width;
    const auto capturing = [&] {
        ShowHint(text);
        if (!(inX && Y >= 0 && Y <= Height)) ShowHint(hint.restore);
    };

    switch (hint.kind) {
    case HintKind::Capturing:
        capturing();
        break;
    case HintKind::TwoText:
        if (Button == 1 || Button == 2)
            ShowHint(hint.second);
        else
            capturing();
        break;
    case HintKind::HeldShows:
        if (Button != 0)
            ShowHint(text);
        else
            capturing();
        break;
    case HintKind::Label:
        ShowHint(inX && Y >= 0 && Y <= Height ? text : hint.restore);
        break;
    case HintKind::LabelStrict:
        ShowHint(inX && Y > 0 && Y < Height ? text : hint.restore);
        break;
    case HintKind::TopThird: {
        const long third = std::lround(Height) / 3;
        ShowHint(inX && Y >= 0 && Y <= double(third) ? text : hint.restore);
        break;
    }
    case HintKind::NoRestore:
        ShowHint(text);
        break;
    }
    if (hint.after) hint.after(*this);
}

void FRename::CmdReName_MouseMove(int /*Button*/, int /*Shift*/, double X, double Y) {
    // The per-tab texts go to the hint line's box alone; panel 1 keeps what it had. On tab 10 the
    // button shows the default hint through the panel.
    const int tab = SSTab1->currentIndex();
    if (tab == 10) {
        ShowHint(DefaultHint);
    } else if (tab == 1) {
        StatusBar2Text->setText(Hints::renameButton(1, false));
        if (ticked(ChDelAllFiles)) StatusBar2Text->setText(Hints::renameButton(1, true));
    } else if (const QString text = Hints::renameButton(tab, false); !text.isNull()) {
        StatusBar2Text->setText(text);
    }
    const double Width = pxToTwips(CmdReName->width());
    const double Height = pxToTwips(CmdReName->height());
    if (X < 0 || X > Width || Y < 0 || Y > Height) ShowHint(DefaultHint);
    MSFlexGrid1->setTopRow(1);
}

void FRename::SSTab1_MouseMove(int /*Button*/, int /*Shift*/, double X, double Y) {
    // The headers are the tab bar's own tab rectangles (the tabs are as wide as their captions, not
    // equal slices of the strip); the band is the height of a tab, measured from the top of the
    // tabs. All comparisons are strict: a point on the border between two headers, or on the top
    // or bottom edge of the band, changes nothing.
    const QTabBar* bar = SSTab1->tabBar();
    const QPoint origin = bar->mapTo(SSTab1, QPoint(0, 0));
    const QRect first = bar->tabRect(0);
    const double top = pxToTwips(origin.y() + first.top());
    const double h = pxToTwips(first.height());
    const double W = pxToTwips(SSTab1->width());
    const double y = Y - top;
    const auto header = [&](int from, int to) {
        for (int k = from; k <= to; ++k) {
            const QRect r = bar->tabRect(k);
            if (r.isValid() && pxToTwips(origin.x() + r.left()) < X &&
                X < pxToTwips(origin.x() + r.left() + r.width()) && 0 < y && y < h) {
                ShowHint(Hints::tabHeader(k));
                return true;
            }
        }
        return false;
    };

    if (header(0, 5)) return;
    // On tab 6 the type-input box explains the type input while it is disabled (an enabled box
    // shows its own hint): the strip gets the moves over a disabled box.
    if (SSTab1->currentIndex() == 6) {
        const QRect box(TNewExt->mapTo(SSTab1, QPoint(0, 0)), TNewExt->size());
        if (pxToTwips(box.left()) < X && X < pxToTwips(box.left() + box.width()) &&
            pxToTwips(box.top()) < Y && Y < pxToTwips(box.top() + box.height())) {
            ShowHint(Hints::TypeInputRegion);
            return;
        }
    }
    if (header(6, SSTab1->count() - 1)) return;
    if (X < 0 || X > W || y < 0 || y > h) ShowHint(DefaultHint);
}
