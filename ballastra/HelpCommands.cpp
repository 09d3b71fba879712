/*
 * Hands the help page, if it is a file in the working folder, and the home page address to the
 * desktop through QDesktopServices.
 */
#include "ballastra/HelpCommands.h"

#include "ballastra/core/Texts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void OpenHelpPage()
{
    const QFileInfo page(QDir::current(), QString::fromUtf8(core::kHelpPage));
    if (page.isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(page.absoluteFilePath()));
}

void OpenHomePage()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(core::kHomePageAddress)));
}
