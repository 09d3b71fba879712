// The command line: help, version, the aircraft folder to start in, and what ends the program before any
// window opens.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "ballastra/CommandLine.h"

class CommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init before each data row, not just each function. TakeCommandLine can change
    // the current folder of the whole process, so without this a row would start where the one
    // before it ended.
    void init() { QDir::setCurrent(start_.path()); }
    void cleanupTestCase() { QDir::setCurrent(previous_); }

    void endsBeforeAnyWindow_data();
    void endsBeforeAnyWindow();
    void startsInTheNamedFolder_data();
    void startsInTheNamedFolder();

private:
    // Read when the object is built, before init first moves away. cleanupTestCase returns there,
    // so the process no longer stands in start_ when its destructor removes the folder.
    QString previous_ = QDir::currentPath();
    QTemporaryDir start_;
};

void CommandLine::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Ballastra"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1"));
    QVERIFY(QDir(start_.path()).mkdir(QStringLiteral("Karvell")));
    QFile file(start_.filePath(QStringLiteral("notes.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void CommandLine::endsBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");  // a pattern one of its lines matches, or empty for no output at all
    QTest::addColumn<QString>("error");
    const QString usage = QStringLiteral("^Usage: \\S+ \\[options\\] \\[folder\\]$");
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << usage << "";
    // Karvell exists, so without --help this row would start there; the check of the current
    // folder shows that it is not entered.
    QTest::newRow("help wins over a folder") << QStringList{"Karvell", "--help"} << 0 << usage << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "^Ballastra 1\\.1$"
                             << "";
    QTest::newRow("missing folder") << QStringList{"Hangar"} << 2 << ""
                                    << "^Ballastra: the aircraft folder \"Hangar\" does not exist\\.$";
    QTest::newRow("a file") << QStringList{"notes.txt"} << 2 << ""
                            << "^Ballastra: \"notes\\.txt\" is not a folder\\.$";
    // Karvell exists, so it is the count that is refused, and the usage line goes to the error
    // text with exit code 2.
    QTest::newRow("two folders") << QStringList{"Karvell", "Karvell"} << 2 << "" << usage;
    QTest::newRow("unknown option") << QStringList{"--fuel=100"} << 2 << ""
                                    << "^Unknown option 'fuel'\\.$";
}

void CommandLine::endsBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);
    // The first item is the program's name, as in argv.
    const CommandLineOutcome outcome = TakeCommandLine(QStringList{"Ballastra"} + arguments);
    QCOMPARE(outcome.exitCode, std::optional<int>(exitCode));
    for (const auto& [text, pattern] : {std::pair{outcome.output, output}, std::pair{outcome.error, error}}) {
        // Emptiness is compared first because an empty pattern would match any text.
        QCOMPARE(text.isEmpty(), pattern.isEmpty());
        // Multiline mode lets ^ and $ match at each line, so one matching line within a longer
        // help text is enough.
        QVERIFY2(pattern.isEmpty()
                     || QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).hasMatch(),
                 qPrintable(text));
    }
    // Ending leaves the current folder alone. canonicalPath resolves links that the temporary path
    // may contain.
    QCOMPARE(QDir::currentPath(), QDir(start_.path()).canonicalPath());
}

void CommandLine::startsInTheNamedFolder_data()
{
    QTest::addColumn<QString>("folder");  // relative to the starting folder; empty for none
    QTest::addColumn<QString>("workingFolder");
    QTest::newRow("no folder: where it was started") << ""
                                                     << "";
    QTest::newRow("relative") << "Karvell"
                              << "Karvell";
    QTest::newRow("with a final slash") << "Karvell/"
                                        << "Karvell";
    QTest::newRow("absolute") << "ABSOLUTE/Karvell"
                              << "Karvell";
}

void CommandLine::startsInTheNamedFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, workingFolder);
    // The temporary path differs from run to run, so the row holds a placeholder for it.
    folder.replace(QStringLiteral("ABSOLUTE"), start_.path());
    // An empty column stands for no argument at all, not for an empty one.
    const CommandLineOutcome outcome =
        TakeCommandLine(folder.isEmpty() ? QStringList{"Ballastra"} : QStringList{"Ballastra", folder});
    // No exit code means that the program goes on, unlike the 0 of help and version.
    QVERIFY(!outcome.exitCode);
    QVERIFY(outcome.output.isEmpty() && outcome.error.isEmpty());
    QCOMPARE(QDir::currentPath(), QDir(start_.filePath(workingFolder)).canonicalPath());
}

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(CommandLine)
#include "tst_CommandLine.moc"
