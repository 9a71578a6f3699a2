#pragma once
// Planted for the box check's own test (tests/platform/boxcheckcatches.sh): never built. A dialog
// class of the tree, and one derived from it, which the check must know as dialogs; each line
// marked "caught: <what>" must be reported as that, and no other line.

#include <QDialog>
#include <QLabel>

class PlantedDialog : public QDialog {
public:
    explicit PlantedDialog(QWidget* parent);
    void reopen() { open(); } // caught: open() in a dialog
    void reveal();
    void forward(bool visible);
    void fill();

protected:
    void showEvent(QShowEvent* event) override;
    void setVisible(bool visible) override;

private:
    QLabel* m_label = nullptr;
};

class PlantedChild final : public PlantedDialog {
public:
    using PlantedDialog::PlantedDialog;
    void revealAgain();
};

// A window of its own, not a dialog: it shows itself as any window does.
class PlantedWindow : public QWidget {
public:
    void reveal() { show(); }
};
