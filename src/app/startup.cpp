/*
 * Brings the program up in a fixed order: instance check, program-wide values, main window. Main
 * works through the InstanceControl interface, which LockInstanceControl implements over an
 * InstanceLock.
 */
#include "app/startup.h"

#include "app/frename.h"
#include "platform/instancelock.h"

#include <QDirIterator>

struct LockInstanceControl::Impl {
    InstanceLock lock;
};

LockInstanceControl::LockInstanceControl() : d(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
LockInstanceControl::~LockInstanceControl() = default;

bool LockInstanceControl::otherInstanceRunning() {
    // The question has a side effect: when tryLock() succeeds, this process holds the lock from
    // then on.
    return !d->lock.tryLock();
}

void LockInstanceControl::endOtherInstance() {
    d->lock.endOtherInstance();
}

std::unique_ptr<FRename> Main(Services& services, InstanceControl& instances, const StartupEnvironment& env) {
    if (instances.otherInstanceRunning()) {
        const int answer =
            services.msgBox(QStringLiteral("QuilloraV1.0已在运行中或尚未成功关闭！\r\n"
                                           "是——正在运行中，放弃重复运行！\r\n"
                                           "否——尚未成功关闭，强制关闭(然后请重启程序)！"),
                            vb::YesNo | vb::Critical | vb::DefaultButton2, QStringLiteral("消息"));
        // Any answer other than Yes goes on to end the other instance.
        if (answer == vb::Yes) return nullptr;
        instances.endOtherInstance();
    }
    // Must precede the window's construction, so that its code finds the settled values.
    programValues() = settleProgramValues(env);

    auto window = std::make_unique<FRename>(services);
    window->show();
    return window;
}

QIcon programIcon() {
    QIcon icon;
    QDirIterator pngs(QStringLiteral(":/quillora/icons"), {QStringLiteral("*.png")}, QDir::Files,
                      QDirIterator::Subdirectories);
    // Each file is added to the same icon, which picks a fitting size when drawn; with no files
    // found the icon is null.
    while (pngs.hasNext())
        icon.addFile(pngs.next());
    return icon;
}
