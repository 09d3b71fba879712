/*
 * Builds the program's windows over a scratch folder and answers modal message boxes while the
 * test's own call is blocked inside them. AnswerNextBox queues an answer, a timer finds the open
 * box and presses the button, and the shared BoxSeen carries what it showed back to the test. An
 * answer has to be queued before the action that opens its box, because that action does not
 * return until the box closes.
 */
#include "tests/ballastra/qt/Program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <deque>

#include "ballastra/qt/About.h"
#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/StartScreen.h"
#include "ballastra/qt/WeightS.h"
#include "tests/ballastra/SampleFolder.h"

namespace {

struct PendingAnswer {
    QString button;
    // Shared with the test, which reads it after this queue entry is gone.
    std::shared_ptr<BoxSeen> seen;
};

// Answers message boxes in the order they come up, one queued answer each.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer()
        : QObject(qApp)
    {
        // A modal box runs its own event loop, in which this timer keeps firing.
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::Poll);
    }
    void Add(PendingAnswer answer)
    {
        pending_.push_back(std::move(answer));
        poll_.start();
    }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The mark keeps a box that is still up at the next tick from using up the answer meant
        // for the following box.
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        // The queue is never empty here, as the timer runs only while answers wait. The entry is
        // removed before the click, since the click may open another box and re-enter Poll.
        const PendingAnswer answer = pending_.front();
        pending_.pop_front();
        if (pending_.empty())
            poll_.stop();

        BoxSeen& seen = *answer.seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        seen.answered = true;
        if (answer.button.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == answer.button) {
                b->click();
                return;
            }
        }
        // A missing button is recorded among the texts, so a comparison of them shows it, and the
        // box is rejected so that the test does not hang.
        seen.buttons << QStringLiteral("(no button %1)").arg(answer.button);
        box->reject();
    }

    QTimer poll_;
    std::deque<PendingAnswer> pending_;
};

}  // namespace

std::shared_ptr<BoxSeen> AnswerNextBox(const QString& button)
{
    // Created at the first call because its constructor needs the application object, which then
    // owns it.
    static auto* answerer = new BoxAnswerer;
    auto seen = std::make_shared<BoxSeen>();
    answerer->Add({button, seen});
    return seen;
}

QStringList Sorted(QStringList buttons)
{
    buttons.sort();
    return buttons;
}

Files SampleFolder()
{
    return {{QStringLiteral("Aircraft.cfg"), sample::kAircraftFile},
            {QStringLiteral("Ballastra.cfg"), sample::kOwnFile}};
}

Program::Program(const Files& files)
    : previousFolder_(QDir::currentPath())
{
    for (const auto& [name, bytes] : files)
        Write(name, bytes);
    // The files are written and the folder entered before the windows exist, so relative names
    // they open resolve here.
    QDir::setCurrent(folder_.path());
    QApplication::setApplicationName(QStringLiteral("Ballastra"));
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form5 = new TForm5;
}

Program::~Program()
{
    delete Form5;
    delete Form3;
    delete Form2;
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form5 = nullptr;
    // folder_ is removed after this body, so the process has to leave it first.
    QDir::setCurrent(previousFolder_);
}

void Program::Start()
{
    Form1->show();
    // On failure these macros return from Start only; the calling test carries on, already marked
    // as failed.
    QTRY_VERIFY(!Form2->isVisible());
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

QString Program::Path(const QString& name) const
{
    return folder_.filePath(name);
}

QByteArray Program::Read(const QString& name) const
{
    QFile file(Path(name));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Program::Write(const QString& name, const QByteArray& bytes) const
{
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
