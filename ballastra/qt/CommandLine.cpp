/*
 * Turns the arguments into an outcome for the caller to act on, without printing or exiting
 * itself. Checks run in a fixed order: parse errors, help, version, the number of folders, then
 * entering the folder. An outcome without an exit code means the program goes on.
 */
#include "ballastra/qt/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kUsageError = 2;

CommandLineOutcome Ending(int code, const QString& output, const QString& error = {})
{
    return {code, output, error, false};
}

// Why `folder` cannot be the working folder.
QString Refusal(const QString& folder)
{
    // Asked only after the folder could not be entered. A missing path is no folder either, so
    // existence is tested first to give the more exact message.
    const QFileInfo info(folder);
    const QString program = QCoreApplication::applicationName();
    if (!info.exists())
        return QStringLiteral("%1: the aircraft folder \"%2\" does not exist.\n").arg(program, folder);
    if (!info.isDir())
        return QStringLiteral("%1: \"%2\" is not a folder.\n").arg(program, folder);
    // The reason left once the others are ruled out. Both texts go into one arg call, so a "%1"
    // within a folder's name is not replaced in turn.
    return QStringLiteral("%1: cannot enter the aircraft folder \"%2\": permission denied.\n").arg(program, folder);
}

}  // namespace

CommandLineOutcome TakeCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plans the Karvell's passenger and fuel load and saves it into Aircraft.cfg and\n"
                       "Ballastra.cfg in the aircraft's folder."));
    // Qt's own help option adds --help-all, which promises Qt's options; the program takes none of them
    // (its windows start only after the command line is read), so its help lists its own options only.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption chooseFolder(
        QStringLiteral("choose-folder"),
        QStringLiteral("Where the folder holds no Aircraft.cfg, asks for the aircraft's folder in a window, "
                       "starting at the one chosen last; a file stands for its folder. For the desktop's menu "
                       "entry."));
    parser.addOption(chooseFolder);
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("The aircraft's folder, holding Aircraft.cfg (by default the "
                                                "current folder)."),
                                 QStringLiteral("[folder]"));

    // parse only reports a failure, where process would print and end the program. As it comes
    // first, "--help" beside an unknown option still gives code 2.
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
    CommandLineOutcome outcome;
    outcome.chooseFolder = parser.isSet(chooseFolder);
    if (folders.isEmpty())
        return outcome;
    QString folder = folders.front();
    // With the option, "planes/k/Aircraft.cfg" becomes the absolute path of "planes/k". Without it
    // the file stays as given, and Refusal says that it is not a folder.
    if (outcome.chooseFolder && QFileInfo(folder).isFile())
        folder = QFileInfo(folder).absolutePath();
    // Changes the working folder of the whole process, so relative paths resolve from there
    // afterwards. Being the last step, it leaves the folder alone when anything earlier ends the
    // program.
    if (!QDir::setCurrent(folder))
        return Ending(kUsageError, {}, Refusal(folder));
    return outcome;
}
