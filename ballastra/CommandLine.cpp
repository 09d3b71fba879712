/*
 * Turns the argument list into a CommandLineOutcome without printing or exiting itself. The checks
 * run in a fixed order, parse error, help, version, then folder, and the first that applies
 * decides the outcome. Without a folder the working folder stays as it is; with one it changes for
 * the whole process, which lets the relative configuration file names find the aircraft.
 */
#include "ballastra/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kUsageError = 2;

CommandLineOutcome Ending(int code, const QString& output, const QString& error = {})
{
    return {code, output, error};
}

// Why `folder` cannot be the working folder.
QString Refusal(const QString& folder)
{
    // Called only after QDir::setCurrent has failed, so once the path is known to be an existing
    // folder, lack of permission is the reason left.
    const QFileInfo info(folder);
    const QString program = QCoreApplication::applicationName();
    // Giving both values to one arg call keeps a folder name that contains %1 from being taken for
    // a placeholder.
    if (!info.exists())
        return QStringLiteral("%1: the aircraft folder \"%2\" does not exist.\n").arg(program, folder);
    if (!info.isDir())
        return QStringLiteral("%1: \"%2\" is not a folder.\n").arg(program, folder);
    return QStringLiteral("%1: cannot enter the aircraft folder \"%2\": permission denied.\n").arg(program, folder);
}

}  // namespace

CommandLineOutcome TakeCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plans the Karvell's passenger and fuel load and saves it into Aircraft.cfg and\n"
                       "Ballastra.cfg in the aircraft's folder."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("The aircraft's folder, holding Aircraft.cfg (by default the "
                                                "current folder)."),
                                 QStringLiteral("[folder]"));

    // Unlike process, parse returns on an error instead of ending the program.
    if (!parser.parse(arguments))
        return Ending(kUsageError, {}, parser.errorText() + QLatin1Char('\n') + parser.helpText());
    if (parser.isSet(help))
        return Ending(0, parser.helpText());
    if (parser.isSet(version))
        return Ending(0, QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                             + QLatin1Char('\n'));

    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return Ending(kUsageError, {}, QStringLiteral("Only one aircraft folder, please.\n") + parser.helpText());
    if (folders.size() == 1 && !QDir::setCurrent(folders.front()))
        return Ending(kUsageError, {}, Refusal(folders.front()));
    return {};
}
