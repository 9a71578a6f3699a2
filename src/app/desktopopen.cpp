#include "app/desktopopen.h"

#include "app/programvalues.h"
#include "platform/paintduringrun.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

// How often a notice that waits looks whether it may be shown.
constexpr int WaitCheckMs = 50;

// The notice as the opener's failure: shown when it comes, unless a box of the program is open
// (Services::openBoxes) or a run lets the window paint. It then waits, and is shown once no box is
// open and the event loop delivers events outside any run, at the level the run was started from
// or below: the run has then returned (a window it opened meanwhile runs a loop above that one).
// A box opened anywhere while it waits, by a run or not, holds it back until the last box is
// answered; the notice's own box counts as well, so two notices come one after the other. Nothing is
// shown once context is gone.
std::function<void()> noticeAfterBoxes(Services& services, QObject* context, std::function<void()> notice) {
    return [&services, context, notice = std::move(notice)] {
        const int runLevel = RunLoopLevel();
        if (runLevel < 0 && services.openBoxes() == 0) {
            notice();
            return;
        }
        auto* wait = new QTimer(context);
        QObject::connect(wait, &QTimer::timeout, wait, [&services, wait, runLevel, notice] {
            if (services.openBoxes() > 0 || RunLoopLevel() >= 0) return;
            if (runLevel >= 0 && QThread::currentThread()->loopLevel() > runLevel) return;
            // The box may run its own loop: the notice is held here, not by the timer going away.
            const std::function<void()> show = notice;
            wait->stop();
            wait->deleteLater();
            show();
        });
        wait->start(WaitCheckMs);
    };
}

} // namespace

void OpenHelpPage(Services& services, QObject* context) {
    const QUrl url(programValues().SiteUrl);
    const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toString();
    const auto notice = [&services, shown] {
        services.msgBox(QStringLiteral("无法打开帮助页面：本机没有可打开网页的浏览器或程序。\r\n"
                                       "请用浏览器打开帮助页面：\r\n") +
                            shown,
                        vb::OKOnly | vb::Exclamation, QStringLiteral("提醒"));
    };
    services.openUrl(url, context, noticeAfterBoxes(services, context, notice));
}

void OpenOnDesktop(Services& services, QObject* context, const QString& path) {
    const bool folder = QFileInfo(path).isDir();
    const auto notice = [&services, path, folder] {
        services.msgBox((folder ? QStringLiteral("无法打开文件夹：本机没有可打开它的文件管理器或程序。\r\n")
                                : QStringLiteral("无法打开文件：本机没有可打开它的程序。\r\n")) +
                            QStringLiteral("请手动打开：\r\n") + path,
                        vb::OKOnly | vb::Exclamation, QStringLiteral("提醒"));
    };
    services.openUrl(QUrl::fromLocalFile(path), context, noticeAfterBoxes(services, context, notice));
}

void OpenOnDesktopOr(Services& services, QObject* context, const QString& path,
                     std::function<void()> otherwise) {
    services.openUrl(QUrl::fromLocalFile(path), context, std::move(otherwise));
}
