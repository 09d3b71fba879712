// Start-up: the missing-file check, the first reading and applying of the load, the start screen,
// and the error report when a limit is refused.

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/StartScreen.h"
#include "ballastra/qt/WeightS.h"
#include "ballastra/qt/controls/Gauge.h"
#include "ballastra/qt/controls/Image.h"
#include "ballastra/qt/controls/Label.h"
#include "ballastra/qt/controls/ScrollBar.h"
#include "ballastra/qt/controls/SpinEdit.h"
#include "ballastra/qt/controls/Timer.h"
#include "tests/ballastra/cases/StartUp.h"
#include "tests/ballastra/qt/Program.h"

// Runs the program from different sets of files and checks what the windows show once start-up is
// over. The rows come from the case tables through the _data slots. Where start-up is expected to
// succeed, a test calls Program::Start, which runs the event loop until the start screen is done;
// where a report is expected, it shows Form1 itself after lining up the answer. Anything that has
// to happen during start-up, such as a click on the start screen, is set on a timer beforehand.
class StartUp : public QObject {
    Q_OBJECT

private slots:
    void missingAircraftFileEndsTheProgram_data() { RowPerCase(cases::kMissingAircraftFiles); }
    void missingAircraftFileEndsTheProgram();
    void readsTheFilesIntoThePanelsAndTheDialog_data() { RowPerCase(cases::kFirstReadings); }
    void readsTheFilesIntoThePanelsAndTheDialog();
    void startScreenStaysForItsTime_data() { RowPerCase(cases::kStartScreens); }
    void startScreenStaysForItsTime();
    void refusedLimitIsReportedAndTheWindowStillShows_data() { RowPerCase(cases::kRefusedLimitsAtStart); }
    void refusedLimitIsReportedAndTheWindowStillShows();
};

void StartUp::missingAircraftFileEndsTheProgram()
{
    const auto& c = CaseOfRow(cases::kMissingAircraftFiles);
    Program program(Files{});
    // A folder that merely bears the file's name must not pass for the aircraft file.
    if (c.folderInstead)
        QVERIFY(QDir().mkdir(program.Path(QStringLiteral("Aircraft.cfg"))));

    auto box = AnswerNextBox(QStringLiteral("OK"));
    Form1->show();
    // The report may open only after show() has returned, so this waits with the event loop
    // running. In refusedLimitIsReportedAndTheWindowStillShows the box is already answered when
    // show() returns, and a plain check does.
    QTRY_VERIFY(box->answered);
    QCOMPARE(box->text, QString::fromUtf8(c.report));
    QCOMPARE(box->title, QStringLiteral("Ballastra"));
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QCOMPARE(box->buttons, QStringList{QStringLiteral("OK")});
    QTRY_VERIFY(!Form1->isVisible());
    QVERIFY(!Form2->isVisible());
    // The program ends before it creates its own file, so a wrong folder is left as it was found.
    QVERIFY(!QFile::exists(program.Path(QStringLiteral("Ballastra.cfg"))));
}

void StartUp::readsTheFilesIntoThePanelsAndTheDialog()
{
    const auto& c = CaseOfRow(cases::kFirstReadings);
    Files files{{QStringLiteral("Aircraft.cfg"), c.aircraftFile}};
    // A null ownFile means the folder holds no Ballastra.cfg at all, which is not the same as an
    // empty one.
    if (c.ownFile)
        files[QStringLiteral("Ballastra.cfg")] = c.ownFile;
    Program program(files);
    // Without Ballastra.cfg the start screen would stay for 3 s: a click takes it away.
    QTimer::singleShot(10, Form2, [] {
        // In a row with an own file the start screen may already be gone after 10 ms, and then
        // there is nothing to click.
        if (Form2->isVisible())
            QTest::mouseClick(Form2->Image1, Qt::LeftButton);
    });
    program.Start();

    QVERIFY(Form1->isVisible());
    QVERIFY(Form1->RadioButton1->isChecked());
    QVERIFY(Form1->GroupBox1->isVisible());
    QCOMPARE(Form1->SpinEdit1->value(), c.passengers);
    QCOMPARE(Form1->SpinEdit1->maxValue(), c.seats);
    QCOMPARE(Form1->Label5->text(), QString::fromUtf8(c.passengerDisplay));
    QCOMPARE(Form1->Gauge1->percentDone(), c.passengerPercent);
    // The scroll bars and the spin fields show the same load, so value and limit have to agree
    // between them.
    QCOMPARE(Form1->ScrollBar1->value(), c.passengers);
    QCOMPARE(Form1->SpinEdit2->value(), c.fuel);
    QCOMPARE(Form1->SpinEdit2->maxValue(), c.fuelCapacity);
    QCOMPARE(Form1->Label6->text(), QString::fromUtf8(c.fuelDisplay));
    QCOMPARE(Form1->Gauge2->percentDone(), c.fuelPercent);
    QCOMPARE(Form1->ScrollBar2->maximum(), c.fuelCapacity);
    QCOMPARE(Form5->SpinEdit1->value(), c.emptyWeight);
    QCOMPARE(Form5->Label6->text(), QString::fromUtf8(c.emptyWeightDisplay));
    QCOMPARE(Form5->SpinEdit2->value(), c.maxGrossWeight);
    QCOMPARE(Form5->SpinEdit4->value(), c.seats);
    QCOMPARE(Form5->SpinEdit5->value(), c.fuelCapacity);
    // Start-up fills the fields through the same controls a user changes, yet this must not count
    // as a change, or closing right away would ask to save.
    QVERIFY(!Form1->State.Modified);
    QVERIFY(!Form2->Timer1->isActive());
}

void StartUp::startScreenStaysForItsTime()
{
    const auto& c = CaseOfRow(cases::kStartScreens);
    Files files = SampleFolder();
    if (c.ownFile)
        files[QStringLiteral("Ballastra.cfg")] = c.ownFile;
    else
        files.erase(QStringLiteral("Ballastra.cfg"));
    Program program(files);
    bool up = false;
    int interval = -1;
    // The three start values are ones the checks below refuse: the screen not up, an interval no
    // timer has, and the opposite of the expected state. If c.running is true this begins as
    // false, so a timer that never fired can't pass as a good result.
    bool running = !c.running;
    // The lambda writes to local variables by reference, so it has to run before the function
    // ends; it does so inside Start.
    QTimer::singleShot(c.lookAfterMs, Form2, [&] {
        up = Form2->isVisible();
        interval = Form2->Timer1->interval();
        running = Form2->Timer1->isActive();
        // For other values of c.end nothing is pressed, and the start screen has to go by itself.
        if (c.end == cases::StartScreenEnd::ByAClick)
            QTest::mouseClick(Form2->Image1, Qt::LeftButton);
        else if (c.end == cases::StartScreenEnd::ByAKey)
            QTest::keyClick(Form2, Qt::Key_Space);
    });
    program.Start();
    QVERIFY(up);
    QCOMPARE(interval, c.interval);
    QCOMPARE(running, c.running);
    // Neither a click nor a key may alter the interval; ending the screen early leaves it as it
    // was set.
    QCOMPARE(Form2->Timer1->interval(), c.interval);
}

void StartUp::refusedLimitIsReportedAndTheWindowStillShows()
{
    const auto& c = CaseOfRow(cases::kRefusedLimitsAtStart);
    Files files = SampleFolder();
    files[QStringLiteral("Ballastra.cfg")] = c.ownFile;
    Program program(files);
    auto box = AnswerNextBox(QStringLiteral("OK"));
    Form1->show();
    QVERIFY(box->answered);
    QCOMPARE(box->text, QString::fromUtf8(c.report));
    QCOMPARE(box->title, QStringLiteral("Ballastra"));
    QCOMPARE(box->icon, QMessageBox::Critical);
    // The refusal ends neither the program nor the start-up: the start screen has gone and the
    // main window is there to work with.
    QVERIFY(!Form2->isVisible());
    QVERIFY(Form1->isVisible());
}

QTEST_MAIN(StartUp)
#include "tst_StartUp.moc"
