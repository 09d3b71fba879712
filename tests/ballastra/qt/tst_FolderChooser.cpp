// The start from the desktop's menu: the folder chooser where the working folder holds no aircraft file, the
// folder remembered for the next start, a refused folder, and Cancel.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

#include "ballastra/qt/FolderChooser.h"
#include "tests/ballastra/qt/Program.h"

namespace {

// What a folder chooser showed when it came up.
struct ChooserSeen {
    QString title;
    QString startFolder;
    bool folders = false;  // it picks folders
};

// Answers the folder choosers in the order they come up: with a folder, or with Cancel when it is empty.
class ChooserAnswerer : public QObject {
public:
    // The test is held inside StartInAircraftFolder() while a chooser is up, so the answer has to
    // come from a timer, which fires in the event loop that runs meanwhile.
    ChooserAnswerer()
    {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, &ChooserAnswerer::Poll);
    }
    // Queues one answer and must be called before the start that brings the chooser up. The queue
    // and the test share the returned record, whose fields keep their defaults until Poll() meets
    // the chooser.
    std::shared_ptr<ChooserSeen> Add(const QString& folder)
    {
        auto seen = std::make_shared<ChooserSeen>();
        pending_.push_back({folder, seen});
        poll_.start();
        return seen;
    }
    int Unanswered() const { return int(pending_.size()); }

private:
    void Poll()
    {
        // Null also when the modal window is of another kind, such as a message box. It is then
        // left alone and the polling goes on, so a box between two choosers uses up no folder.
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // An answered chooser may still be the active window at the next tick. Without the mark it
        // would take the answer meant for the one after it.
        if (!chooser || !chooser->isVisible() || chooser->property("answered").toBool())
            return;
        chooser->setProperty("answered", true);
        // The queue is not empty here: Add() starts the timer after queuing, and the last answer
        // stops it. The pair is copied, so it outlives pop_front().
        const auto [folder, seen] = pending_.front();
        pending_.pop_front();
        if (pending_.empty())
            poll_.stop();
        // Read before the answer, as selecting a folder can change what the chooser shows and
        // closing it ends its use.
        seen->title = chooser->windowTitle();
        seen->startFolder = chooser->directory().absolutePath();
        seen->folders = chooser->fileMode() == QFileDialog::Directory;
        if (folder.isEmpty()) {
            chooser->reject();
            return;
        }
        chooser->selectFile(folder);
        // QFileDialog makes accept() protected while QDialog has it public. The call is virtual,
        // so it still runs the file dialog's own handling of the selection.
        static_cast<QDialog*>(chooser)->accept();  // as its Choose button does
    }

    QTimer poll_;
    std::deque<std::pair<QString, std::shared_ptr<ChooserSeen>>> pending_;
};

}  // namespace

class FolderChooser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // The tests leave the process in a temporary folder that is deleted along with this object.
    void cleanupTestCase() { QDir::setCurrent(previous_); }

    void aircraftFolderNeedsNoChoice();
    void chosenFolderIsRememberedForTheNextStart();
    void folderWithoutAircraftFileIsRefused();
    void cancelEndsQuietly();

private:
    // Opens the settings file afresh and reads what the program stored. The result is empty if the
    // file or the key is missing.
    QString Remembered() const
    {
        return QSettings(config_.filePath(QStringLiteral("Ballastra/Ballastra.conf")), QSettings::IniFormat)
            .value(QStringLiteral("lastAircraftFolder"))
            .toString();
    }

    QString previous_ = QDir::currentPath();
    QTemporaryDir config_;  // the user's configuration folder
    QTemporaryDir home_;    // where the desktop starts the program
    QTemporaryDir aircraft_;
    QTemporaryDir empty_;
    ChooserAnswerer choosers_;
};

void FolderChooser::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    QApplication::setApplicationName(QStringLiteral("Ballastra"));
    QFile file(aircraft_.filePath(QStringLiteral("aircraft.cfg")));  // any spelling of the name
    // Opening for writing creates the file and nothing is put in it, so in these tests its
    // presence alone has to be enough.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void FolderChooser::init()
{
    // Forgets the folder an earlier test left behind. removeRecursively() deletes the folder
    // itself too, hence the mkpath().
    QVERIFY(QDir(config_.path()).removeRecursively() && QDir().mkpath(config_.path()));
    QVERIFY(QDir::setCurrent(home_.path()));
}

void FolderChooser::cleanup()
{
    // An answer left over means that an expected chooser never came up, and it would go to the
    // next test's chooser.
    QCOMPARE(choosers_.Unanswered(), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void FolderChooser::aircraftFolderNeedsNoChoice()
{
    QVERIFY(QDir::setCurrent(aircraft_.path()));
    QVERIFY(StartInAircraftFolder());
    // The working folder reads back with symbolic links resolved, which the temporary folder's own
    // path need not be; hence the canonical path in these comparisons.
    QCOMPARE(QDir::currentPath(), QDir(aircraft_.path()).canonicalPath());
    // Remembered although no chooser was shown.
    QCOMPARE(Remembered(), QDir(aircraft_.path()).canonicalPath());
}

void FolderChooser::chosenFolderIsRememberedForTheNextStart()
{
    // Nothing remembered yet: the chooser starts where the program was started.
    const auto first = choosers_.Add(aircraft_.path());
    QVERIFY(StartInAircraftFolder());
    QCOMPARE(first->title, QStringLiteral("Ballastra: choose the aircraft's folder"));
    QVERIFY(first->folders);
    QCOMPARE(first->startFolder, QDir(home_.path()).canonicalPath());
    QCOMPARE(QDir::currentPath(), QDir(aircraft_.path()).canonicalPath());
    QCOMPARE(Remembered(), QDir(aircraft_.path()).canonicalPath());

    // The next start from the menu begins there, and a folder that has gone since is passed over.
    QVERIFY(QDir::setCurrent(home_.path()));
    const auto second = choosers_.Add(aircraft_.path());
    QVERIFY(StartInAircraftFolder());
    QCOMPARE(second->startFolder, QDir(aircraft_.path()).canonicalPath());

    // The temporary QSettings writes the file when it is destroyed at the end of the statement, so
    // the next start finds the changed value. The folder "gone" is never created.
    QSettings(config_.filePath(QStringLiteral("Ballastra/Ballastra.conf")), QSettings::IniFormat)
        .setValue(QStringLiteral("lastAircraftFolder"), home_.filePath(QStringLiteral("gone")));
    QVERIFY(QDir::setCurrent(home_.path()));
    const auto third = choosers_.Add(aircraft_.path());
    QVERIFY(StartInAircraftFolder());
    QCOMPARE(third->startFolder, QDir(home_.path()).canonicalPath());
}

void FolderChooser::folderWithoutAircraftFileIsRefused()
{
    // The answers follow the order of events: the wrong folder, the refusal box, then the chooser
    // that comes up again.
    const auto wrong = choosers_.Add(empty_.path());
    const auto refusal = AnswerNextBox(QStringLiteral("OK"));
    const auto again = choosers_.Add(aircraft_.path());
    QVERIFY(StartInAircraftFolder());
    QVERIFY(refusal->answered);
    QCOMPARE(refusal->title, QStringLiteral("Ballastra"));
    QCOMPARE(refusal->text, QStringLiteral("The folder \"%1\" holds no Aircraft.cfg. Please choose the aircraft's "
                                           "folder, the one that holds it.")
                                .arg(QDir(empty_.path()).canonicalPath()));
    // After a refusal the chooser begins in the refused folder, not in the one the program was
    // started from.
    QCOMPARE(again->startFolder, QDir(empty_.path()).canonicalPath());
    QCOMPARE(QDir::currentPath(), QDir(aircraft_.path()).canonicalPath());
    QCOMPARE(Remembered(), QDir(aircraft_.path()).canonicalPath());
}

void FolderChooser::cancelEndsQuietly()
{
    const auto cancelled = choosers_.Add(QString());
    QVERIFY(!StartInAircraftFolder());
    // A title shows that the chooser did come up and that the start did not fail before it.
    QVERIFY(!cancelled->title.isEmpty());
    QCOMPARE(QDir::currentPath(), QDir(home_.path()).canonicalPath());
    QVERIFY(Remembered().isEmpty());
    // Stricter than an empty value: a cancelled start must not write a settings file at all.
    QVERIFY(!QFile::exists(config_.filePath(QStringLiteral("Ballastra/Ballastra.conf"))));
}

QTEST_MAIN(FolderChooser)
#include "tst_FolderChooser.moc"
