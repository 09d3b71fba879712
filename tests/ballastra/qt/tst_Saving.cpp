// Saving the load: what WriteConfiguration writes into which file, the answers to its question, closing
// the main window, refused writes, and real aircraft files changed only where the program writes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/StartScreen.h"
#include "ballastra/qt/WeightS.h"
#include "ballastra/qt/controls/Image.h"
#include "ballastra/qt/controls/Label.h"
#include "ballastra/qt/controls/SpinEdit.h"
#include "ballastra/qt/controls/Timer.h"
#include "tests/ballastra/SampleFolder.h"
#include "tests/ballastra/cases/Saving.h"
#include "tests/ballastra/qt/Program.h"

namespace {

// Splitting at '\n' alone leaves a '\r' at the end of each line of a CRLF file. Trimming takes it
// off together with the outer blanks, so a caller can look for a whole line by its text whichever
// line ending was written. Blanks inside stay: "a = 1\r" becomes "a = 1", not "a=1".
QByteArrayList Lines(const QByteArray& bytes)
{
    QByteArrayList lines = bytes.split('\n');
    for (QByteArray& line : lines)
        line = line.trimmed();
    return lines;
}

}  // namespace

// Each slot ending in _data makes the rows, and its partner runs once per row and takes its case
// back with CaseOfRow. A test puts the files in place, starts the program, changes the load
// through Form1 and compares State.Modified and the bytes on disk with the row. AnswerNextBox has
// to come before the step that opens a box, because that step returns only when the box is gone;
// what the box showed is read afterwards.
class Saving : public QObject {
    Q_OBJECT

private slots:
    void yesWritesBothFiles_data() { RowPerCase(cases::kSaves); }
    void yesWritesBothFiles();
    void noOrCancelWritesNothing_data() { RowPerCase(cases::kUnsaved); }
    void noOrCancelWritesNothing();
    void firstWriteCreatesTheOwnFile_data() { RowPerCase(cases::kFirstSaves); }
    void firstWriteCreatesTheOwnFile();
    void closingAsksOnlyAfterAChange_data() { RowPerCase(cases::kClosings); }
    void closingAsksOnlyAfterAChange();
    void refusedSaveKeepsTheLoadChanged_data() { RowPerCase(cases::kRefusedSaves); }
    void refusedSaveKeepsTheLoadChanged();
    void realAircraftFilesChangeOnlyWhereWritten_data();
    void realAircraftFilesChangeOnlyWhereWritten();
};

void Saving::yesWritesBothFiles()
{
    const auto& c = CaseOfRow(cases::kSaves);
    Files files = SampleFolder();
    // A fixed own file goes in first, so the result can be compared with the row's bytes as a
    // whole.
    files[QStringLiteral("Ballastra.cfg")] = cases::kSavedOwnFileBefore;
    files[QStringLiteral("Aircraft.cfg")] = QByteArray::fromStdString(cases::SampleAircraftFileHolding("20000"));
    Program program(files);
    program.Start();
    Form1->SpinEdit1->setValue(c.passengers);
    Form1->SpinEdit2->setValue(c.fuel);

    auto box = AnswerNextBox(QStringLiteral("&Yes"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(box->answered);
    QCOMPARE(box->text, QString::fromUtf8(cases::kSaveQuestion));
    QCOMPARE(box->title, QStringLiteral("Confirm"));
    QCOMPARE(box->icon, QMessageBox::Question);
    // The order of buttons in a message box depends on the platform style, so the texts are
    // compared sorted; '&' sorts before letters, which puts "Cancel" last.
    QCOMPARE(Sorted(box->buttons), (QStringList{"&No", "&Yes", "Cancel"}));
    QVERIFY(!Form1->State.Modified);

    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), QByteArray(c.ownFileAfter));
    // The aircraft file is searched only for the lines the row expects; that the rest of such a
    // file stays as it was is the matter of realAircraftFilesChangeOnlyWhereWritten.
    const QByteArrayList lines = Lines(program.Read(QStringLiteral("Aircraft.cfg")));
    for (const std::string& expected : sample::ExpectedAircraftLines(c.stationLoad, c.tankQuantity))
        QVERIFY2(lines.contains(QByteArray::fromStdString(expected)), expected.c_str());
}

void Saving::noOrCancelWritesNothing()
{
    const auto& c = CaseOfRow(cases::kUnsaved);
    Program program(SampleFolder());
    program.Start();
    // Both files are read after Start, so the reference is what the running program found or left
    // there, and a later difference can only come from the steps below.
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    const QByteArray own = program.Read(QStringLiteral("Ballastra.cfg"));
    Form1->SpinEdit1->setValue(12);

    auto box = AnswerNextBox(QString::fromUtf8(c.answer));
    Form1->Save1->trigger();
    QVERIFY(box->answered);
    // No and Cancel both leave the load marked as changed, so a later close or save still knows
    // there is something to write.
    QVERIFY(Form1->State.Modified);
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), own);
}

void Saving::firstWriteCreatesTheOwnFile()
{
    const auto& c = CaseOfRow(cases::kFirstSaves);
    Files files = SampleFolder();
    files.erase(QStringLiteral("Ballastra.cfg"));
    Program program(files);
    // Form2 exists once Program is built, and Start runs the event loop, so the timer has to be
    // set between the two: the click then lands while the start screen is up. With Form2 as
    // context the call is dropped should the form be gone.
    QTimer::singleShot(10, Form2, [] { QTest::mouseClick(Form2->Image1, Qt::LeftButton); });
    program.Start();
    Form1->SpinEdit1->setValue(c.passengers);
    auto box = AnswerNextBox(QStringLiteral("&Yes"));
    Form1->Save1->trigger();
    QVERIFY(box->answered);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), QByteArray(c.ownFileAfter));
}

void Saving::closingAsksOnlyAfterAChange()
{
    const auto& c = CaseOfRow(cases::kClosings);
    Program program(SampleFolder());
    program.Start();
    const QByteArray own = program.Read(QStringLiteral("Ballastra.cfg"));
    if (c.before != cases::BeforeClosing::Nothing)
        Form1->SpinEdit1->setValue(12);
    // SpinEdit1 has just been set to 12. Reopening gives that change up and saving writes it, so
    // both rows reach the close with an unchanged load, while a plain change reaches it still
    // unsaved.
    if (c.before == cases::BeforeClosing::ChangeAndReopen) {
        AnswerNextBox(QStringLiteral("&Yes"));
        Form1->Reload1->trigger();
    } else if (c.before == cases::BeforeClosing::ChangeAndSave) {
        AnswerNextBox(QStringLiteral("&Yes"));
        Form1->Save1->trigger();
    }

    // Stays null in a row where no question may come, and then no answer is waiting either. Hence
    // each use of it below is guarded by c.asked.
    std::shared_ptr<BoxSeen> box;
    if (c.asked)
        box = AnswerNextBox(QString::fromUtf8(c.answer));
    Form1->ExitBeenden1->trigger();
    if (c.asked)
        QVERIFY(box->answered);
    QCOMPARE(!Form1->isVisible(), c.closes);
    // The reference was read before the change, so c.written covers the whole run: a row that
    // saved through Save1 counts as written even when the close itself wrote nothing.
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")) != own, c.written);
    if (c.closes)
        return;
    // Cancel kept the window open with the load as it was, still changed: the next close asks again.
    QCOMPARE(Form1->SpinEdit1->value(), 12);
    QVERIFY(Form1->State.Modified);
    auto again = AnswerNextBox(QStringLiteral("&No"));
    // The first attempt went through the menu action, this one goes straight to close(), so both
    // ways out have to ask.
    Form1->close();
    QVERIFY(again->answered);
    QVERIFY(!Form1->isVisible());
}

void Saving::refusedSaveKeepsTheLoadChanged()
{
    const auto& c = CaseOfRow(cases::kRefusedSaves);
    Program program(SampleFolder());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    const QByteArray own = program.Read(QStringLiteral("Ballastra.cfg"));
    // Read-only as the platform's read-only attribute: it holds for every user.
    QVERIFY(::chmod(QFile::encodeName(program.Path(QString::fromUtf8(c.readOnly))).constData(), 0444) == 0);
    Form1->SpinEdit1->setValue(12);

    // Two boxes follow one another within a single click or close, so both answers are lined up
    // beforehand, in the order of the boxes. Swapped, "OK" would meet the question, which has no
    // such button.
    auto question = AnswerNextBox(QStringLiteral("&Yes"));
    auto report = AnswerNextBox(QStringLiteral("OK"));
    if (c.byClosing)
        Form1->close();
    else
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(question->answered);
    QVERIFY(report->answered);
    QCOMPARE(report->text, QString::fromUtf8(c.report));
    QCOMPARE(report->title, QStringLiteral("Ballastra"));
    QCOMPARE(report->icon, QMessageBox::Critical);
    QCOMPARE(report->buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(Form1->isVisible());
    QVERIFY(Form1->State.Modified);
    // Both files are compared although only one is read-only: a refused save must not leave one
    // file new and the other old.
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), own);
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);

    auto again = AnswerNextBox(QStringLiteral("&No"));
    Form1->close();
    QVERIFY(again->answered);
    QCOMPARE(again->text, QString::fromUtf8(cases::kSaveQuestion));
    QVERIFY(!Form1->isVisible());
}

void Saving::realAircraftFilesChangeOnlyWhereWritten_data()
{
    const QString folder = QStringLiteral(BALLASTRA_SHARED_FIXTURES "/aircraft-cfg/");
    // A skip in the _data slot skips its partner too, so a machine without the shared files
    // reports a skipped test and not a failed one.
    if (!QFileInfo(folder).isDir())
        QSKIP(qPrintable("the real aircraft files are not at " + folder));
    RowPerCase(cases::kRealAircraftFiles);
}

void Saving::realAircraftFilesChangeOnlyWhereWritten()
{
    const auto& c = CaseOfRow(cases::kRealAircraftFiles);
    const QString nameInFolder = QString::fromUtf8(c.nameInFolder);
    QFile source(QStringLiteral(BALLASTRA_SHARED_FIXTURES "/aircraft-cfg/") + QString::fromUtf8(c.file));
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
    const QByteArray original = source.readAll();
    Files files = SampleFolder();
    // The sample's aircraft file makes way, so the real one is the only aircraft file the program
    // can find.
    files.erase(QStringLiteral("Aircraft.cfg"));
    files[nameInFolder] = original;
    Program program(files);
    program.Start();
    QCOMPARE(Form5->SpinEdit2->value(), c.maxGrossWeight);
    QCOMPARE(Form5->SpinEdit1->value(), c.emptyWeight);
    QCOMPARE(Form1->SpinEdit2->maxValue(), 18250);

    Form1->SpinEdit1->setValue(cases::kRealAircraftFilePassengers);
    AnswerNextBox(QStringLiteral("&Yes"));
    Form1->Save1->trigger();
    // Saved into the aircraft's own file, under its own name.
    QStringList names = QDir(program.Path(QString())).entryList(QDir::Files);
    names.sort();
    QCOMPARE(names, Sorted({nameInFolder, QStringLiteral("Ballastra.cfg")}));
    const QByteArray written = program.Read(nameInFolder);

    // Every line the program does not write is still there, byte for byte and in order; the lines it
    // writes name the program's five keys.
    const QByteArrayList before = original.split('\n');
    const QByteArrayList after = written.split('\n');
    QByteArrayList keys;
    for (const std::string& key : cases::kWrittenKeys)
        keys << QByteArray::fromStdString(key);
    int next = 0;
    int changed = 0;
    for (const QByteArray& line : after) {
        if (next < before.size() && line == before[next]) {
            ++next;
            continue;
        }
        const QByteArray key = line.left(line.indexOf('=')).trimmed().toUpper();
        QVERIFY2(keys.contains(key), line.constData());
        QVERIFY2(line.contains(cases::kWrittenStationLoad) || line.contains(cases::kWrittenTankQuantity),
                 line.constData());
        ++changed;
        // A replaced line stands where the old one stood.
        if (next < before.size() && before[next].left(before[next].indexOf('=')).trimmed().toUpper() == key)
            ++next;
    }
    // A lost original line would hold the index at its place, and this comparison would fail.
    QCOMPARE(next, before.size());
    // A written line equal to the old one passes as untouched and isn't counted, so the written
    // values have to differ from those in the real files.
    QCOMPARE(changed, int(cases::kWrittenKeys.size()));
}

// The class with Q_OBJECT stands in this .cpp and not in a header, so its moc output has to be
// included here, below the class.
QTEST_MAIN(Saving)
#include "tst_Saving.moc"
