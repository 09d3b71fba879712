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
#include "tests/ballastra/qt/Program.h"

class StartUp : public QObject {
    Q_OBJECT

private slots:
    void missingAircraftFileEndsTheProgram_data();
    void missingAircraftFileEndsTheProgram();
    void withoutOwnFileTheDefaultsApply();
    void readsBothFilesIntoThePanelsAndTheDialog();
    void startScreenStaysForItsDisplayTime();
    void startScreenWithZeroDelayWaitsForAClick();
    void negativeLimitIsReportedAndTheWindowStillShows();
};

void StartUp::missingAircraftFileEndsTheProgram_data()
{
    QTest::addColumn<bool>("directoryInstead");
    QTest::newRow("no file") << false;
    QTest::newRow("a folder named Aircraft.cfg") << true;
}

void StartUp::missingAircraftFileEndsTheProgram()
{
    QFETCH(bool, directoryInstead);
    Program program(Files{});
    if (directoryInstead)
        QVERIFY(QDir().mkdir(program.Path(QStringLiteral("Aircraft.cfg"))));

    auto box = AnswerNextBox(QStringLiteral("OK"));
    Form1->show();
    QTRY_VERIFY(box->answered);
    QCOMPARE(box->text, QStringLiteral("Error: Cant find Aircraft.cfg file !!!"));
    QCOMPARE(box->title, QStringLiteral("Ballastra"));
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QCOMPARE(box->buttons, QStringList{QStringLiteral("OK")});
    QTRY_VERIFY(!Form1->isVisible());
    QVERIFY(!Form2->isVisible());
    QVERIFY(!QFile::exists(program.Path(QStringLiteral("Ballastra.cfg"))));
}

void StartUp::withoutOwnFileTheDefaultsApply()
{
    Program program({{QStringLiteral("Aircraft.cfg"), "[other]\r\nx=1\r\n"}});
    // The default display time is 3000 ms; a click takes the start screen away sooner.
    QTimer::singleShot(50, [] {
        QCOMPARE(Form2->Timer1->interval(), 3000);
        QVERIFY(Form2->Timer1->isActive());
        QTest::mouseClick(Form2->Image1, Qt::LeftButton);
    });
    program.Start();

    QCOMPARE(Form1->SpinEdit1->value(), 0);
    QCOMPARE(Form1->SpinEdit1->maxValue(), 86);
    QCOMPARE(Form1->Label5->text(), QStringLiteral("0 lbs = 0 kg"));  // shown although the value never changed
    QCOMPARE(Form1->SpinEdit2->value(), 18250);
    QCOMPARE(Form1->SpinEdit2->maxValue(), 18250);
    QCOMPARE(Form1->Label6->text(), QStringLiteral("18250 lbs = 8276 kg"));
    QCOMPARE(Form5->SpinEdit1->value(), 43308);
    QCOMPARE(Form5->SpinEdit2->value(), 73014);
    QCOMPARE(Form5->SpinEdit4->value(), 86);
    QCOMPARE(Form5->SpinEdit5->value(), 18250);
    QVERIFY(!Form1->State.Modified);
    QVERIFY(!Form2->Timer1->isActive());
}

void StartUp::readsBothFilesIntoThePanelsAndTheDialog()
{
    Files files = SampleFolder();
    files[QStringLiteral("Ballastra.cfg")] =
        "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=86\r\nFuel_Weight=9125\r\n"
        "max_passengers=86\r\n";
    Program program(files);
    program.Start();

    QVERIFY(Form1->isVisible());
    QVERIFY(Form1->RadioButton1->isChecked());
    QVERIFY(Form1->GroupBox1->isVisible());
    QCOMPARE(Form1->SpinEdit1->value(), 86);
    QCOMPARE(Form1->Label5->text(), QStringLiteral("14620 lbs = 6630 kg"));
    QCOMPARE(Form1->Gauge1->percentDone(), 100);
    QCOMPARE(Form1->ScrollBar1->value(), 86);
    QCOMPARE(Form1->SpinEdit2->value(), 9125);
    QCOMPARE(Form1->Label6->text(), QStringLiteral("9125 lbs = 4138 kg"));
    QCOMPARE(Form1->Gauge2->percentDone(), 50);
    QCOMPARE(Form1->ScrollBar2->maximum(), 18250);
    QCOMPARE(Form5->SpinEdit2->value(), 73000);
    QCOMPARE(Form5->Label6->text(), QStringLiteral("lbs = 19640 kg"));
    QVERIFY(!Form1->State.Modified);
}

void StartUp::startScreenStaysForItsDisplayTime()
{
    Files files = SampleFolder();
    files[QStringLiteral("Ballastra.cfg")] = "[tool_settings]\r\nstart_screen_delay=500\r\n";
    Program program(files);
    bool upAfter300 = false;
    QTimer::singleShot(300, [&] { upAfter300 = Form2->isVisible(); });
    program.Start();
    QVERIFY(upAfter300);
    QCOMPARE(Form2->Timer1->interval(), 500);
}

void StartUp::startScreenWithZeroDelayWaitsForAClick()
{
    Files files = SampleFolder();
    files[QStringLiteral("Ballastra.cfg")] = "[tool_settings]\r\nstart_screen_delay=0\r\n";
    Program program(files);
    bool stillUp = false;
    QTimer::singleShot(400, [&] {
        stillUp = Form2->isVisible() && !Form2->Timer1->isActive();
        QTest::keyClick(Form2, Qt::Key_Space);
    });
    program.Start();
    QVERIFY(stillUp);
}

void StartUp::negativeLimitIsReportedAndTheWindowStillShows()
{
    Files files = SampleFolder();
    files[QStringLiteral("Ballastra.cfg")] =
        "[tool_settings]\r\nstart_screen_delay=0\r\n[settings]\r\nmax_passengers=-5\r\n";
    Program program(files);
    auto box = AnswerNextBox(QStringLiteral("OK"));
    Form1->show();
    QVERIFY(box->answered);
    QCOMPARE(box->text, QStringLiteral("Value must be between 1 and 2147483647."));
    QCOMPARE(box->title, QStringLiteral("Ballastra"));
    QCOMPARE(box->icon, QMessageBox::Critical);
    // The start screen was skipped (its display time of 0 would have kept it up), the window shows.
    QVERIFY(!Form2->isVisible());
    QVERIFY(Form1->isVisible());
}

QTEST_MAIN(StartUp)
#include "tst_StartUp.moc"
