/*
 * Settles which folder the program works in: it repeats the folder chooser until the process's
 * working folder holds the aircraft file, so the result is the working folder itself and the
 * return value only tells success from cancel. The loop tests before it asks, which is why no
 * chooser appears when the start folder already fits.
 */
#include "ballastra/qt/FolderChooser.h"

#include "ballastra/art/PictureResources.h"
#include "ballastra/qt/controls/Dialogs.h"
#include "ballastra/core/ConfigurationFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kLastFolderKey = QStringLiteral("lastAircraftFolder");

// The user's own settings of the program, apart from any aircraft's: ~/.config/Ballastra/Ballastra.conf.
QSettings UserSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ballastra"),
                     QStringLiteral("Ballastra"));
}

QString StartingFolder()
{
    // A remembered folder that has since been deleted fails isDir, and the chooser then opens at
    // the working folder instead.
    const QString remembered = UserSettings().value(kLastFolderKey).toString();
    return !remembered.isEmpty() && QFileInfo(remembered).isDir() ? remembered : QDir::currentPath();
}

// The folder the user picked, or empty when they cancelled.
QString Chosen(const QString& start)
{
    QFileDialog chooser(nullptr, QString::fromUtf8(kChooseFolderTitle), start);
    chooser.setWindowIcon(BallastraWindowIcon());
    chooser.setFileMode(QFileDialog::Directory);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return {};
    return chooser.selectedFiles().front();
}

}  // namespace

bool StartInAircraftFolder()
{
    QString start = StartingFolder();
    while (!core::AircraftFilePresent()) {
        const QString folder = QDir::cleanPath(Chosen(start));
        // cleanPath leaves an empty string empty, so a cancelled chooser is still recognised after
        // the cleaning.
        if (folder.isEmpty())
            return false;
        if (!QDir::setCurrent(folder))
            controls::ShowMessage(nullptr, QStringLiteral("The folder \"%1\" cannot be opened.").arg(folder));
        else if (!core::AircraftFilePresent())
            controls::ShowMessage(nullptr, QStringLiteral("The folder \"%1\" holds no Aircraft.cfg. Please choose the "
                                                          "aircraft's folder, the one that holds it.")
                                               .arg(folder));
        // After a refusal the next chooser opens at the refused folder.
        start = folder;
    }
    UserSettings().setValue(kLastFolderKey, QDir::currentPath());
    return true;
}
