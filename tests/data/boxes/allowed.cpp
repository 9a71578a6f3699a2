// Planted for the box check's own test (tests/platform/boxcheckcatches.sh): never built. Nothing
// here shows a box or a dialog past the services layer; the check must report no line of it.

#include "planteddialog.h"
#include "platform/services.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QWizardPage>

#include <functional>

// QMessageBox::information(parent, title, text) and dialog.exec() in a comment are not read.
void showAlongServices(Services& services, QWidget* parent, QWidget* window, QLabel* label) {
    PlantedDialog chooser(parent);
    services.execDialog(chooser);
    window->show();
    label->setVisible(true);
    QDialogButtonBox buttons(parent);
    buttons.show();
    QWizardPage page(parent);
    page.show();
    QFile file(QStringLiteral("names.txt"));
    file.open(QIODevice::ReadOnly);
    const QString url = QStringLiteral("https://example.org/a//b");
    chooser.setVisible(false);
}

PlantedDialog::PlantedDialog(QWidget* parent) : QDialog(parent), m_label(new QLabel(this)) {}

void PlantedDialog::fill() {
    m_label->show();
    m_label->setVisible(true);
}

void PlantedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
}

void PlantedDialog::setVisible(bool visible) {
    QDialog::setVisible(visible);
}

// A function of no class after a dialog's member function: its show() is a function it was given.
void runGiven(const std::function<void()>& show) {
    show();
}
