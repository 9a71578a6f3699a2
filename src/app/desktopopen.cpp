#include "app/desktopopen.h"

#include "app/programvalues.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QUrl>

void OpenHelpPage(Services& services, QObject* context) {
    const QUrl url(programValues().SiteUrl);
    const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toString();
    services.openUrl(url, context, [&services, shown] {
        services.msgBox(QStringLiteral("无法打开帮助页面：本机没有可打开网页的浏览器或程序。\r\n"
                                       "请用浏览器打开帮助页面：\r\n") +
                            shown,
                        vb::OKOnly | vb::Exclamation, QStringLiteral("提醒"));
    });
}

void OpenOnDesktop(Services& services, QObject* context, const QString& path) {
    const bool folder = QFileInfo(path).isDir();
    services.openUrl(QUrl::fromLocalFile(path), context, [&services, path, folder] {
        services.msgBox((folder ? QStringLiteral("无法打开文件夹：本机没有可打开它的文件管理器或程序。\r\n")
                                : QStringLiteral("无法打开文件：本机没有可打开它的程序。\r\n")) +
                            QStringLiteral("请手动打开：\r\n") + path,
                        vb::OKOnly | vb::Exclamation, QStringLiteral("提醒"));
    });
}

void OpenOnDesktopOr(Services& services, QObject* context, const QString& path,
                     std::function<void()> otherwise) {
    services.openUrl(QUrl::fromLocalFile(path), context, std::move(otherwise));
}
