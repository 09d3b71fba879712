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
#include "tests/ballastra/cases/WeightS.h"
#include "tests/ballastra/qt/Program.h"

namespace {

// Counts the beeps in place of a sound. It stands at file scope because the hook takes a plain
// function, which can't carry a test object with it.
int beeps = 0;
void CountBeep()
{
    ++beeps;
}

// The starting point of most tests here: both files with known content. Each call returns a fresh
// map, so a test can't disturb the next one.
Files DefaultLimits()
{
    return {
        {QStringLiteral("Aircraft.cfg"), cases::kDefaultLimitsAircraftFile},
        {QStringLiteral("Ballastra.cfg"), cases::kDefaultLimitsOwnFile},
    };
}

// Finds a field by its object name, which lets the case tables name fields as text. An unknown
// name gives null, and the callers use the result at once, so a name in a table has to match the
// form exactly.
controls::TSpinEdit* Field(const char* name)
{
    return Form5->findChild<controls::TSpinEdit*>(Text(name));
}

// Asks for the base class QLabel, so it finds the display whichever label class the form uses.
QLabel* DisplayLabel(const char* name)
{
    return Form5->findChild<QLabel*>(Text(name));
}

// Opens the dialog from the Edit menu and runs the steps while it is up; returns once it closed.
void WithDialog(const std::function<void()>& steps)
{
    // The menu action returns only when the dialog has closed, so the steps are queued first and
    // run from the dialog's own event loop. They have to end with the dialog closed, by OK, Cancel
    // or otherwise, or the caller would wait on.
    QTimer::singleShot(0, [steps] {
        // The timer may fire before the dialog is on screen, hence the wait.
        QTRY_VERIFY(Form5->isVisible());
        steps();
    });
    Form1->WeightSettings1->trigger();
}

}  // namespace

// Every test starts the program on known files, opens the dialog with WithDialog, works its fields
// and buttons from inside, and compares boxes, beeps and file bytes once it has closed. Button1 is
// OK, Button2 Cancel and Button3 "Standard". Results seen while the dialog is up are copied into
// locals and mostly checked afterwards. An answer for a message box is lined up just before the
// button or key that brings the box.
class WeightSettings : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test, so every beep in this program goes to the counter.
    void initTestCase() { controls::SetBeepSound(&CountBeep); }
    // Qt Test calls this before each row of each test, so the count covers one row only.
    void init() { beeps = 0; }

    void displaysReadLbsUntilTheirFieldChanges_data() { RowPerCase(cases::kUnchangedDisplays); }
    void displaysReadLbsUntilTheirFieldChanges();
    void displaysFollowTheirFields();
    void weightCheck_data() { RowPerCase(cases::kWeightChecks); }
    void weightCheck();
    void standardThenYesWritesBothFiles_data() { RowPerCase(cases::kStandardSaves); }
    void standardThenYesWritesBothFiles();
    void negativeValueIsRefused_data() { RowPerCase(cases::kNegativeValues); }
    void negativeValueIsRefused();
    void answersToTheQuestion();
    void enterInAFieldIsOk_data() { RowPerCase(cases::kEntersInAField); }
    void enterInAFieldIsOk();
    void cancelledEditsStayForTheNextShowing();
    void newSeatCountIsTheMainWindowsLimitAtOnce_data() { RowPerCase(cases::kNewSeatCounts); }
    void newSeatCountIsTheMainWindowsLimitAtOnce();
    void refusedWriteWritesNeitherFile_data() { RowPerCase(cases::kRefusedWrites); }
    void refusedWriteWritesNeitherFile();
    void aircraftWeightsReadAsTheSimulatorWritesThem_data();
    void aircraftWeightsReadAsTheSimulatorWritesThem();
    void realAircraftWeightsShownAndWrittenWhole_data();
    void realAircraftWeightsShownAndWrittenWhole();
    void typedValueBeyondTheFieldClampsOnLeaving_data() { RowPerCase(cases::kTypedValues); }
    void typedValueBeyondTheFieldClampsOnLeaving();
    void enterWithAHugeTakeOffWeightWritesTheLargest_data() { RowPerCase(cases::kHugeTakeOffWeights); }
    void enterWithAHugeTakeOffWeightWritesTheLargest();
};

void WeightSettings::displaysReadLbsUntilTheirFieldChanges()
{
    const auto& c = CaseOfRow(cases::kUnchangedDisplays);
    // An own file is given because without one the start screen would stay for its 3 s, and this
    // test has no click to take it away.
    Program program(Files{{QStringLiteral("Aircraft.cfg"), c.aircraftFile},
                          {QStringLiteral("Ballastra.cfg"), "[tool_settings]\r\nstart_screen_delay=1\r\n"}});
    // Created but never changed.
    QCOMPARE(Form5->Label6->text(), Text(c.designed));
    program.Start();
    // The take-off weight was read as the value the field already held: its display never changed.
    QCOMPARE(Form5->Label7->text(), Text(c.takeOffDisplay));
    // A display follows the change signal of its field. A value equal to the one already held
    // raises no signal, which is why the two displays may differ in form after the same reading.
    QCOMPARE(Form5->Label6->text(), Text(c.emptyWeightDisplay));
}

void WeightSettings::displaysFollowTheirFields()
{
    Program program(DefaultLimits());
    program.Start();
    // The steps work on the same dialog one after another, so the order in the table counts: a
    // step starts from the values the earlier ones left. A step without a field presses
    // "Standard".
    for (const cases::DisplayStep& step : cases::kDisplaySteps) {
        CaseTrace trace(step.what);
        if (step.field)
            Field(step.field)->setValue(step.value);
        else
            Form5->Button3->click();
        QCOMPARE(DisplayLabel(step.display)->text(), Text(step.text));
    }
    // Edits in the dialog don't mark the load of the main window as changed.
    QVERIFY(!Form1->State.Modified);
}

void WeightSettings::weightCheck()
{
    const auto& c = CaseOfRow(cases::kWeightChecks);
    Program program(DefaultLimits());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    const QByteArray own = program.Read(QStringLiteral("Ballastra.cfg"));
    std::shared_ptr<BoxSeen> box;
    bool stayed = false;
    WithDialog([&] {
        // The values go in as text, so a row can also hold what a number couldn't express.
        for (const cases::FieldText& typed : c.typed)
            Field(typed.field)->setText(Text(typed.text));
        // A passed check leads to the save question, answered No so that the files stay as they
        // were; a failed one leads to a notice that has only OK. The row decides which box has to
        // come.
        box = AnswerNextBox(c.passes ? QStringLiteral("&No") : QStringLiteral("OK"));
        Form5->Button1->click();
        // Read straight after OK. If the check failed the dialog is still up and has to be
        // cancelled here, or WithDialog would not return.
        stayed = Form5->isVisible();
        if (stayed)
            Form5->Button2->click();
    });
    QVERIFY(box->answered);
    if (c.passes) {
        QCOMPARE(box->text, Text(cases::kSaveQuestion));
        QCOMPARE(beeps, 0);
        QVERIFY(!stayed);
    } else {
        QCOMPARE(box->text, Text(cases::kOverweight));
        QCOMPARE(box->title, QStringLiteral("Ballastra"));
        QCOMPARE(box->icon, QMessageBox::NoIcon);
        // Exactly one beep goes with the notice, and none with the question.
        QCOMPARE(beeps, 1);
        QVERIFY(stayed);
    }
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), own);
}

void WeightSettings::standardThenYesWritesBothFiles()
{
    const auto& c = CaseOfRow(cases::kStandardSaves);
    Program program(DefaultLimits());
    program.Start();
    Form1->SpinEdit1->setValue(c.passengersSetBefore);  // an unsaved change of the load, dropped by the reload
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->Button3->click();
        box = AnswerNextBox(QStringLiteral("&Yes"));
        Form5->Button1->click();
    });
    QVERIFY(box->answered);
    QCOMPARE(box->text, Text(cases::kSaveQuestion));
    QCOMPARE(box->title, QStringLiteral("Confirm"));
    QCOMPARE(beeps, 0);
    QVERIFY(!Form5->isVisible());
    // All bytes of both files are compared, so a write that also touched something else would be
    // noticed.
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), QByteArray(c.aircraftFileAfter));
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), QByteArray(c.ownFileAfter));
    // The main window read both files again.
    QCOMPARE(Form1->SpinEdit1->maxValue(), c.seats);
    QCOMPARE(Form1->SpinEdit1->value(), c.passengers);
    QVERIFY(!Form1->State.Modified);
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("-"));
}

void WeightSettings::negativeValueIsRefused()
{
    const auto& c = CaseOfRow(cases::kNegativeValues);
    Program program(DefaultLimits());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    const QByteArray own = program.Read(QStringLiteral("Ballastra.cfg"));
    std::shared_ptr<BoxSeen> box;
    bool stillOpen = false;
    WithDialog([&] {
        // From 0 the Down arrow goes below 0: the field keeps its designed limits (both 0, any value).
        Form5->Button3->click();
        // A high take-off weight keeps the overweight notice out of the way when another field is
        // the negative one. If the row's field is SpinEdit2 itself, the 0 below replaces it.
        Form5->SpinEdit2->setValue(200000);
        auto* edit = Field(c.field);
        edit->setValue(0);
        edit->setFocus();
        // The keys go to the line editor inside the field, one step for each press: 0, -1, -2, -3.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(edit->editor(), Qt::Key_Down);
        QCOMPARE(edit->value(), -3);
        box = AnswerNextBox(QStringLiteral("OK"));
        Form5->Button1->click();
        // After the refusal the dialog stays open for a correction, so it has to be cancelled by
        // hand.
        stillOpen = Form5->isVisible();
        Form5->Button2->click();
    });
    QVERIFY(box->answered);
    QCOMPARE(box->text, Text(c.report));
    QCOMPARE(box->title, QStringLiteral("Ballastra"));
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QCOMPARE(beeps, 1);
    QVERIFY(stillOpen);
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), own);
}

void WeightSettings::answersToTheQuestion()
{
    Program program(DefaultLimits());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    // One program serves all answers. That works because none of them may write: the aircraft file
    // is compared after every pass, and the next pass starts from the same content.
    for (const cases::DialogAnswer& c : cases::kDialogAnswers) {
        CaseTrace trace(c.name);
        std::shared_ptr<BoxSeen> box;
        bool open = false;
        WithDialog([&] {
            Form5->Button3->click();
            box = AnswerNextBox(Text(c.answer));
            Form5->Button1->click();
            // An answer that doesn't close the dialog leaves it to Button2, so the next pass finds
            // it closed.
            open = Form5->isVisible();
            if (open)
                Form5->Button2->click();
        });
        QVERIFY(box->answered);
        QCOMPARE(open, !c.closes);
        QVERIFY(!Form5->isVisible());
        QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
    }
}

void WeightSettings::enterInAFieldIsOk()
{
    const auto& c = CaseOfRow(cases::kEntersInAField);
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->Button3->click();
        Field(c.field)->setFocus();
        box = AnswerNextBox(Text(c.answer));
        // Return is pressed in the inner editor and not on the button. It reaches OK only if the
        // field lets the key through and Button1 is the default button, which is checked below.
        QTest::keyClick(Field(c.field)->editor(), Qt::Key_Return);
    });
    QVERIFY(box->answered);
    QCOMPARE(box->text, Text(cases::kSaveQuestion));
    QCOMPARE(beeps, 0);
    QVERIFY(Form5->Button1->isDefault());
    QVERIFY(!Form5->isVisible());
}

void WeightSettings::cancelledEditsStayForTheNextShowing()
{
    Program program(DefaultLimits());
    program.Start();
    const QByteArray aircraft = program.Read(QStringLiteral("Aircraft.cfg"));
    for (const cases::CancelledEdit& c : cases::kCancelledEdits) {
        CaseTrace trace(c.name);
        // This test has no rows, so init ran only once; the count is set back for each case here.
        beeps = 0;
        WithDialog([&] {
            Form5->SpinEdit4->setValue(c.seats);
            // Three ways to leave without saving: the button, Escape pressed inside a field, and
            // closing the window. All have to behave alike, without a beep and without a write.
            switch (c.by) {
            case cases::Cancelling::Button2:
                Form5->Button2->click();
                break;
            case cases::Cancelling::Escape:
                Form5->SpinEdit4->setFocus();
                QTest::keyClick(Form5->SpinEdit4->editor(), Qt::Key_Escape);
                break;
            case cases::Cancelling::CloseButton:
                Form5->close();
                break;
            }
        });
        QVERIFY(!Form5->isVisible());
        QCOMPARE(beeps, 0);
        QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), aircraft);
        int shown = 0;
        // The second showing has to bring up the seat count typed before the cancel, because
        // cancelling closes the dialog but doesn't put the old values back.
        WithDialog([&] {
            shown = Form5->SpinEdit4->value();
            Form5->Button2->click();
        });
        QCOMPARE(shown, c.seats);
        AnswerNextBox(QStringLiteral("&Yes"));
        // Only a reload reads the files again and replaces the abandoned edit. It also gives the
        // next case a clean starting value.
        Form1->Reload1->trigger();
        QCOMPARE(Form5->SpinEdit4->value(), c.seatsRead);
    }
}

void WeightSettings::newSeatCountIsTheMainWindowsLimitAtOnce()
{
    const auto& c = CaseOfRow(cases::kNewSeatCounts);
    Program program(DefaultLimits());
    program.Start();
    WithDialog([&] {
        Form5->Button3->click();
        Form5->SpinEdit4->setValue(c.seats);
        AnswerNextBox(QStringLiteral("&Yes"));
        Form5->Button1->click();
    });
    // "Full Load" fills the passengers up to the limit, so the value that follows shows which
    // limit the main window holds now. If the entry were missing, findText would give -1 and
    // nothing would be selected.
    Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(QStringLiteral("Full Load")));
    QCOMPARE(Form1->SpinEdit1->value(), c.seats);
    QVERIFY(program.Read(QStringLiteral("Ballastra.cfg")).contains(c.ownFileHolds));
}

void WeightSettings::refusedWriteWritesNeitherFile()
{
    const auto& c = CaseOfRow(cases::kRefusedWrites);
    Program program(DefaultLimits());
    program.Start();
    // Set after Start, so the program has read its files normally and meets the refusal only when
    // it writes.
    QVERIFY(::chmod(QFile::encodeName(program.Path(Text(c.readOnly))).constData(), 0444) == 0);
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->Button3->click();
        // The first answer goes to the save question, the second to the error report that follows
        // within the same click.
        AnswerNextBox(QStringLiteral("&Yes"));
        box = AnswerNextBox(QStringLiteral("OK"));
        Form5->Button1->click();
    });
    QVERIFY(box->answered);
    QCOMPARE(box->text, Text(c.report));
    QCOMPARE(box->icon, QMessageBox::Critical);
    QVERIFY(!Form5->isVisible());
    // Both files are compared, so a write that went through in one file before the other refused
    // would show up.
    QCOMPARE(program.Read(QStringLiteral("Aircraft.cfg")), QByteArray(c.aircraftFileAfter));
    QCOMPARE(program.Read(QStringLiteral("Ballastra.cfg")), QByteArray(c.ownFileAfter));
    // The reload ran all the same: the dialog shows what the files hold.
    QCOMPARE(Form5->SpinEdit4->value(), c.seats);
    QCOMPARE(Form5->SpinEdit2->value(), c.maxGrossWeight);
}

void WeightSettings::aircraftWeightsReadAsTheSimulatorWritesThem_data()
{
    // The values come from a table shared with other code, so a row carries only its index,
    // fetched again with QFETCH.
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
    // Where pounds holds no value, the dialog has to fall back to the default, and each weight has
    // a default of its own.
    const int empty = value.pounds.value_or(weights::kEmptyWeightDefault);
    const int takeOff = value.pounds.value_or(weights::kMaxGrossWeightDefault);
    // The text is compared, not value(), so the test sees the digits the user sees.
    QCOMPARE(Form5->SpinEdit1->text(), QString::number(empty));
    QCOMPARE(Form5->SpinEdit2->text(), QString::number(takeOff));
    QCOMPARE(Form5->SpinEdit5->text(), QString::number(weights::FuelCapacityShown(value)));
    // The fuel capacity is also the limit in the main window, so both have to come from the same
    // reading.
    QCOMPARE(Form1->SpinEdit2->maxValue(), weights::FuelCapacityShown(value));
}

void WeightSettings::realAircraftWeightsShownAndWrittenWhole_data()
{
    const QString folder = QStringLiteral(BALLASTRA_SHARED_FIXTURES "/aircraft-cfg/");
    if (!QFileInfo(folder).isDir())
        QSKIP(qPrintable("the real aircraft files are not at " + folder));
    RowPerCase(cases::kRealAircraftWeights);
}

void WeightSettings::realAircraftWeightsShownAndWrittenWhole()
{
    const auto& c = CaseOfRow(cases::kRealAircraftWeights);
    QFile source(QStringLiteral(BALLASTRA_SHARED_FIXTURES "/aircraft-cfg/") + Text(c.file));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();
    // Makes sure the real file still holds the text that is replaced further down. If it didn't,
    // replace() would do nothing and the expected content would be wrong without a hint why.
    QVERIFY(original.contains(c.weightsBefore));
    Program program(Files{{Text(c.nameInFolder), original},
                          {QStringLiteral("Ballastra.cfg"), "[tool_settings]\r\nstart_screen_delay=1\r\n"}});
    program.Start();
    QString empty;
    QString takeOff;
    WithDialog([&] {
        empty = Form5->SpinEdit1->text();
        takeOff = Form5->SpinEdit2->text();
        // Only seats and fuel are changed. The two weights are saved as they were read, which
        // shows whether reading and writing them back keeps the whole number.
        Form5->SpinEdit4->setValue(c.seats);
        Form5->SpinEdit5->setValue(c.fuel);
        AnswerNextBox(QStringLiteral("&Yes"));
        Form5->Button1->click();
    });
    QCOMPARE(empty, Text(c.emptyWeightShown));
    QCOMPARE(takeOff, Text(c.maxGrossWeightShown));
    QCOMPARE(Form5->Label6->text(), Text(c.emptyWeightDisplay));
    // The expected file is the original with two edits: the weight lines exchanged, and the fuel
    // capacity put in right behind the last entry. replace() changes every occurrence, so both
    // search texts have to be unique in the file.
    QByteArray expected = original;
    expected.replace(c.weightsBefore, c.weightsAfter);
    const QByteArray lastEntry = c.lastEntry;
    QVERIFY(expected.contains(lastEntry));
    expected.replace(lastEntry, lastEntry + c.fuelCapacityAdded);
    QCOMPARE(program.Read(Text(c.nameInFolder)), expected);
    // After saving, the dialog has read the file again, so this is the weight as written and not
    // as typed.
    QCOMPARE(Form5->SpinEdit2->value(), c.maxGrossWeightAfter);
}

void WeightSettings::typedValueBeyondTheFieldClampsOnLeaving()
{
    const auto& c = CaseOfRow(cases::kTypedValues);
    Program program(DefaultLimits());
    program.Start();
    QString whileTyping;
    QString displayed;
    QString afterLeaving;
    WithDialog([&] {
        QVERIFY(QTest::qWaitForWindowActive(Form5));  // focus moves only in the active window
        auto* edit = Field(c.field);
        edit->setFocus();
        // With the old text selected, the first key replaces it; otherwise the digits would be
        // added to it.
        edit->editor()->selectAll();
        QTest::keyClicks(edit->editor(), Text(c.typed));
        // Field and display are read before the focus moves, because the value may stand beyond
        // its limit while typing and is brought back only on leaving.
        whileTyping = edit->text();
        displayed = DisplayLabel(c.display)->text();
        // Tab takes the focus out of the field, and that is the moment of clamping.
        QTest::keyClick(edit->editor(), Qt::Key_Tab);
        afterLeaving = edit->text();
        Form5->Button2->click();
    });
    QCOMPARE(whileTyping, Text(c.shownWhileTyping));
    QCOMPARE(displayed, Text(c.displayed));
    QCOMPARE(afterLeaving, Text(c.shownAfterLeaving));
    // Clamping happens silently; a beep belongs to a refused OK.
    QCOMPARE(beeps, 0);
}

void WeightSettings::enterWithAHugeTakeOffWeightWritesTheLargest()
{
    const auto& c = CaseOfRow(cases::kHugeTakeOffWeights);
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->SpinEdit2->setFocus();
        Form5->SpinEdit2->editor()->selectAll();
        // No Tab follows the digits, so the number hasn't been clamped by leaving the field when
        // Return asks for OK. What is checked and written must be within the range all the same.
        QTest::keyClicks(Form5->SpinEdit2->editor(), Text(c.typed));
        box = AnswerNextBox(QStringLiteral("&Yes"));
        QTest::keyClick(Form5->SpinEdit2->editor(), Qt::Key_Return);  // OK, the focus still in the field
        if (Form5->isVisible())                                       // refused: the comparisons below tell
            Form5->Button2->click();
    });
    QCOMPARE(box->text, Text(cases::kSaveQuestion));
    QCOMPARE(beeps, 0);
    // The file has to hold the largest number allowed, not the digits typed, and the dialog has to
    // show the same after reading it back.
    QVERIFY(program.Read(QStringLiteral("Aircraft.cfg")).contains(c.written));
    QCOMPARE(Form5->SpinEdit2->text(), Text(c.shown));
}

QTEST_MAIN(WeightSettings)
#include "tst_WeightS.moc"
