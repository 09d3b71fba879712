// The weight settings dialog: kilogram displays, "Standard", the weight check, the confirmation, the four
// writes across the two files, the reload of the main window, and refused writes part-way through.

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <sys/stat.h>

#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/WeightS.h"
#include "ballastra/qt/controls/ComboBox.h"
#include "ballastra/qt/controls/Dialogs.h"
#include "ballastra/qt/controls/Label.h"
#include "ballastra/qt/controls/SpinEdit.h"
#include "ballastra/qt/controls/Timer.h"
#include "tests/ballastra/WeightValues.h"
#include "tests/ballastra/qt/Program.h"

namespace {

int beeps = 0;
void CountBeep()
{
    ++beeps;
}

// The read defaults: empty weight 43308, take-off weight 73014, 86 seats, 18250 lbs of fuel.
Files DefaultLimits()
{
    return {
        {QStringLiteral("Aircraft.cfg"), "[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\n"},
        {QStringLiteral("Ballastra.cfg"),
         "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\nFuel_Weight=500\r\n"},
    };
}

// Opens the dialog from the Edit menu and runs the steps while it is up; returns once it closed.
void WithDialog(const std::function<void()>& steps)
{
    QTimer::singleShot(0, [steps] {
        QTRY_VERIFY(Form5->isVisible());
        steps();
    });
    Form1->WeightSettings1->trigger();
}

}  // namespace

class WeightSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { controls::SetBeepSound(&CountBeep); }
    void init() { beeps = 0; }

    void displaysReadLbsUntilTheirFieldChanges();
    void displaysFollowTheirFields();
    void defaultsExceedTheTakeOffWeight();
    void standardThenYesWritesBothFiles();
    void totalEqualToTheLimitPasses();
    void hugeLimitsNeverWrapIntoAPass();
    void negativeValueIsRefused_data();
    void negativeValueIsRefused();
    void noClosesAndWritesNothing();
    void enterInAFieldIsOk();
    void escapeInAFieldIsCancel();
    void cancelKeepsTheDialogOpen();
    void cancelledEditsStayForTheNextShowing();
    void newSeatCountIsTheMainWindowsLimitAtOnce();
    void emptyTakeOffWeightCountsAsZero();
    void refusedWriteWritesNeitherFile_data();
    void refusedWriteWritesNeitherFile();
    void aircraftWeightsReadAsTheSimulatorWritesThem_data();
    void aircraftWeightsReadAsTheSimulatorWritesThem();
    void realAircraftWeightsShownAndWrittenWhole();
    void typedValueBeyondTheFieldClampsOnLeaving_data();
    void typedValueBeyondTheFieldClampsOnLeaving();
    void enterWithAHugeTakeOffWeightWritesTheLargest();
};

void WeightSettings::displaysReadLbsUntilTheirFieldChanges()
{
    Program program(Files{{QStringLiteral("Aircraft.cfg"), "[WEIGHT_AND_BALANCE]\r\nmax_gross_weight=0\r\n"},
                          {QStringLiteral("Ballastra.cfg"), "[tool_settings]\r\nstart_screen_delay=1\r\n"}});
    // Created but never changed: the designed "lbs".
    QCOMPARE(Form5->Label6->text(), QStringLiteral("lbs"));
    program.Start();
    // The take-off weight was read as 0, the value the field already held: its display never changed.
    QCOMPARE(Form5->Label7->text(), QStringLiteral("lbs"));
    QCOMPARE(Form5->Label6->text(), QStringLiteral("lbs = 19640 kg"));
}

void WeightSettings::displaysFollowTheirFields()
{
    Program program(DefaultLimits());
    program.Start();
    Form5->Button3->click();
    QCOMPARE(Form5->Label6->text(), QStringLiteral("lbs = 19640 kg"));
    QCOMPARE(Form5->Label7->text(), QStringLiteral("lbs = 33106 kg"));
    QCOMPARE(Form5->Label9->text(), QStringLiteral("11390 lbs=5165 kg"));
    QCOMPARE(Form5->Label10->text(), QStringLiteral("lbs = 8276 kg"));
    // The dialog's fields take any value: both limits are 0.
    Form5->SpinEdit4->setValue(500);
    QCOMPARE(Form5->Label9->text(), QStringLiteral("85000 lbs=38548 kg"));
    QVERIFY(!Form1->State.Modified);
}

void WeightSettings::defaultsExceedTheTakeOffWeight()
{
    Program program(DefaultLimits());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    const QByteArray own = program.Read(QStringLiteral("Ballastra.cfg"));
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        box = AnswerNextBox(QStringLiteral("OK"));
        Form5->Button1->click();
        QVERIFY(Form5->isVisible());  // stays open
        Form5->Button2->click();
    });
    QVERIFY(box->answered);
    QCOMPARE(box->text,
             QStringLiteral("The total weight exceeds the max. permissible takeoff weight! Please correct it!"));
    QCOMPARE(box->title, QStringLiteral("Ballastra"));
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QCOMPARE(beeps, 1);
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), own);
}

void WeightSettings::standardThenYesWritesBothFiles()
{
    Program program(DefaultLimits());
    program.Start();
    Form1->SpinEdit1->setValue(33);  // an unsaved change of the load, dropped by the reload
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->Button3->click();
        box = AnswerNextBox(QStringLiteral("&Yes"));
        Form5->Button1->click();
    });
    QVERIFY(box->answered);
    QCOMPARE(box->text, QStringLiteral("Update aircraft configuration file?"));
    QCOMPARE(box->title, QStringLiteral("Confirm"));
    QCOMPARE(beeps, 0);
    QVERIFY(!Form5->isVisible());
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")),
             "[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\nempty_weight=43308\r\nmax_gross_weight=73000\r\n"
             "Fuel_Capacity=18250\r\n");
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")),
             "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\nFuel_Weight=500\r\n"
             "max_passengers=67\r\n");
    // The main window read both files again.
    QCOMPARE(Form1->SpinEdit1->maxValue(), 67);
    QCOMPARE(Form1->SpinEdit1->value(), 10);
    QVERIFY(!Form1->State.Modified);
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("-"));
}

void WeightSettings::totalEqualToTheLimitPasses()
{
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->SpinEdit2->setValue(76178);  // 43308 + 86 * 170 + 18250
        box = AnswerNextBox(QStringLiteral("&No"));
        Form5->Button1->click();
    });
    QCOMPARE(box->text, QStringLiteral("Update aircraft configuration file?"));
    QCOMPARE(beeps, 0);
}

void WeightSettings::hugeLimitsNeverWrapIntoAPass()
{
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        // In 32 bits 2147483647 + 25264514 * 170 + 2147483647 wraps to -2 and would pass.
        Form5->SpinEdit1->setValue(2147483647);
        Form5->SpinEdit4->setValue(25264514);
        Form5->SpinEdit5->setValue(2147483647);
        Form5->SpinEdit2->setValue(2147483647);
        box = AnswerNextBox(QStringLiteral("OK"));
        Form5->Button1->click();
        Form5->Button2->click();
    });
    QCOMPARE(box->text,
             QStringLiteral("The total weight exceeds the max. permissible takeoff weight! Please correct it!"));
}

void WeightSettings::negativeValueIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QString rest = QStringLiteral(" a negative value is not allowed. Please correct it!");
    QTest::newRow("empty weight") << "SpinEdit1"
                                  << "Aircraft Empty Weight:" + rest;
    QTest::newRow("take-off weight") << "SpinEdit2"
                                     << "Maximum Takeoff Weight:" + rest;
    QTest::newRow("seats") << "SpinEdit4"
                           << "Maximum Passengers:" + rest;
    QTest::newRow("fuel") << "SpinEdit5"
                          << "Maximum Fuel Weight:" + rest;
}

void WeightSettings::negativeValueIsRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, message);
    Program program(DefaultLimits());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    const QByteArray own = program.Read(QStringLiteral("Ballastra.cfg"));
    std::shared_ptr<BoxSeen> box;
    bool stillOpen = false;
    WithDialog([&] {
        // From 0 the Down arrow goes below 0: the field keeps its designed limits (both 0, any value).
        Form5->Button3->click();
        Form5->SpinEdit2->setValue(200000);
        auto* edit = Form5->findChild<controls::TSpinEdit*>(field);
        edit->setValue(0);
        edit->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(edit->editor(), Qt::Key_Down);
        QCOMPARE(edit->value(), -3);
        box = AnswerNextBox(QStringLiteral("OK"));
        Form5->Button1->click();
        stillOpen = Form5->isVisible();
        Form5->Button2->click();
    });
    QVERIFY(box->answered);
    QCOMPARE(box->text, message);
    QCOMPARE(box->title, QStringLiteral("Ballastra"));
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QCOMPARE(beeps, 1);
    QVERIFY(stillOpen);
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), own);
}

void WeightSettings::enterInAFieldIsOk()
{
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->Button3->click();
        Form5->SpinEdit4->setFocus();
        box = AnswerNextBox(QStringLiteral("&No"));
        QTest::keyClick(Form5->SpinEdit4->editor(), Qt::Key_Return);
    });
    QVERIFY(box->answered);
    QCOMPARE(box->text, QStringLiteral("Update aircraft configuration file?"));
    QCOMPARE(beeps, 0);
    QVERIFY(Form5->Button1->isDefault());
}

void WeightSettings::escapeInAFieldIsCancel()
{
    Program program(DefaultLimits());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    WithDialog([&] {
        Form5->SpinEdit4->setValue(12);
        Form5->SpinEdit4->setFocus();
        QTest::keyClick(Form5->SpinEdit4->editor(), Qt::Key_Escape);
    });
    QVERIFY(!Form5->isVisible());
    QCOMPARE(beeps, 0);
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
    QCOMPARE(Form5->SpinEdit4->value(), 12);  // kept for the next showing
}

void WeightSettings::noClosesAndWritesNothing()
{
    Program program(DefaultLimits());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    WithDialog([&] {
        Form5->Button3->click();
        AnswerNextBox(QStringLiteral("&No"));
        Form5->Button1->click();
    });
    QVERIFY(!Form5->isVisible());
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
}

void WeightSettings::cancelKeepsTheDialogOpen()
{
    Program program(DefaultLimits());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    bool stillOpen = false;
    WithDialog([&] {
        Form5->Button3->click();
        AnswerNextBox(QStringLiteral("Cancel"));
        Form5->Button1->click();
        stillOpen = Form5->isVisible();
        AnswerNextBox(QString());  // closing the box answers as Cancel does
        Form5->Button1->click();
        stillOpen = stillOpen && Form5->isVisible();
        Form5->close();
    });
    QVERIFY(stillOpen);
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
}

void WeightSettings::cancelledEditsStayForTheNextShowing()
{
    Program program(DefaultLimits());
    program.Start();
    WithDialog([&] {
        Form5->SpinEdit4->setValue(12);
        Form5->Button2->click();
    });
    int shown = 0;
    WithDialog([&] {
        shown = Form5->SpinEdit4->value();
        Form5->close();  // the close button does what Cancel does
    });
    QCOMPARE(shown, 12);
    AnswerNextBox(QStringLiteral("&Yes"));
    Form1->Reload1->trigger();
    QCOMPARE(Form5->SpinEdit4->value(), 86);
}

void WeightSettings::newSeatCountIsTheMainWindowsLimitAtOnce()
{
    Program program(DefaultLimits());
    program.Start();
    WithDialog([&] {
        Form5->Button3->click();
        Form5->SpinEdit4->setValue(60);
        AnswerNextBox(QStringLiteral("&Yes"));
        Form5->Button1->click();
    });
    Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(QStringLiteral("Full Load")));
    QCOMPARE(Form1->SpinEdit1->value(), 60);
    QVERIFY(program.Read(QStringLiteral("Ballastra.cfg")).contains("max_passengers=60\r\n"));
}

void WeightSettings::emptyTakeOffWeightCountsAsZero()
{
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> refused;
    std::shared_ptr<BoxSeen> asked;
    WithDialog([&] {
        Form5->SpinEdit2->setText(QString());
        refused = AnswerNextBox(QStringLiteral("OK"));
        Form5->Button1->click();
        // The other three totalling 0 pass.
        Form5->SpinEdit1->setValue(0);
        Form5->SpinEdit4->setValue(0);
        Form5->SpinEdit5->setValue(0);
        asked = AnswerNextBox(QStringLiteral("Cancel"));
        Form5->Button1->click();
        Form5->close();
    });
    QCOMPARE(refused->text,
             QStringLiteral("The total weight exceeds the max. permissible takeoff weight! Please correct it!"));
    QCOMPARE(asked->text, QStringLiteral("Update aircraft configuration file?"));
}

void WeightSettings::refusedWriteWritesNeitherFile_data()
{
    QTest::addColumn<QString>("readOnly");
    QTest::addColumn<QByteArray>("aircraftAfter");
    QTest::addColumn<QByteArray>("ownAfter");
    QTest::addColumn<QString>("report");
    // Either file refused: nothing reaches either file.
    QTest::newRow("read-only aircraft file")
        << "Aircraft.cfg" << QByteArray("[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\n")
        << QByteArray("[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\nFuel_Weight=500\r\n")
        << "Unable to write to .\\Aircraft.cfg.";
    QTest::newRow("read-only own file")
        << "Ballastra.cfg" << QByteArray("[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\n")
        << QByteArray("[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\nFuel_Weight=500\r\n")
        << "Unable to write to .\\Ballastra.cfg.";
}

void WeightSettings::refusedWriteWritesNeitherFile()
{
    QFETCH(QString, readOnly);
    QFETCH(QByteArray, aircraftAfter);
    QFETCH(QByteArray, ownAfter);
    QFETCH(QString, report);
    Program program(DefaultLimits());
    program.Start();
    QVERIFY(::chmod(QFile::encodeName(program.Path(readOnly)).constData(), 0444) == 0);
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->Button3->click();
        AnswerNextBox(QStringLiteral("&Yes"));
        box = AnswerNextBox(QStringLiteral("OK"));
        Form5->Button1->click();
    });
    QVERIFY(box->answered);
    QCOMPARE(box->text, report);
    QCOMPARE(box->icon, QMessageBox::Critical);
    QVERIFY(!Form5->isVisible());
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraftAfter);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), ownAfter);
    // The reload ran all the same: the dialog shows what the files hold.
    QCOMPARE(Form5->SpinEdit4->value(), 86);
    QCOMPARE(Form5->SpinEdit2->value(), 73014);
}

void WeightSettings::aircraftWeightsReadAsTheSimulatorWritesThem_data()
{
    QTest::addColumn<int>("row");
    for (const weights::WeightValue& row : weights::kWeightValues)
        QTest::newRow(row.name) << int(&row - weights::kWeightValues);
}

void WeightSettings::aircraftWeightsReadAsTheSimulatorWritesThem()
{
    QFETCH(int, row);
    const weights::WeightValue& value = weights::kWeightValues[row];
    Program program(
        Files{{QStringLiteral("Aircraft.cfg"), QByteArray::fromStdString(weights::AircraftFileWithWeights(value))},
              {QStringLiteral("Ballastra.cfg"), "[tool_settings]\r\nstart_screen_delay=1\r\n"}});
    program.Start();
    const int empty = value.pounds.value_or(weights::kEmptyWeightDefault);
    const int takeOff = value.pounds.value_or(weights::kMaxGrossWeightDefault);
    QCOMPARE(Form5->SpinEdit1->text(), QString::number(empty));
    QCOMPARE(Form5->SpinEdit2->text(), QString::number(takeOff));
    QCOMPARE(Form5->SpinEdit5->text(), QString::number(weights::FuelCapacityShown(value)));
    QCOMPARE(Form1->SpinEdit2->maxValue(), weights::FuelCapacityShown(value));
}

void WeightSettings::realAircraftWeightsShownAndWrittenWhole()
{
    const QString file = QStringLiteral(BALLASTRA_SHARED_FIXTURES "/aircraft-cfg/01-hampden.cfg");
    if (!QFileInfo(file).isFile())
        QSKIP(qPrintable("the real aircraft files are not at " + file));
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();
    QVERIFY(original.contains("max_gross_weight = 18756.0\r\nempty_weight       = 11780.0\r\n"));
    Program program(Files{{QStringLiteral("aircraft.cfg"), original},
                          {QStringLiteral("Ballastra.cfg"), "[tool_settings]\r\nstart_screen_delay=1\r\n"}});
    program.Start();
    QString empty;
    QString takeOff;
    WithDialog([&] {
        empty = Form5->SpinEdit1->text();
        takeOff = Form5->SpinEdit2->text();
        // 11780 + 20 * 170 + 3000 = 18180 fits within 18756.
        Form5->SpinEdit4->setValue(20);
        Form5->SpinEdit5->setValue(3000);
        AnswerNextBox(QStringLiteral("&Yes"));
        Form5->Button1->click();
    });
    QCOMPARE(empty, QStringLiteral("11780"));
    QCOMPARE(takeOff, QStringLiteral("18756"));
    QCOMPARE(Form5->Label6->text(), QStringLiteral("lbs = 5342 kg"));
    QByteArray expected = original;
    expected.replace("max_gross_weight = 18756.0\r\nempty_weight       = 11780.0\r\n",
                     "max_gross_weight = 18756\r\nempty_weight       = 11780\r\n");
    const QByteArray lastEntry = "station_load.3= 170, -8.3, 0.0, -1.0, AG\r\n";  // of the section
    QVERIFY(expected.contains(lastEntry));
    expected.replace(lastEntry, lastEntry + "Fuel_Capacity=3000\r\n");
    QCOMPARE(program.Read(QStringLiteral("aircraft.cfg")), expected);
    QCOMPARE(Form5->SpinEdit2->value(), 18756);  // read again after the write
}

void WeightSettings::typedValueBeyondTheFieldClampsOnLeaving_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownWhileTyping");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("shownAfterLeaving");
    // The take-off weight has no typing limit: beyond int32 it reads as the nearest value, shown on leaving.
    QTest::newRow("take-off weight too large") << "SpinEdit2"
                                               << "999999999999"
                                               << "999999999999"
                                               << "lbs = 973915486 kg"
                                               << "2147483647";
    QTest::newRow("take-off weight one past") << "SpinEdit2"
                                              << "2147483648"
                                              << "2147483648"
                                              << "lbs = 973915486 kg"
                                              << "2147483647";
    QTest::newRow("take-off weight too small") << "SpinEdit2"
                                               << "-999999999999"
                                               << "-999999999999"
                                               << "lbs = -973915486 kg"
                                               << "-2147483648";
    QTest::newRow("take-off weight in range") << "SpinEdit2"
                                              << "2147483647"
                                              << "2147483647"
                                              << "lbs = 973915486 kg"
                                              << "2147483647";
    // The other three stop typing at 5 characters.
    QTest::newRow("seats") << "SpinEdit4"
                           << "999999999999"
                           << "99999"
                           << "16999830 lbs=7709673 kg"
                           << "99999";
    QTest::newRow("empty weight") << "SpinEdit1"
                                  << "-999999999999"
                                  << "-9999"
                                  << "lbs = -4534 kg"
                                  << "-9999";
}

void WeightSettings::typedValueBeyondTheFieldClampsOnLeaving()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shownWhileTyping);
    QFETCH(QString, display);
    QFETCH(QString, shownAfterLeaving);
    Program program(DefaultLimits());
    program.Start();
    QString whileTyping;
    QString displayed;
    QString afterLeaving;
    WithDialog([&] {
        QVERIFY(QTest::qWaitForWindowActive(Form5));  // focus moves only in the active window
        auto* edit = Form5->findChild<controls::TSpinEdit*>(field);
        edit->setFocus();
        edit->editor()->selectAll();
        QTest::keyClicks(edit->editor(), typed);
        whileTyping = edit->text();
        displayed = Form5
                        ->findChild<QLabel*>(edit == Form5->SpinEdit2   ? "Label7"
                                             : edit == Form5->SpinEdit4 ? "Label9"
                                                                        : "Label6")
                        ->text();
        QTest::keyClick(edit->editor(), Qt::Key_Tab);
        afterLeaving = edit->text();
        Form5->Button2->click();
    });
    QCOMPARE(whileTyping, shownWhileTyping);
    QCOMPARE(displayed, display);
    QCOMPARE(afterLeaving, shownAfterLeaving);
    QCOMPARE(beeps, 0);
}

void WeightSettings::enterWithAHugeTakeOffWeightWritesTheLargest()
{
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->SpinEdit2->setFocus();
        Form5->SpinEdit2->editor()->selectAll();
        QTest::keyClicks(Form5->SpinEdit2->editor(), QStringLiteral("999999999999"));
        box = AnswerNextBox(QStringLiteral("&Yes"));
        QTest::keyClick(Form5->SpinEdit2->editor(), Qt::Key_Return);  // OK, the focus still in the field
        if (Form5->isVisible())                                       // refused: the comparisons below tell
            Form5->Button2->click();
    });
    QCOMPARE(box->text, QStringLiteral("Update aircraft configuration file?"));
    QCOMPARE(beeps, 0);
    QVERIFY(program.Read(QStringLiteral("Aircraft.cfg")).contains("max_gross_weight=2147483647\r\n"));
    QCOMPARE(Form5->SpinEdit2->text(), QStringLiteral("2147483647"));
}

QTEST_MAIN(WeightSettings)
#include "tst_WeightS.moc"
