// Quillora: renames many files at once.

#include "app/frename.h"
#include "app/startup.h"
#include "platform/qtservices.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora"));
    QApplication::setWindowIcon(programIcon());
    // Wayland desktops take the icon and name from the menu entry that this names.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLORA_APP_ID));
    // Dates and times (the status bar's clock panels) read as a Chinese user expects them.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));

    // Qt's own dialogs and context menus speak Chinese like the rest of the program.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QtServices services;
    LockInstanceControl instances;
    const std::unique_ptr<FRename> window = Main(services, instances);
    if (!window) return 0;
    return QApplication::exec();
}
