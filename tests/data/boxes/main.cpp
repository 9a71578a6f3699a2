// Planted for the box check's own test (tests/platform/boxcheckcatches.sh): never built. The
// application's own event loop is the one exec() allowed outside the services layer.

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return QApplication::exec();
}
