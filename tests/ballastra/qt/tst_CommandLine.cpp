// The command line: help, version, the aircraft folder to start in, and what ends the program before any
// window opens.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "ballastra/qt/CommandLine.h"

// Calls TakeCommandLine inside a temporary folder holding notes.txt and Karvell/Aircraft.cfg, and
// checks its outcome and the working folder it leaves.
class CommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // The call can change the working folder, so each row starts from the temporary one again.
    void init() { QDir::setCurrent(start_.path()); }
    // Leaves the temporary folder before start_ removes it.
    void cleanupTestCase() { QDir::setCurrent(previous_); }

    void endsBeforeAnyWindow_data();
    void endsBeforeAnyWindow();
    void startsInTheNamedFolder_data();
    void startsInTheNamedFolder();

private:
    // Read when the object is made, before init() first changes the folder.
    QString previous_ = QDir::currentPath();
    QTemporaryDir start_;
};

void CommandLine::initTestCase()
{
    // The version row expects this name and number in the output.
    QCoreApplication::setApplicationName(QStringLiteral("Ballastra"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1"));
    QVERIFY(QDir(start_.path()).mkdir(QStringLiteral("Karvell")));
    // Opening for writing creates the files, empty; Karvell has to exist by then.
    for (const char* name : {"notes.txt", "Karvell/Aircraft.cfg"}) {
        QFile file(start_.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void CommandLine::endsBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");  // a pattern one of its lines matches, or empty for no output at all
    QTest::addColumn<QString>("error");
    // The program's name is left open, as it depends on how the test is started.
    const QString usage = QStringLiteral("^Usage: \\S+ \\[options\\] \\[folder\\]$");
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << usage << "";
    QTest::newRow("help wins over a folder") << QStringList{"Karvell", "--help"} << 0 << usage << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "^Ballastra 1\\.1$"
                             << "";
    QTest::newRow("missing folder") << QStringList{"Hangar"} << 2 << ""
                                    << "^Ballastra: the aircraft folder \"Hangar\" does not exist\\.$";
    QTest::newRow("a file") << QStringList{"notes.txt"} << 2 << ""
                            << "^Ballastra: \"notes\\.txt\" is not a folder\\.$";
    // Too many folders also print the usage, but as an error with code 2.
    QTest::newRow("two folders") << QStringList{"Karvell", "Karvell"} << 2 << "" << usage;
    // The message names the option without its value.
    QTest::newRow("unknown option") << QStringList{"--fuel=100"} << 2 << ""
                                    << "^Unknown option 'fuel'\\.$";
    // Qt's --help-all would promise Qt's own options, which the program does not take.
    QTest::newRow("no --help-all") << QStringList{"--help-all"} << 2 << ""
                                   << "^Unknown option 'help-all'\\.$";
    QTest::newRow("the desktop's start, missing folder")
        << QStringList{"--choose-folder", "Hangar"} << 2 << ""
        << "^Ballastra: the aircraft folder \"Hangar\" does not exist\\.$";
}

void CommandLine::endsBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);
    // The first argument is the program's own name, as on a real command line.
    const CommandLineOutcome outcome = TakeCommandLine(QStringList{"Ballastra"} + arguments);
    // A code means that the program ends here; an outcome without one lets it go on.
    QCOMPARE(outcome.exitCode, std::optional<int>(exitCode));
    for (const auto& [text, pattern] : {std::pair{outcome.output, output}, std::pair{outcome.error, error}}) {
        // Holds both ways: an empty pattern demands silence, any other demands some text.
        QCOMPARE(text.isEmpty(), pattern.isEmpty());
        // With MultilineOption ^ and $ match at each line, so one matching line in a longer help
        // text is enough.
        QVERIFY2(pattern.isEmpty()
                     || QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).hasMatch(),
                 qPrintable(text));
    }
    // A run that ends must not have moved. The path is canonical because the temporary folder may
    // be reached through a link.
    QCOMPARE(QDir::currentPath(), QDir(start_.path()).canonicalPath());
}

void CommandLine::startsInTheNamedFolder_data()
{
    QTest::addColumn<QString>("folder");  // relative to the starting folder; empty for none
    QTest::addColumn<bool>("chooseFolder");
    QTest::addColumn<QString>("workingFolder");
    QTest::newRow("no folder: where it was started") << "" << false << "";
    QTest::newRow("relative") << "Karvell" << false << "Karvell";
    QTest::newRow("with a final slash") << "Karvell/" << false << "Karvell";
    // ABSOLUTE is replaced by the temporary folder's path in the test.
    QTest::newRow("absolute") << "ABSOLUTE/Karvell" << false << "Karvell";
    // The desktop's menu entry: the chooser comes later, where needed; Open With hands over a file.
    QTest::newRow("the desktop's start") << "" << true << "";
    QTest::newRow("the desktop's start in a folder") << "Karvell" << true << "Karvell";
    // A file, refused without --choose-folder, here leads to the folder that holds it.
    QTest::newRow("the desktop's start, the aircraft file") << "Karvell/Aircraft.cfg" << true << "Karvell";
    // The file lies in the starting folder itself, so the expected folder is empty.
    QTest::newRow("the desktop's start, an absolute file") << "ABSOLUTE/notes.txt" << true << "";
}

void CommandLine::startsInTheNamedFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, chooseFolder);
    QFETCH(QString, workingFolder);
    folder.replace(QStringLiteral("ABSOLUTE"), start_.path());
    QStringList arguments{"Ballastra"};
    if (chooseFolder)
        arguments << QStringLiteral("--choose-folder");
    // An empty argument would not be the same as none, so it is left out.
    if (!folder.isEmpty())
        arguments << folder;
    const CommandLineOutcome outcome = TakeCommandLine(arguments);
    QVERIFY(!outcome.exitCode);
    QCOMPARE(outcome.chooseFolder, chooseFolder);
    QVERIFY(outcome.output.isEmpty() && outcome.error.isEmpty());
    // An empty workingFolder gives the starting folder itself.
    QCOMPARE(QDir::currentPath(), QDir(start_.filePath(workingFolder)).canonicalPath());
}

// No window is needed, so the test runs with a QCoreApplication, without a display.
QTEST_GUILESS_MAIN(CommandLine)
#include "tst_CommandLine.moc"
