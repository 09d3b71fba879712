#include "ballastra/HelpCommands.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void OpenHelpPage()
{
    const QFileInfo page(QDir::current(), QStringLiteral("BallastraHelp.html"));
    if (page.isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(page.absoluteFilePath()));
}

void OpenHomePage()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomePageAddress)));
}
