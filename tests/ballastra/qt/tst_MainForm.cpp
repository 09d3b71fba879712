// The main window's load panels: presets, the chain spin edit - scroll bar - gauge, typing, the panel
// switch, Reopen, the reload signal and the help commands (the help page of the aircraft's folder, else the
// installed one).

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "ballastra/qt/MainForm.h"
#include "ballastra/qt/controls/ComboBox.h"
#include "ballastra/qt/controls/Dialogs.h"
#include "ballastra/qt/controls/Gauge.h"
#include "ballastra/qt/controls/Label.h"
#include "ballastra/qt/controls/ScrollBar.h"
#include "ballastra/qt/controls/SpinEdit.h"
#include "ballastra/qt/controls/Timer.h"
#include "tests/ballastra/cases/MainForm.h"
#include "tests/ballastra/qt/Program.h"

namespace {

// Takes the sample folder's files and replaces Ballastra.cfg with one made from the given seats
// and passengers; the other files stay as they are. Both figures are text, put into the file
// before the program reads it.
Files WithSeats(const char* seats, const char* passengers = "0")
{
    Files files = SampleFolder();
    files[QStringLiteral("Ballastra.cfg")] = QByteArray::fromStdString(cases::OwnFileWithSeats(seats, passengers));
    return files;
}

// Picks the entry by its exact caption. A caption that is not in the list gives index -1, which
// leaves nothing chosen.
void Choose(controls::TComboBox* combo, const QString& entry)
{
    combo->setCurrentIndex(combo->findText(entry));
}

// Counts the beeps of one test run. init() sets it back to zero before every test row, so a test
// can compare it with an exact number.
int beeps = 0;
void CountBeep()
{
    ++beeps;
}

// Receives the documents the program hands to the desktop.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    // Takes over both schemes for the whole process, so QDesktopServices hands such addresses to
    // open() and no browser starts. The handler is called by its name, so open() has to stay a
    // slot of that name.
    DesktopRecorder()
    {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // The registration is global and holds a pointer to this object, so it has to end with the
    // object.
    ~DesktopRecorder() override
    {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

class MainWindow : public QObject {
    Q_OBJECT

private slots:
    // Set once for all tests; from then on a beep only raises the counter.
    void initTestCase() { controls::SetBeepSound(&CountBeep); }
    void init() { beeps = 0; }

    // Each _data function adds one row per case. Qt Test then runs the test of the same name once
    // per row, and CaseOfRow() finds the case that belongs to it. Each run builds its own Program,
    // so no state passes between rows.
    void presets_data() { RowPerCase(cases::kPresets); }
    void presets();
    void randomLoadNeverDrawsTheLimit_data() { RowPerCase(cases::kRandomLoads); }
    void randomLoadNeverDrawsTheLimit();
    void chainStopsWhereNothingChanges_data() { RowPerCase(cases::kChains); }
    void chainStopsWhereNothingChanges();
    void typingAboveTheLimit_data() { RowPerCase(cases::kTypingAboveTheLimit); }
    void typingAboveTheLimit();
    void emptyFieldReadsAsZero_data() { RowPerCase(cases::kEmptyFields); }
    void emptyFieldReadsAsZero();
    void keyIsRefusedWithABeep_data() { RowPerCase(cases::kRefusedKeys); }
    void keyIsRefusedWithABeep();
    void limitZeroTakesAnyValue_data() { RowPerCase(cases::kLimitZero); }
    void limitZeroTakesAnyValue();
    void scrollBarMovesTheFuelPanel_data() { RowPerCase(cases::kFuelScrollBar); }
    void scrollBarMovesTheFuelPanel();
    void everySpinEditChangeSetsModified_data() { RowPerCase(cases::kModifyings); }
    void everySpinEditChangeSetsModified();
    void panelsSwitchByRadioButtonsAndMenu();
    void hiddenPanelKeepsReacting_data() { RowPerCase(cases::kHiddenPanels); }
    void hiddenPanelKeepsReacting();
    void menusAndShortcuts();
    void reopen_data() { RowPerCase(cases::kReopens); }
    void reopen();
    void reopenWithRefusedLimitKeepsModified_data() { RowPerCase(cases::kRefusedReopens); }
    void reopenWithRefusedLimitKeepsModified();
    void reloadSignal_data() { RowPerCase(cases::kReloadings); }
    void reloadSignal();
    void helpCommands();
};

// Chooses a preset and follows its value through the panel: spin edit, weight display and scroll
// bar must agree, and the combo box must go on showing the chosen entry.
void MainWindow::presets()
{
    const auto& c = CaseOfRow(cases::kPresets);
    const bool fuel = c.panel == cases::Panel::Fuel;
    // Ten passengers are aboard at the start, so a passenger preset that gives zero has something
    // to change.
    Program program(WithSeats(c.seats, "10"));
    program.Start();

    Choose(fuel ? Form1->ComboBox2 : Form1->ComboBox1, Text(c.entry));
    controls::TSpinEdit* target = fuel ? Form1->SpinEdit2 : Form1->SpinEdit1;
    QCOMPARE(target->value(), c.value);
    QCOMPARE((fuel ? Form1->Label6 : Form1->Label5)->text(), Text(c.display));
    QCOMPARE((fuel ? Form1->ScrollBar2 : Form1->ScrollBar1)->value(), c.value);
    QCOMPARE((fuel ? Form1->ComboBox2 : Form1->ComboBox1)->currentText(), Text(c.entry));
    QVERIFY(Form1->State.Modified);
}

void MainWindow::randomLoadNeverDrawsTheLimit()
{
    const auto& c = CaseOfRow(cases::kRandomLoads);
    Program program(WithSeats(c.seats));
    program.Start();
    QSet<int> drawn;
    // Going back to Empty Load makes Random Load a new choice each time, so each round draws
    // again.
    for (int i = 0; i < 200; ++i) {
        Choose(Form1->ComboBox1, QStringLiteral("Empty Load"));
        Choose(Form1->ComboBox1, QStringLiteral("Random Load ..."));
        drawn << Form1->SpinEdit1->value();
    }
    // The sets must be equal, so besides the limit staying out, each listed value has to turn up
    // within the 200 draws. With three equally likely values, the chance of missing one is about 3
    // * (2/3)^200, which is practically nil; a case with many values would be less certain.
    QCOMPARE(drawn, QSet<int>(c.drawn.begin(), c.drawn.end()));
}

void MainWindow::chainStopsWhereNothingChanges()
{
    const auto& c = CaseOfRow(cases::kChains);
    Program program(WithSeats(c.seats, c.passengers));
    program.Start();
    QStringList recorded;
    // Connected after Start(), so the changes made while loading are not recorded. Both controls
    // write to one list, which therefore keeps the order in which their signals came.
    connect(Form1->SpinEdit1, &controls::TSpinEdit::changed, this,
            [&] { recorded << QStringLiteral("spin ") + Form1->SpinEdit1->text(); });
    connect(Form1->ScrollBar1, &QScrollBar::valueChanged, this,
            [&](int position) { recorded << QStringLiteral("scroll %1").arg(position); });

    QLineEdit* editor = Form1->SpinEdit1->editor();
    editor->setFocus();
    // With everything selected the first key replaces the old text. The keys arrive one by one, so
    // each digit can set off a chain of its own.
    editor->selectAll();
    QTest::keyClicks(editor, Text(c.typed));
    QStringList changes;
    for (const std::string& change : c.changes)
        changes << QString::fromStdString(change);
    QCOMPARE(recorded, changes);
    const int shown = Form1->SpinEdit1->value();
    QCOMPARE(Form1->Gauge1->progress(), shown);
    QCOMPARE(Form1->ScrollBar1->value(), shown);
    // The program's whole-number arithmetic, multiplied before it is divided: 86 passengers give
    // 86 * 170 = 14620 lbs, and 14620 * 200 / 441 = 6630 kg with the fraction dropped. Dividing
    // 200 by 441 first would give zero.
    QCOMPARE(Form1->Label5->text(), QStringLiteral("%1 lbs = %2 kg").arg(shown * 170).arg(shown * 170 * 200 / 441));
}

void MainWindow::typingAboveTheLimit()
{
    const auto& c = CaseOfRow(cases::kTypingAboveTheLimit);
    Program program(WithSeats(c.seats, c.passengers));
    program.Start();
    QLineEdit* editor = Form1->SpinEdit1->editor();
    editor->setFocus();
    // The steps build on each other: each one edits the text that the step before it left in the
    // field.
    for (const cases::TypingStep& step : c.steps) {
        CaseTrace trace(step.what);
        // A step without typed text moves the focus to a button instead, to check what the field
        // shows once it is left.
        if (!step.typed) {
            Form1->Button1->setFocus();
        } else {
            // A negative end means the end of the text. With "40" in the field, from 1 and to -1
            // give an end of 2 and a length of 1, so the "0" is selected and the typed text
            // replaces it. Equal ends select nothing and just place the cursor.
            const int to = step.to < 0 ? int(editor->text().size()) : step.to;
            editor->setSelection(step.from, to - step.from);
            QTest::keyClicks(editor, Text(step.typed));
        }
        QCOMPARE(Form1->SpinEdit1->text(), Text(step.shown));
        QCOMPARE(Form1->Label5->text(), Text(step.display));
    }
}

void MainWindow::emptyFieldReadsAsZero()
{
    const auto& c = CaseOfRow(cases::kEmptyFields);
    Program program(WithSeats(c.seats, c.passengers));
    program.Start();
    QLineEdit* editor = Form1->SpinEdit1->editor();
    editor->setFocus();
    editor->selectAll();
    // One Backspace deletes the whole selection, so the field passes straight from its old text to
    // empty, with no shorter number in between.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(Form1->Gauge1->percentDone(), c.percent);
    QCOMPARE(Form1->ScrollBar1->value(), c.position);
    QCOMPARE(Form1->SpinEdit1->text(), Text(c.shown));
}

void MainWindow::keyIsRefusedWithABeep()
{
    const auto& c = CaseOfRow(cases::kRefusedKeys);
    Program program(WithSeats(c.seats, c.passengers));
    program.Start();
    QLineEdit* editor = Form1->SpinEdit1->editor();
    editor->setFocus();
    // Return is sent by its key code; the other keys of the cases go as characters.
    if (c.typed == '\r')
        QTest::keyClick(editor, Qt::Key_Return);
    else
        QTest::keyClick(editor, c.typed);
    QCOMPARE(Form1->SpinEdit1->text(), Text(c.shown));
    // Exactly one: a refused key must neither stay silent nor beep twice.
    QCOMPARE(beeps, 1);
    // A refused key changes nothing, so it must not mark the load as modified either.
    QVERIFY(!Form1->State.Modified);
}

void MainWindow::limitZeroTakesAnyValue()
{
    const auto& c = CaseOfRow(cases::kLimitZero);
    Program program(WithSeats("0", c.passengers));
    program.Start();
    QCOMPARE(Form1->SpinEdit1->text(), Text(c.passengers));
    // A limit of zero leaves the gauge no range to take a percentage of; it must read 0 whatever
    // number of passengers is aboard.
    QCOMPARE(Form1->Gauge1->percentDone(), 0);
    QCOMPARE(Form1->ScrollBar1->maximum(), 0);
    // The scroll bar has no room to move here, yet a value set in the spin edit still has to reach
    // the field and the display.
    Form1->SpinEdit1->setValue(c.set);
    QCOMPARE(Form1->SpinEdit1->text(), Text(c.shown));
    QCOMPARE(Form1->Label5->text(), Text(c.display));
}

void MainWindow::scrollBarMovesTheFuelPanel()
{
    const auto& c = CaseOfRow(cases::kFuelScrollBar);
    Program program(WithSeats(c.seats));
    program.Start();
    // The position carries over from step to step, so the order of the steps in a case matters.
    for (const cases::ScrollStep& step : c.steps) {
        CaseTrace trace(step.what);
        switch (step.move) {
        case cases::Move::To:
            Form1->ScrollBar2->setValue(step.position);
            break;
        // The step and page moves go through the slider's own actions, so they also check the step
        // sizes set on the bar; only To names a position directly.
        case cases::Move::StepRight:
            Form1->ScrollBar2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case cases::Move::PageRight:
            Form1->ScrollBar2->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case cases::Move::StepLeft:
            Form1->ScrollBar2->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        }
        QCOMPARE(Form1->SpinEdit2->value(), step.fuel);
        QCOMPARE(Form1->Gauge2->progress(), step.fuel);
        QCOMPARE(Form1->Label6->text(), Text(step.display));
    }
}

void MainWindow::everySpinEditChangeSetsModified()
{
    const auto& c = CaseOfRow(cases::kModifyings);
    Program program(WithSeats("86", c.passengers));
    program.Start();
    // Loading sets the controls as well, so the flag has to be cleared once the start is done.
    // Otherwise the check at the end would prove nothing.
    QVERIFY(!Form1->State.Modified);
    // The flag is checked only after the last value. It records that something changed, so a case
    // that ends on the value it began with still expects it set.
    for (int value : c.set)
        Form1->SpinEdit1->setValue(value);
    QVERIFY(Form1->State.Modified);
}

void MainWindow::panelsSwitchByRadioButtonsAndMenu()
{
    Program program(WithSeats("86", "40"));
    program.Start();
    // One program serves all steps, so each switch starts from the panel that the step before it
    // showed.
    for (const cases::SwitchStep& step : cases::kPanelSwitches) {
        CaseTrace trace(step.what);
        switch (step.by) {
        case cases::Switch::LoadCargo1:
            Form1->LoadCargo1->trigger();
            break;
        case cases::Switch::LoadFuel1:
            Form1->LoadFuel1->trigger();
            break;
        case cases::Switch::RadioButton1:
            QTest::mouseClick(Form1->RadioButton1, Qt::LeftButton);
            break;
        }
        // Both radio buttons and both groups are checked each time, so two panels shown at once,
        // or none, would fail.
        const bool passengers = step.shown == cases::Panel::Passengers;
        QCOMPARE(Form1->RadioButton1->isChecked(), passengers);
        QCOMPARE(Form1->RadioButton2->isChecked(), !passengers);
        QCOMPARE(Form1->GroupBox1->isVisible(), passengers);
        QCOMPARE(Form1->GroupBox2->isVisible(), !passengers);
    }
}

void MainWindow::hiddenPanelKeepsReacting()
{
    const auto& c = CaseOfRow(cases::kHiddenPanels);
    Program program(WithSeats(c.seats, c.passengers));
    program.Start();
    // Hides the passenger panel. The preset chosen next goes to a combo box out of sight and must
    // still reach the display and the spin edit.
    Form1->LoadFuel1->trigger();
    Choose(Form1->ComboBox1, Text(c.entry));
    QCOMPARE(Form1->Label5->text(), Text(c.display));
    QTest::mouseClick(Form1->RadioButton1, Qt::LeftButton);
    QVERIFY(Form1->GroupBox1->isVisible());
    QCOMPARE(Form1->SpinEdit1->value(), c.value);
}

void MainWindow::menusAndShortcuts()
{
    Program program(WithSeats("86"));
    program.Start();
    const QList<QAction*> menus = Form1->menuBar()->actions();
    // Checked before the loop, which takes the menus by position. QCOMPARE leaves the test when it
    // fails, so no index runs past the end; the items of each menu are treated alike.
    QCOMPARE(menus.size(), int(std::size(cases::kMenus)));
    for (const cases::Menu& expected : cases::kMenus) {
        CaseTrace trace(expected.caption);
        // The distance from the start of the table is the menu's position: the third entry gives
        // 2.
        QAction* menu = menus[int(&expected - cases::kMenus)];
        QCOMPARE(menu->text(), Text(expected.caption));
        const QList<QAction*> items = menu->menu()->actions();
        QCOMPARE(items.size(), int(expected.items.size()));
        for (const cases::MenuItem& item : expected.items) {
            CaseTrace itemTrace(item.name);
            QAction* action = items[int(&item - expected.items.data())];
            QCOMPARE(action->objectName(), Text(item.name));
            // A caption of "-" stands for a separator. Its text is not compared, but its name and
            // shortcut are.
            QCOMPARE(action->isSeparator(), std::string_view(item.caption) == "-");
            if (!action->isSeparator())
                QCOMPARE(action->text(), Text(item.caption));
            QCOMPARE(action->shortcut(), QKeySequence::fromString(Text(item.shortcut), QKeySequence::PortableText));
        }
    }

    // Ctrl+S runs the save command: it asks first.
    auto box = AnswerNextBox(QStringLiteral("Cancel"));
    // The answer is arranged before the key is sent, because a modal box would hold the test up.
    // The check after it waits, in case the box comes up only from the event loop.
    QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(box->answered);
    QCOMPARE(box->text, Text(cases::kSaveQuestion));
}

void MainWindow::reopen()
{
    const auto& c = CaseOfRow(cases::kReopens);
    Program program(WithSeats("86", "40"));
    program.Start();
    // Differs from the 40 in the file, so the value at the end shows whether the file was read
    // again.
    Form1->SpinEdit1->setValue(12);

    auto box = AnswerNextBox(Text(c.answer));
    QTest::keyClick(Form1, Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(box->answered);
    QCOMPARE(box->text, Text(cases::kReopenQuestion));
    QCOMPARE(box->title, QStringLiteral("Confirm"));
    QCOMPARE(box->icon, QMessageBox::Question);
    // The order of the buttons in a box varies with the desktop, so they are compared sorted; "&"
    // comes before the letters.
    QCOMPARE(Sorted(box->buttons), (QStringList{"&No", "&Yes", "Cancel"}));
    QCOMPARE(Form1->SpinEdit1->value(), c.passengers);
    QCOMPARE(Form1->State.Modified, c.modified);
}

void MainWindow::reopenWithRefusedLimitKeepsModified()
{
    const auto& c = CaseOfRow(cases::kRefusedReopens);
    Program program(WithSeats("86", "40"));
    program.Start();
    Form1->SpinEdit2->setValue(c.fuel);
    QVERIFY(Form1->State.Modified);
    // Written after the start, so the program meets the new file only when it reopens.
    program.Write(QStringLiteral("Aircraft.cfg"), c.aircraftFile);

    auto question = AnswerNextBox(QStringLiteral("&Yes"));
    auto report = AnswerNextBox(QStringLiteral("OK"));
    // Both answers are queued beforehand, as this one call brings up the question and then the
    // report. It returns when both are closed, so the checks below need not wait.
    Form1->Reload1->trigger();
    QVERIFY(question->answered);
    QVERIFY(report->answered);
    QCOMPARE(report->text, Text(c.report));
    QCOMPARE(report->icon, QMessageBox::Critical);
    // A reopening that ends in an error must not pass for a fresh load, so the flag stays set.
    QVERIFY(Form1->State.Modified);
    QCOMPARE(Form1->SpinEdit2->maxValue(), c.fuelLimit);  // applied before the refusal
}

void MainWindow::reloadSignal()
{
    const auto& c = CaseOfRow(cases::kReloadings);
    Program program(WithSeats("86", "40"));
    program.Start();
    Form1->SpinEdit1->setValue(12);
    // The program has read the earlier file already; the new figures count only once a text in
    // Edit2 sets off the reload.
    program.Write(QStringLiteral("Ballastra.cfg"), c.ownFile);

    for (const cases::ReloadSignal& sent : c.texts) {
        CaseTrace trace(sent.name);
        Form1->Edit2->setText(Text(sent.text));
        // The other texts must leave the 12 in place. Since a reload replaces that value, a case
        // has to list them before the first text that reloads.
        if (!sent.reloads) {
            QCOMPARE(Form1->SpinEdit1->value(), 12);
            continue;
        }
        // The program puts "-" back after a reload, so the same signal sent again is once more a
        // change of text.
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("-"));
        QCOMPARE(Form1->SpinEdit1->value(), c.passengers);
        QCOMPARE(Form1->SpinEdit1->maxValue(), c.seats);
        QCOMPARE(Form1->SpinEdit2->value(), c.fuel);
        // No answer to a box is queued in this test: the reload replaces the changed load without
        // asking and clears the flag.
        QVERIFY(!Form1->State.Modified);
        // The preset has to go by the new number of seats, not the one known at the start.
        Choose(Form1->ComboBox1, QStringLiteral("Full Load"));
        QCOMPARE(Form1->SpinEdit1->value(), c.seats);
    }
}

void MainWindow::helpCommands()
{
    // The desktop's data folders, where an installed help page lies (/usr/share/ballastra/).
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.filePath(QStringLiteral("home"))));
    // The list is separated by colons. The installed page lies in the second folder, and the first
    // is never created, so the search has to go past a missing one.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.filePath(QStringLiteral("local")) + QLatin1Char(':')
                                               + data.filePath(QStringLiteral("system"))));
    const QString installed = data.filePath(QStringLiteral("system/ballastra/") + Text(cases::kHelpPage));
    QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
    Program program(WithSeats("86"));
    program.Start();
    DesktopRecorder desktop;

    for (const cases::Help& c : cases::kHelp) {
        CaseTrace trace(c.name);
        // Both pages are removed first, so that each case has only the ones it creates itself.
        QFile::remove(installed);
        QFile::remove(program.Path(Text(cases::kHelpPage)));
        if (c.installed) {
            QFile page(installed);
            QVERIFY(page.open(QIODevice::WriteOnly));
        }
        if (c.inAircraftFolder)
            program.Write(Text(cases::kHelpPage), "<html></html>");
        desktop.opened.clear();
        QTest::keyClick(Form1, Qt::Key_F1);
        switch (c.opened) {
        case cases::HelpPage::None:
            // Nothing happens, and nothing is shown.
            QVERIFY(desktop.opened.isEmpty());
            QVERIFY(!QApplication::activeModalWidget());
            break;
        case cases::HelpPage::Installed:
            // The whole list is compared, so opening a second page as well would fail too.
            QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(installed)});
            break;
        case cases::HelpPage::AircraftFolder:
            QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(program.Path(Text(cases::kHelpPage)))});
            break;
        }
    }

    desktop.opened.clear();
    Form1->QuillmarkHomePage1->trigger();
    QCOMPARE(desktop.opened.size(), 1);
    // Only the scheme is compared; the rest of the address may change without touching this test.
    QCOMPARE(desktop.opened[0].scheme(), Text(cases::kHomePageScheme));
    // The folders these variables name are deleted when this function ends.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_DIRS");
}

QTEST_MAIN(MainWindow)
#include "tst_MainForm.moc"
