// Planted for the box check's own test (tests/platform/boxcheckcatches.sh): never built. The
// services layer itself asks the boxes and runs the dialogs: nothing here is reported.

#include <QColorDialog>
#include <QDialog>
#include <QMessageBox>

int askBox(QWidget* owner) {
    QMessageBox box(owner);
    return box.exec();
}

int askDialog(QDialog& dialog) {
    dialog.show();
    dialog.open();
    return dialog.exec();
}

QColor askColor(QWidget* owner) {
    return QColorDialog::getColor(Qt::white, owner);
}
