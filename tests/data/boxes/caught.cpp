// Planted for the box check's own test (tests/platform/boxcheckcatches.sh): never built. Each line
// marked "caught: <what>" asks a box or shows a dialog past the services layer and must be reported
// as that; no other line may be.

#include "planteddialog.h"

#include <QMessageBox> // caught: QMessageBox
#include <QPushButton>

#include <memory>

void askPastServices(QWidget* parent, QPushButton* button) {
    QMessageBox::information(parent, QString(), QString()); // caught: QMessageBox
    bool ok = false;
    QInputDialog::getText(parent, QString(), QString() & ok);       // caught: QInputDialog
    QFileDialog::getOpenFileName(parent);                           // caught: QFileDialog
    const QColor color = QColorDialog::getColor(Qt::white, parent); // caught: QColorDialog
    const QFont font = QFontDialog::getFont(&ok, parent);           // caught: QFontDialog
    QProgressDialog progress(parent);                               // caught: QProgressDialog
    QErrorMessage::qtHandler()->showMessage(QString());             // caught: QErrorMessage
    QWizard wizard(parent);                                         // caught: QWizard
    QPrintDialog print(parent);                                     // caught: QPrintDialog
    QPrintPreviewDialog preview(parent);                            // caught: QPrintPreviewDialog
    QPageSetupDialog setup(parent);                                 // caught: QPageSetupDialog

    PlantedDialog chooser(parent);
    chooser.exec(); // caught: exec()
    QEventLoop loop;
    loop.exec();    // caught: exec()
    chooser.open(); // caught: open()
    chooser.show(); // caught: show() on a dialog
    auto* child = new PlantedChild(parent);
    child->open();       // caught: open()
    child->showNormal(); // caught: showNormal() on a dialog
    std::unique_ptr<PlantedDialog> held = std::make_unique<PlantedChild>(parent);
    held->setVisible(true);                 // caught: setVisible(true) on a dialog
    held->showFullScreen();                 // caught: showFullScreen() on a dialog
    const auto opens = &PlantedChild::open; // caught: open() of a dialog as a slot
    QObject::connect(button, &QPushButton::clicked, child, opens);
    const auto runs = &QDialog::exec; // caught: exec() of a dialog as a slot
    QObject::connect(button, &QPushButton::clicked, child, runs);
}

void showGiven(QDialog& box) {
    box.showMaximized(); // caught: showMaximized() on a dialog
}

void PlantedDialog::reveal() {
    show(); // caught: show() in a dialog
}

void PlantedDialog::forward(bool visible) {
    if (visible) QDialog::setVisible(true); // caught: setVisible(true) in a dialog
}

void PlantedChild::revealAgain() {
    this->showNormal(); // caught: showNormal() in a dialog
}
