// The weight settings dialog: kilogram displays, "Standard", the weight check, the confirmation, the four
// writes across the two files, the reload of the main window, and refused writes part-way through.

#include <gtest/gtest.h>

#include "ballastra/core/Texts.h"
#include "ballastra/win32/Dialogs.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/Text.h"
#include "ballastra/win32/WeightS.h"
#include "tests/ballastra/WeightValues.h"
#include "tests/ballastra/cases/Layout.h"
#include "tests/ballastra/cases/WeightS.h"
#include "tests/win32/app/Program.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

using win32::Form1;
using win32::Form5;

namespace {

// Counted outside the fixture because the lambda given to SetBeepSound captures nothing. SetUp
// clears it once per test; tests that expect a beep in several rows clear it again for each row.
int beeps = 0;

// The starting point of most tests here: both files are given, so that whole files can be compared
// after a save.
Files DefaultLimits()
{
    return {
        {"Aircraft.cfg", cases::kDefaultLimitsAircraftFile},
        {"Ballastra.cfg", cases::kDefaultLimitsOwnFile},
    };
}

// The dialog's fields and displays by their designed names.
win32::TSpinEdit& Field(std::string_view name)
{
    // SpinEdit1 holds the empty weight, SpinEdit2 the largest take-off weight, SpinEdit4 the seats
    // and SpinEdit5 the fuel capacity. There is no entry for a SpinEdit3, so the cases must not
    // name one.
    return Named<win32::TSpinEdit>({{"SpinEdit1", &Form5->SpinEdit1},
                                    {"SpinEdit2", &Form5->SpinEdit2},
                                    {"SpinEdit4", &Form5->SpinEdit4},
                                    {"SpinEdit5", &Form5->SpinEdit5}},
                                   name);
}

// Label6 shows the empty weight and Label7 the take-off weight. The numbers do not follow those of
// the fields, so each case names its display itself.
win32::TLabel& DisplayLabel(std::string_view name)
{
    return Named<win32::TLabel>({{"Label6", &Form5->Label6},
                                 {"Label7", &Form5->Label7},
                                 {"Label9", &Form5->Label9},
                                 {"Label10", &Form5->Label10}},
                                name);
}

// Opens the dialog from the Edit menu and runs the steps while it is up; returns once it closed.
void WithDialog(const std::function<void()>& steps)
{
    // Queued first, because the menu command does not return while the dialog is up. Being visible
    // is not enough: the steps press keys and move the focus, which needs the active window. The
    // steps must end the dialog, or the menu command never comes back.
    Later([steps] {
        ASSERT_TRUE(WaitUntil([] { return Form5->Visible() && ::GetActiveWindow() == Form5->Handle(); }));
        steps();
    });
    MenuCommand(win32::form1::WeightSettings1);
}

// Looks, once the message being handled is done, whether the dialog is still up, and closes it with Cancel if
// so. A step that ends the dialog ends its loop first: the look then comes with the next messages handled.
void CancelIfStillUp(bool& up)
{
    // Keeps a reference to the caller's variable. Callers therefore declare it outside the steps
    // and call ProcessMessages after WithDialog, so that a look still waiting runs while the
    // variable exists.
    Later([&up] {
        up = Form5->Visible();
        if (up)
            Form5->Button2.Click();
    });
}

// Replaces the program's beep with a counter for the length of each test, which keeps the tests
// silent and lets them check how often it would have sounded.
class WeightSettings : public testing::Test {
protected:
    void SetUp() override
    {
        beeps = 0;
        previous_ = win32::SetBeepSound([] { ++beeps; });
    }
    // The sound is shared by the whole process, so the one found at SetUp goes back for the tests
    // that follow.
    void TearDown() override { win32::SetBeepSound(previous_); }

private:
    // The sound in use before the test, kept from SetUp to TearDown.
    win32::BeepSound previous_ = nullptr;
};

}  // namespace

// A display is refreshed by a change of its field and not by reading alone, so a file that gives
// the value already there leaves the designed text standing.
TEST_F(WeightSettings, DisplaysReadLbsUntilTheirFieldChanges)
{
    for (const auto& c : cases::kUnchangedDisplays) {
        SCOPED_TRACE(c.name);
        Program program(
            Files{{"Aircraft.cfg", c.aircraftFile}, {"Ballastra.cfg", "[tool_settings]\r\nstart_screen_delay=1\r\n"}});
        // Created but never changed.
        EXPECT_EQ(Form5->Label6.Text(), c.designed);
        program.Start();
        // The take-off weight was read as the value the field already held: its display never changed.
        EXPECT_EQ(Form5->Label7.Text(), c.takeOffDisplay);
        EXPECT_EQ(Form5->Label6.Text(), c.emptyWeightDisplay);
    }
}

// The steps run on one program and build on each other: a field keeps what an earlier step gave
// it, so their order in the table matters.
TEST_F(WeightSettings, DisplaysFollowTheirFields)
{
    Program program(DefaultLimits());
    program.Start();
    for (const cases::DisplayStep& step : cases::kDisplaySteps) {
        SCOPED_TRACE(step.what);
        // A step without a field stands for a press of "Standard" (Button3), which sets the fields
        // at once.
        if (step.field)
            Field(step.field).SetValue(step.value);
        else
            Form5->Button3.Click();
        EXPECT_EQ(DisplayLabel(step.display).Text(), step.text);
    }
    // Editing the limits in the dialog is not a change of the load, so it must not make the main
    // window ask to save.
    EXPECT_FALSE(Form1->State.Modified);
}

// The box that OK brings up shows which way the check went: the save question if the weights pass,
// the overweight message if they do not. Passing rows answer No, so neither way writes anything.
TEST_F(WeightSettings, WeightCheck)
{
    for (const auto& c : cases::kWeightChecks) {
        SCOPED_TRACE(c.name);
        beeps = 0;
        Program program(DefaultLimits());
        program.Start();
        const std::string aircraft = program.Read("Aircraft.cfg");
        const std::string own = program.Read("Ballastra.cfg");
        std::shared_ptr<BoxSeen> box;
        bool stayed = false;
        WithDialog([&] {
            // Set as text, the way typing leaves it, so that OK has to work out the numbers
            // itself.
            for (const cases::FieldText& typed : c.typed)
                Field(typed.field).SetText(typed.text);
            box = AnswerNextBox(c.passes ? "&No" : "OK");
            Form5->Button1.Click();
            // A failed check leaves the dialog open with nothing to end it; this look notes that
            // and presses Cancel, without which WithDialog would not return.
            CancelIfStillUp(stayed);
        });
        // If OK ended the dialog, the queued look has not run yet. It runs here, while stayed
        // still exists.
        ProcessMessages();
        EXPECT_TRUE(box->answered);
        if (c.passes) {
            EXPECT_EQ(box->text, cases::kSaveQuestion);
            EXPECT_EQ(beeps, 0);
            EXPECT_FALSE(stayed);
        } else {
            EXPECT_EQ(box->text, cases::kOverweight);
            EXPECT_EQ(box->title, "Ballastra");
            EXPECT_EQ(box->icon, BoxIcon::None);
            // The beep goes with the refusal: exactly one when the weights are too high, none when
            // the question comes.
            EXPECT_EQ(beeps, 1);
            EXPECT_TRUE(stayed);
        }
        EXPECT_EQ(program.Read("Aircraft.cfg"), aircraft);
        EXPECT_EQ(program.Read("Ballastra.cfg"), own);
    }
}

// Brings a field to -3 and expects OK to refuse it with the row's report, one beep and both files
// untouched.
TEST_F(WeightSettings, NegativeValueIsRefused)
{
    for (const auto& c : cases::kNegativeValues) {
        SCOPED_TRACE(c.name);
        beeps = 0;
        Program program(DefaultLimits());
        program.Start();
        const std::string aircraft = program.Read("Aircraft.cfg");
        const std::string own = program.Read("Ballastra.cfg");
        std::shared_ptr<BoxSeen> box;
        bool stillOpen = false;
        int value = 0;
        WithDialog([&] {
            // From 0 the Down arrow goes below 0: the field keeps its designed limits (both 0, any value).
            Form5->Button3.Click();
            // Set before the field under test, so a row that tests SpinEdit2 itself still
            // overwrites it with 0 below.
            Form5->SpinEdit2.SetValue(200000);
            win32::TSpinEdit& field = Field(c.field);
            field.SetValue(0);
            // Three presses count 0, -1, -2, -3; the value is noted before OK, so a field that
            // stopped at 0 is told apart from a check that let it pass.
            for (int i = 0; i < 3; ++i)
                PressKey(field.Editor(), VK_DOWN);
            value = field.Value();
            box = AnswerNextBox("OK");
            Form5->Button1.Click();
            CancelIfStillUp(stillOpen);
        });
        ProcessMessages();
        EXPECT_EQ(value, -3);
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, c.report);
        EXPECT_EQ(box->title, "Ballastra");
        EXPECT_EQ(box->icon, BoxIcon::None);
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(program.Read("Aircraft.cfg"), aircraft);
        EXPECT_EQ(program.Read("Ballastra.cfg"), own);
    }
}

// The key goes to the edit inside the spin field, where the focus would be, and must work like a
// click on OK. There is no Cancel as a way out here, so each row's answer has to be one that ends
// the dialog.
TEST_F(WeightSettings, EnterInAFieldIsOk)
{
    for (const auto& c : cases::kEntersInAField) {
        SCOPED_TRACE(c.name);
        Program program(DefaultLimits());
        program.Start();
        std::shared_ptr<BoxSeen> box;
        WithDialog([&] {
            Form5->Button3.Click();
            box = AnswerNextBox(c.answer);
            PressKey(Field(c.field).Editor(), VK_RETURN);
        });
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, cases::kSaveQuestion);
        EXPECT_EQ(beeps, 0);
        EXPECT_FALSE(Form5->Visible());
    }
}

// Covers the whole way of a successful save: standard values, question, both files compared byte
// for byte, and the main window filled from them again.
TEST_F(WeightSettings, StandardThenYesWritesBothFiles)
{
    for (const auto& c : cases::kStandardSaves) {
        SCOPED_TRACE(c.name);
        Program program(DefaultLimits());
        program.Start();
        Form1->SpinEdit1.SetValue(c.passengersSetBefore);  // an unsaved change of the load, dropped by the reload
        std::shared_ptr<BoxSeen> box;
        WithDialog([&] {
            Form5->Button3.Click();
            box = AnswerNextBox("&Yes");
            Form5->Button1.Click();
        });
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, cases::kSaveQuestion);
        EXPECT_EQ(box->title, "Confirm");
        EXPECT_EQ(beeps, 0);
        EXPECT_FALSE(Form5->Visible());
        EXPECT_EQ(program.Read("Aircraft.cfg"), c.aircraftFileAfter);
        EXPECT_EQ(program.Read("Ballastra.cfg"), c.ownFileAfter);
        // The main window read both files again.
        EXPECT_EQ(Form1->SpinEdit1.MaxValue(), c.seats);
        // The passengers come from the files again, not from the value set before the dialog was
        // opened, and so the load counts as unchanged.
        EXPECT_EQ(Form1->SpinEdit1.Value(), c.passengers);
        EXPECT_FALSE(Form1->State.Modified);
        // Edit2 is the field through which a reload is asked for: ExpectWeightsShown puts the
        // reload signal into it. Once the reload has run it reads "-" and no longer the signal.
        EXPECT_EQ(TextOf(Form1->Edit2.Handle()), "-");
    }
}

// One program serves all rows, because no answer used here writes the aircraft file; it is
// compared after each row to hold that true.
TEST_F(WeightSettings, AnswersToTheQuestion)
{
    Program program(DefaultLimits());
    program.Start();
    const std::string aircraft = program.Read("Aircraft.cfg");
    for (const auto& c : cases::kDialogAnswers) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<BoxSeen> box;
        bool open = false;
        WithDialog([&] {
            Form5->Button3.Click();
            box = AnswerNextBox(c.answer);
            Form5->Button1.Click();
            // Tells an answer that leads back to the dialog from one that closes it. In the first
            // case this also presses Cancel, so the dialog is gone by the check after WithDialog
            // either way.
            CancelIfStillUp(open);
        });
        ProcessMessages();
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(open, !c.closes);
        EXPECT_FALSE(Form5->Visible());
        EXPECT_EQ(program.Read("Aircraft.cfg"), aircraft);
    }
}

// Cancel throws nothing away: the dialog's fields live on between showings, so an edit comes back
// the next time. Only a reload puts the value from the file in again.
TEST_F(WeightSettings, CancelledEditsStayForTheNextShowing)
{
    Program program(DefaultLimits());
    program.Start();
    const std::string aircraft = program.Read("Aircraft.cfg");
    for (const auto& c : cases::kCancelledEdits) {
        SCOPED_TRACE(c.name);
        beeps = 0;
        WithDialog([&] {
            Form5->SpinEdit4.SetValue(c.seats);
            // Three ways to the same end: the Cancel button, Escape pressed inside a field, and
            // the close button of the title bar.
            switch (c.by) {
            case cases::Cancelling::Button2:
                Form5->Button2.Click();
                break;
            case cases::Cancelling::Escape:
                PressKey(Form5->SpinEdit4.Editor(), VK_ESCAPE);
                break;
            case cases::Cancelling::CloseButton:
                ::SendMessageW(Form5->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
                break;
            }
        });
        EXPECT_FALSE(Form5->Visible());
        EXPECT_EQ(beeps, 0);
        EXPECT_EQ(program.Read("Aircraft.cfg"), aircraft);
        // Noted inside the dialog before anything else touches the field, so it is what the user
        // would find on opening it again.
        int shown = 0;
        WithDialog([&] {
            shown = Form5->SpinEdit4.Value();
            Form5->Button2.Click();
        });
        EXPECT_EQ(shown, c.seats);
        // The reload from the menu asks first, and Yes lets it replace the edited seat count with
        // the one read from the files.
        AnswerNextBox("&Yes");
        MenuCommand(win32::form1::Reload1);
        EXPECT_EQ(Form5->SpinEdit4.Value(), c.seatsRead);
    }
}

// "Full Load" fills the passengers up to the limit, so choosing it right after the save shows
// whether the main window took over the new seat count without a restart.
TEST_F(WeightSettings, NewSeatCountIsTheMainWindowsLimitAtOnce)
{
    for (const auto& c : cases::kNewSeatCounts) {
        SCOPED_TRACE(c.name);
        Program program(DefaultLimits());
        program.Start();
        WithDialog([&] {
            Form5->Button3.Click();
            Form5->SpinEdit4.SetValue(c.seats);
            AnswerNextBox("&Yes");
            Form5->Button1.Click();
        });
        Choose(Form1->ComboBox1, "Full Load");
        EXPECT_EQ(Form1->SpinEdit1.Value(), c.seats);
        // Looks for the row's entry alone; StandardThenYesWritesBothFiles compares the whole file.
        EXPECT_NE(program.Read("Ballastra.cfg").find(c.ownFileHolds), std::string::npos);
    }
}

// The files are compared whole after a refusal, whichever of them is read-only, because a save
// that spans two files could otherwise stop half way.
TEST_F(WeightSettings, RefusedWriteWritesNeitherFile)
{
    for (const auto& c : cases::kRefusedWrites) {
        SCOPED_TRACE(c.readOnly);
        Program program(DefaultLimits());
        program.Start();
        program.MakeReadOnly(c.readOnly);
        std::shared_ptr<BoxSeen> box;
        WithDialog([&] {
            Form5->Button3.Click();
            // Answers the save question; the next line lines up the answer to the error report.
            // Their order has to match that of the boxes.
            AnswerNextBox("&Yes");
            box = AnswerNextBox("OK");
            Form5->Button1.Click();
        });
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, c.report);
        EXPECT_EQ(box->icon, BoxIcon::Error);
        // Unlike a failed weight check, a refused write does not keep the dialog open.
        EXPECT_FALSE(Form5->Visible());
        EXPECT_EQ(program.Read("Aircraft.cfg"), c.aircraftFileAfter);
        EXPECT_EQ(program.Read("Ballastra.cfg"), c.ownFileAfter);
        // The reload ran all the same: the dialog shows what the files hold.
        EXPECT_EQ(Form5->SpinEdit4.Value(), c.seats);
        EXPECT_EQ(Form5->SpinEdit2.Value(), c.maxGrossWeight);
    }
}

namespace {

// For each row whose weights read as numbers (`readable`) or as the defaults: the aircraft file with all three
// weights written as the row gives them, read as the program reads its files (at start for the first row,
// then on the reload signal, which reads both files again the same way; a start of its own for every row
// would cost the tests' lane seconds under Wine), and what the dialog and the main window's fuel limit show
// compared with what the row reads as.
void ExpectWeightsShown(bool readable)
{
    // Empty until the first row that fits, and then kept for the following ones. It is made inside
    // the loop because the first row's file has to be in the folder when the program starts.
    std::optional<Program> program;
    for (const weights::WeightValue& row : weights::kWeightValues) {
        // Each call takes one half of the table: rows with a number in pounds, or rows without
        // one, which are expected to show the defaults.
        if (row.pounds.has_value() != readable)
            continue;
        SCOPED_TRACE(std::string(row.name) + ": " + row.text);
        if (!program) {
            program.emplace(Files{{"Aircraft.cfg", weights::AircraftFileWithWeights(row)},
                                  {"Ballastra.cfg", "[tool_settings]\r\nstart_screen_delay=1\r\n"}});
            program->Start();
        } else {
            program->Write("Aircraft.cfg", weights::AircraftFileWithWeights(row));
            // Setting this text is what starts the reload, so the file must have been written
            // before it.
            Form1->Edit2.SetText(core::kReloadSignal);
        }
        // The row's one weight stands in all three entries. When it is unreadable, value_or falls
        // back to a default that differs by field, so empty and take-off weight are compared
        // separately.
        EXPECT_EQ(Form5->SpinEdit1.Text(), std::to_string(row.pounds.value_or(weights::kEmptyWeightDefault)));
        EXPECT_EQ(Form5->SpinEdit2.Text(), std::to_string(row.pounds.value_or(weights::kMaxGrossWeightDefault)));
        EXPECT_EQ(Form5->SpinEdit5.Text(), std::to_string(weights::FuelCapacityShown(row)));
        // The capacity shown in the dialog must also be the limit of the main window's fuel field.
        EXPECT_EQ(Form1->SpinEdit2.MaxValue(), weights::FuelCapacityShown(row));
    }
}

}  // namespace

TEST_F(WeightSettings, AircraftWeightsReadAsTheSimulatorWritesThem)
{
    ExpectWeightsShown(true);
}

TEST_F(WeightSettings, OtherWeightFormsReadAsTheDefaults)
{
    ExpectWeightsShown(false);
}

// Compares the whole aircraft file after a save from the dialog with an expected text made from
// the original, so a change anywhere else in a real file shows up.
TEST_F(WeightSettings, RealAircraftWeightsShownAndWrittenWhole)
{
    if (!std::ifstream(std::string(BALLASTRA_AIRCRAFT_CFG_DIR) + "/" + cases::kRealAircraftWeights[0].file))
        GTEST_SKIP() << "the shared aircraft files are not there: " << BALLASTRA_AIRCRAFT_CFG_DIR;
    for (const auto& c : cases::kRealAircraftWeights) {
        SCOPED_TRACE(c.file);
        std::ifstream source(std::string(BALLASTRA_AIRCRAFT_CFG_DIR) + "/" + c.file, std::ios::binary);
        const std::string original{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
        const std::string weightsBefore = c.weightsBefore;
        // The expected text is built by replacing this passage, and replace throws if the position
        // is npos. Checking first gives a plain failure instead.
        ASSERT_NE(original.find(weightsBefore), std::string::npos);
        Program program(
            Files{{c.nameInFolder, original}, {"Ballastra.cfg", "[tool_settings]\r\nstart_screen_delay=1\r\n"}});
        program.Start();
        std::string empty;
        std::string takeOff;
        WithDialog([&] {
            empty = Form5->SpinEdit1.Text();
            takeOff = Form5->SpinEdit2.Text();
            // Seats and fuel are the only fields changed; the two weights are saved as the dialog
            // read them, and c.weightsAfter says how they look then.
            Form5->SpinEdit4.SetValue(c.seats);
            Form5->SpinEdit5.SetValue(c.fuel);
            AnswerNextBox("&Yes");
            Form5->Button1.Click();
        });
        EXPECT_EQ(empty, c.emptyWeightShown);
        EXPECT_EQ(takeOff, c.maxGrossWeightShown);
        EXPECT_EQ(Form5->Label6.Text(), c.emptyWeightDisplay);
        // Built in two steps: the old weights give way to the new ones, then the fuel capacity
        // goes in directly behind the last entry. That entry is looked up after the replacement,
        // since the new weights may be longer or shorter and shift what follows. Found at 10 with
        // a length of 2, it puts the addition at 12.
        std::string expected = original;
        expected.replace(expected.find(weightsBefore), weightsBefore.size(), c.weightsAfter);
        const std::string lastEntry = c.lastEntry;
        ASSERT_NE(expected.find(lastEntry), std::string::npos);
        expected.insert(expected.find(lastEntry) + lastEntry.size(), c.fuelCapacityAdded);
        EXPECT_EQ(program.Read(c.nameInFolder), expected);
        EXPECT_EQ(Form5->SpinEdit2.Value(), c.maxGrossWeightAfter);
    }
}

// A number beyond the field's range may stand while it is being typed and is brought into range on
// leaving the field. Text and display are noted before and after that moment.
TEST_F(WeightSettings, TypedValueBeyondTheFieldClampsOnLeaving)
{
    for (const auto& c : cases::kTypedValues) {
        SCOPED_TRACE(c.name);
        beeps = 0;
        Program program(DefaultLimits());
        program.Start();
        std::string whileTyping;
        std::string displayed;
        std::string afterLeaving;
        bool left = false;
        WithDialog([&] {
            win32::TSpinEdit& field = Field(c.field);
            ::SetFocus(field.Editor());
            ::SendMessageW(field.Editor(), EM_SETSEL, 0, -1);
            // All of the old text has been selected, so the first character typed replaces it;
            // otherwise the digits would join the old number.
            Type(field.Editor(), win32::Wide(c.typed));
            whileTyping = field.Text();
            displayed = DisplayLabel(c.display).Text();
            PressKey(field.Editor(), VK_TAB);
            // Makes sure that Tab really moved the focus. Without that, an unchanged text would
            // say nothing about what leaving the field does.
            left = ::GetFocus() != field.Editor();
            afterLeaving = field.Text();
            Form5->Button2.Click();
        });
        EXPECT_EQ(whileTyping, c.shownWhileTyping);
        EXPECT_EQ(displayed, c.displayed);
        EXPECT_TRUE(left);
        EXPECT_EQ(afterLeaving, c.shownAfterLeaving);
        EXPECT_EQ(beeps, 0);
    }
}

// Enter saves while the focus is still in the field, so the clamping cannot wait for the field to
// be left as it does with Tab.
TEST_F(WeightSettings, EnterWithAHugeTakeOffWeightWritesTheLargest)
{
    for (const auto& c : cases::kHugeTakeOffWeights) {
        SCOPED_TRACE(c.name);
        Program program(DefaultLimits());
        program.Start();
        std::shared_ptr<BoxSeen> box;
        WithDialog([&] {
            ::SetFocus(Form5->SpinEdit2.Editor());
            ::SendMessageW(Form5->SpinEdit2.Editor(), EM_SETSEL, 0, -1);
            Type(Form5->SpinEdit2.Editor(), win32::Wide(c.typed));
            // Expects the save question and not a refusal, so the number typed has to be brought
            // into range before the weights are checked.
            box = AnswerNextBox("&Yes");
            PressKey(Form5->SpinEdit2.Editor(), VK_RETURN);  // OK, the focus still in the field
            if (Form5->Visible())                            // refused: the comparisons below tell
                Form5->Button2.Click();
        });
        EXPECT_EQ(box->text, cases::kSaveQuestion);
        EXPECT_EQ(beeps, 0);
        EXPECT_NE(program.Read("Aircraft.cfg").find(c.written), std::string::npos);
        // The dialog has read the files again by now, so this is the value as written and read
        // back, not the text that was typed.
        EXPECT_EQ(Form5->SpinEdit2.Text(), c.shown);
    }
}

TEST_F(WeightSettings, ModalCentredAndSized)
{
    Program program(DefaultLimits());
    program.Start();
    // Starts as true, the failing value, so that steps which never ran cannot pass for a disabled
    // main window.
    bool mainTookInput = true;
    RECT client{};
    RECT outer{};
    WithDialog([&] {
        // A modal dialog disables its owner. The check after WithDialog then makes sure that the
        // main window takes input again.
        mainTookInput = ::IsWindowEnabled(Form1->Handle());
        ::GetClientRect(Form5->Handle(), &client);
        ::GetWindowRect(Form5->Handle(), &outer);
        Form5->Button2.Click();
    });
    EXPECT_FALSE(mainTookInput);
    EXPECT_TRUE(::IsWindowEnabled(Form1->Handle()));
    const cases::WindowSize& window = cases::WindowSizeOf("Form5");
    // A client rectangle starts at 0,0, so its right and bottom are the width and height. The
    // frame is not part of the designed size.
    EXPECT_EQ(client.right, window.width);
    EXPECT_EQ(client.bottom, window.height);
    EXPECT_EQ(TextOf(Form5->Handle()), window.caption);
    // GetMonitorInfoW fails unless the structure's size is filled in first.
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    ::GetMonitorInfoW(::MonitorFromWindow(Form5->Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    // Left plus right is twice the centre, which avoids halving odd numbers; a difference of 2 is
    // therefore one pixel off centre. A dialog from 100 to 500 gives 600, a work area from 0 to
    // 601 gives 601, and the difference of 1 passes. The work area leaves out the taskbar.
    EXPECT_LE(std::abs((outer.left + outer.right) - (monitor.rcWork.left + monitor.rcWork.right)), 2);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - (monitor.rcWork.top + monitor.rcWork.bottom)), 2);
}
