/*
 * Finds the help page and hands it, like the home page, to the desktop as a URL.
 */
#include "ballastra/qt/HelpCommands.h"

#include "ballastra/core/Texts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The help page to open, or empty when there is none.
QString HelpPage()
{
    const QString name = QString::fromUtf8(core::kHelpPage);
    const QString program = QCoreApplication::applicationDirPath();
    // The first hit ends the search, so a page in the working folder wins over an installed one.
    for (const QString& folder : {QDir::currentPath(), program, program + QStringLiteral("/../share/ballastra")}) {
        const QFileInfo page(QDir(folder), name);
        if (page.isFile())
            return page.absoluteFilePath();
    }
    // locate gives an empty string when no data folder holds the page, and OpenHelpPage then opens
    // nothing.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("ballastra/") + name);
}

}  // namespace

void OpenHelpPage()
{
    const QString page = HelpPage();
    if (!page.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::cleanPath(page)));
}

void OpenHomePage()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(core::kHomePageAddress)));
}
