#include "app/desktopopen.h"

#include "app/programvalues.h"
#include "platform/paintduringrun.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

// How often a notice that waits for a run looks whether the run has ended.
constexpr int RunEndCheckMs = 50;

// The notice as the opener's failure: shown when it comes, unless it comes while a run goes on (it
// lets the window paint, or a box it closes with is open). It then waits, and is shown once the
// event loop the run was started from delivers events again outside any run: the run has then
// returned. A box the run opens meanwhile runs a loop above that one, so the notice waits for the
// box too. Nothing is shown once context is gone.
std::function<void()> noticeAfterRuns(QObject* context, std::function<void()> notice) {
    return [context, notice = std::move(notice)] {
        const int runLevel = RunLoopLevel();
        if (runLevel < 0) {
            notice();
            return;
        }
        auto* wait = new QTimer(context);
        QObject::connect(wait, &QTimer::timeout, wait, [wait, runLevel, notice] {
            if (RunLoopLevel() >= 0 || QThread::currentThread()->loopLevel() > runLevel) return;
            // The box may run its own loop: the notice is held here, not by the timer going away.
            const std::function<void()> show = notice;
            wait->stop();
            wait->deleteLater();
            show();
        });
        wait->start(RunEndCheckMs);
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
    services.openUrl(url, context, noticeAfterRuns(context, notice));
}

void OpenOnDesktop(Services& services, QObject* context, const QString& path) {
    const bool folder = QFileInfo(path).isDir();
    const auto notice = [&services, path, folder] {
        services.msgBox((folder ? QStringLiteral("无法打开文件夹：本机没有可打开它的文件管理器或程序。\r\n")
                                : QStringLiteral("无法打开文件：本机没有可打开它的程序。\r\n")) +
                            QStringLiteral("请手动打开：\r\n") + path,
                        vb::OKOnly | vb::Exclamation, QStringLiteral("提醒"));
    };
    services.openUrl(QUrl::fromLocalFile(path), context, noticeAfterRuns(context, notice));
}

void OpenOnDesktopOr(Services& services, QObject* context, const QString& path,
                     std::function<void()> otherwise) {
    services.openUrl(QUrl::fromLocalFile(path), context, std::move(otherwise));
}
