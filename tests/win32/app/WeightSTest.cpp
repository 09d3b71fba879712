// The weight settings dialog: kilogram displays, "Standard", the weight check, the confirmation, the four
// writes across the two files, the reload of the main window, and refused writes part-way through.

#include <gtest/gtest.h>

#include "ballastra/win32/Dialogs.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/WeightS.h"
#include "tests/ballastra/WeightValues.h"
#include "tests/win32/app/Program.h"

#include <fstream>
#include <iterator>

using win32::Form1;
using win32::Form5;

namespace {

int beeps = 0;

// The read defaults: empty weight 43308, take-off weight 73014, 86 seats, 18250 lbs of fuel.
Files DefaultLimits()
{
    return {
        {"Aircraft.cfg", "[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\n"},
        {"Ballastra.cfg",
         "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\nFuel_Weight=500\r\n"},
    };
}

// Opens the dialog from the Edit menu and runs the steps while it is up; returns once it closed.
void WithDialog(const std::function<void()>& steps)
{
    Later([steps] {
        ASSERT_TRUE(WaitUntil([] { return Form5->Visible() && ::GetActiveWindow() == Form5->Handle(); }));
        steps();
    });
    MenuCommand(win32::form1::WeightSettings1);
}

const std::string kOverweight = "The total weight exceeds the max. permissible takeoff weight! Please correct it!";

class WeightSettings : public testing::Test {
protected:
    void SetUp() override
    {
        beeps = 0;
        previous_ = win32::SetBeepSound([] { ++beeps; });
    }
    void TearDown() override { win32::SetBeepSound(previous_); }

private:
    win32::BeepSound previous_ = nullptr;
};

}  // namespace

TEST_F(WeightSettings, DisplaysReadLbsUntilTheirFieldChanges)
{
    Program program(Files{{"Aircraft.cfg", "[WEIGHT_AND_BALANCE]\r\nmax_gross_weight=0\r\n"},
                          {"Ballastra.cfg", "[tool_settings]\r\nstart_screen_delay=1\r\n"}});
    // Created but never changed: the designed "lbs".
    EXPECT_EQ(Form5->Label6.Text(), "lbs");
    program.Start();
    // The take-off weight was read as 0, the value the field already held: its display never changed.
    EXPECT_EQ(Form5->Label7.Text(), "lbs");
    EXPECT_EQ(Form5->Label6.Text(), "lbs = 19640 kg");
}

TEST_F(WeightSettings, DisplaysFollowTheirFields)
{
    Program program(DefaultLimits());
    program.Start();
    Form5->Button3.Click();
    EXPECT_EQ(Form5->Label6.Text(), "lbs = 19640 kg");
    EXPECT_EQ(Form5->Label7.Text(), "lbs = 33106 kg");
    EXPECT_EQ(Form5->Label9.Text(), "11390 lbs=5165 kg");
    EXPECT_EQ(Form5->Label10.Text(), "lbs = 8276 kg");
    // The dialog's fields take any value: both limits are 0.
    Form5->SpinEdit4.SetValue(500);
    EXPECT_EQ(Form5->Label9.Text(), "85000 lbs=38548 kg");
    EXPECT_FALSE(Form1->State.Modified);
}

TEST_F(WeightSettings, DefaultsExceedTheTakeOffWeight)
{
    Program program(DefaultLimits());
    program.Start();
    const std::string aircraft = program.Read("Aircraft.cfg");
    const std::string own = program.Read("Ballastra.cfg");
    std::shared_ptr<BoxSeen> box;
    bool stayed = false;
    WithDialog([&] {
        box = AnswerNextBox("OK");
        Form5->Button1.Click();
        stayed = Form5->Visible();
        Form5->Button2.Click();
    });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(box->answered);
    EXPECT_EQ(box->text, kOverweight);
    EXPECT_EQ(box->title, "Ballastra");
    EXPECT_EQ(box->icon, BoxIcon::None);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(program.Read("Aircraft.cfg"), aircraft);
    EXPECT_EQ(program.Read("Ballastra.cfg"), own);
}

TEST_F(WeightSettings, StandardThenYesWritesBothFiles)
{
    Program program(DefaultLimits());
    program.Start();
    Form1->SpinEdit1.SetValue(33);  // an unsaved change of the load, dropped by the reload
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->Button3.Click();
        box = AnswerNextBox("&Yes");
        Form5->Button1.Click();
    });
    EXPECT_TRUE(box->answered);
    EXPECT_EQ(box->text, "Update aircraft configuration file?");
    EXPECT_EQ(box->title, "Confirm");
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(Form5->Visible());
    EXPECT_EQ(program.Read("Aircraft.cfg"), "[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\nempty_weight=43308\r\n"
                                            "max_gross_weight=73000\r\nFuel_Capacity=18250\r\n");
    EXPECT_EQ(program.Read("Ballastra.cfg"),
              "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\n"
              "Fuel_Weight=500\r\nmax_passengers=67\r\n");
    // The main window read both files again.
    EXPECT_EQ(Form1->SpinEdit1.MaxValue(), 67);
    EXPECT_EQ(Form1->SpinEdit1.Value(), 10);
    EXPECT_FALSE(Form1->State.Modified);
    EXPECT_EQ(TextOf(Form1->Edit2.Handle()), "-");
}

TEST_F(WeightSettings, EnterConfirms)
{
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->Button3.Click();
        box = AnswerNextBox("&No");
        PressKey(Form5->SpinEdit4.Editor(), VK_RETURN);
    });
    EXPECT_TRUE(box->answered);
    EXPECT_EQ(box->text, "Update aircraft configuration file?");
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(Form5->Visible());
}

TEST_F(WeightSettings, TotalEqualToTheLimitPasses)
{
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        Form5->SpinEdit2.SetValue(76178);  // 43308 + 86 * 170 + 18250
        box = AnswerNextBox("&No");
        Form5->Button1.Click();
    });
    EXPECT_EQ(box->text, "Update aircraft configuration file?");
    EXPECT_EQ(beeps, 0);
}

TEST_F(WeightSettings, HugeLimitsNeverWrapIntoAPass)
{
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        // In 32 bits 2147483647 + 25264514 * 170 + 2147483647 wraps to -2 and would pass.
        Form5->SpinEdit1.SetValue(2147483647);
        Form5->SpinEdit4.SetValue(25264514);
        Form5->SpinEdit5.SetValue(2147483647);
        Form5->SpinEdit2.SetValue(2147483647);
        box = AnswerNextBox("OK");
        Form5->Button1.Click();
        Form5->Button2.Click();
    });
    EXPECT_EQ(box->text, kOverweight);
}

TEST_F(WeightSettings, NegativeValueIsRefused)
{
    struct Case {
        win32::TSpinEdit win32::TForm5::*field;
        const char* caption;
    };
    const Case cases[] = {
        {&win32::TForm5::SpinEdit1, "Aircraft Empty Weight:"},
        {&win32::TForm5::SpinEdit2, "Maximum Takeoff Weight:"},
        {&win32::TForm5::SpinEdit4, "Maximum Passengers:"},
        {&win32::TForm5::SpinEdit5, "Maximum Fuel Weight:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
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
            Form5->SpinEdit2.SetValue(200000);
            win32::TSpinEdit& field = Form5->*c.field;
            field.SetValue(0);
            for (int i = 0; i < 3; ++i)
                PressKey(field.Editor(), VK_DOWN);
            value = field.Value();
            box = AnswerNextBox("OK");
            Form5->Button1.Click();
            stillOpen = Form5->Visible();
            Form5->Button2.Click();
        });
        EXPECT_EQ(value, -3);
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, std::string(c.caption) + " a negative value is not allowed. Please correct it!");
        EXPECT_EQ(box->title, "Ballastra");
        EXPECT_EQ(box->icon, BoxIcon::None);
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(program.Read("Aircraft.cfg"), aircraft);
        EXPECT_EQ(program.Read("Ballastra.cfg"), own);
    }
}

TEST_F(WeightSettings, NoClosesAndWritesNothing)
{
    Program program(DefaultLimits());
    program.Start();
    const std::string aircraft = program.Read("Aircraft.cfg");
    WithDialog([&] {
        Form5->Button3.Click();
        AnswerNextBox("&No");
        Form5->Button1.Click();
    });
    EXPECT_FALSE(Form5->Visible());
    EXPECT_EQ(program.Read("Aircraft.cfg"), aircraft);
}

TEST_F(WeightSettings, CancelKeepsTheDialogOpen)
{
    Program program(DefaultLimits());
    program.Start();
    const std::string aircraft = program.Read("Aircraft.cfg");
    bool stillOpen = false;
    WithDialog([&] {
        Form5->Button3.Click();
        AnswerNextBox("Cancel");
        Form5->Button1.Click();
        stillOpen = Form5->Visible();
        AnswerNextBox("");  // closing the box answers as Cancel does
        Form5->Button1.Click();
        stillOpen = stillOpen && Form5->Visible();
        ::SendMessageW(Form5->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(Form5->Visible());
    EXPECT_EQ(program.Read("Aircraft.cfg"), aircraft);
}

TEST_F(WeightSettings, CancelledEditsStayForTheNextShowing)
{
    Program program(DefaultLimits());
    program.Start();
    WithDialog([&] {
        Form5->SpinEdit4.SetValue(12);
        Form5->Button2.Click();
    });
    int shown = 0;
    WithDialog([&] {
        shown = Form5->SpinEdit4.Value();
        PressKey(Form5->SpinEdit4.Editor(), VK_ESCAPE);  // Esc does what Cancel does
    });
    EXPECT_EQ(shown, 12);
    EXPECT_FALSE(Form5->Visible());
    AnswerNextBox("&Yes");
    MenuCommand(win32::form1::Reload1);
    EXPECT_EQ(Form5->SpinEdit4.Value(), 86);
}

TEST_F(WeightSettings, NewSeatCountIsTheMainWindowsLimitAtOnce)
{
    Program program(DefaultLimits());
    program.Start();
    WithDialog([&] {
        Form5->Button3.Click();
        Form5->SpinEdit4.SetValue(60);
        AnswerNextBox("&Yes");
        Form5->Button1.Click();
    });
    Choose(Form1->ComboBox1, "Full Load");
    EXPECT_EQ(Form1->SpinEdit1.Value(), 60);
    EXPECT_NE(program.Read("Ballastra.cfg").find("max_passengers=60\r\n"), std::string::npos);
}

TEST_F(WeightSettings, EmptyTakeOffWeightCountsAsZero)
{
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> refused;
    std::shared_ptr<BoxSeen> asked;
    WithDialog([&] {
        Form5->SpinEdit2.SetText("");
        refused = AnswerNextBox("OK");
        Form5->Button1.Click();
        // The other three totalling 0 pass.
        Form5->SpinEdit1.SetValue(0);
        Form5->SpinEdit4.SetValue(0);
        Form5->SpinEdit5.SetValue(0);
        asked = AnswerNextBox("Cancel");
        Form5->Button1.Click();
        Form5->Button2.Click();
    });
    EXPECT_EQ(refused->text, kOverweight);
    EXPECT_EQ(asked->text, "Update aircraft configuration file?");
}

TEST_F(WeightSettings, RefusedWriteWritesNeitherFile)
{
    struct Case {
        const char* readOnly;
        const char* aircraftAfter;
        const char* ownAfter;
        const char* report;
    };
    const Case cases[] = {
        // Either file refused: nothing reaches either file.
        {"Aircraft.cfg", "[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\n",
         "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\nFuel_Weight=500\r\n",
         "Unable to write to .\\Aircraft.cfg."},
        {"Ballastra.cfg", "[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\n",
         "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\nFuel_Weight=500\r\n",
         "Unable to write to .\\Ballastra.cfg."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readOnly);
        Program program(DefaultLimits());
        program.Start();
        program.MakeReadOnly(c.readOnly);
        std::shared_ptr<BoxSeen> box;
        WithDialog([&] {
            Form5->Button3.Click();
            AnswerNextBox("&Yes");
            box = AnswerNextBox("OK");
            Form5->Button1.Click();
        });
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, c.report);
        EXPECT_EQ(box->icon, BoxIcon::Error);
        EXPECT_FALSE(Form5->Visible());
        EXPECT_EQ(program.Read("Aircraft.cfg"), c.aircraftAfter);
        EXPECT_EQ(program.Read("Ballastra.cfg"), c.ownAfter);
        // The reload ran all the same: the dialog shows what the files hold.
        EXPECT_EQ(Form5->SpinEdit4.Value(), 86);
        EXPECT_EQ(Form5->SpinEdit2.Value(), 73014);
    }
}

namespace {

// Starts the program on an aircraft file with all three weights written as `row` gives them, and compares
// what the dialog and the main window's fuel limit show with what the row reads as.
void ExpectWeightsShown(const weights::WeightValue& row)
{
    SCOPED_TRACE(std::string(row.name) + ": " + row.text);
    Program program(Files{{"Aircraft.cfg", weights::AircraftFileWithWeights(row)},
                          {"Ballastra.cfg", "[tool_settings]\r\nstart_screen_delay=1\r\n"}});
    program.Start();
    EXPECT_EQ(Form5->SpinEdit1.Text(), std::to_string(row.pounds.value_or(weights::kEmptyWeightDefault)));
    EXPECT_EQ(Form5->SpinEdit2.Text(), std::to_string(row.pounds.value_or(weights::kMaxGrossWeightDefault)));
    EXPECT_EQ(Form5->SpinEdit5.Text(), std::to_string(weights::FuelCapacityShown(row)));
    EXPECT_EQ(Form1->SpinEdit2.MaxValue(), weights::FuelCapacityShown(row));
}

}  // namespace

TEST_F(WeightSettings, AircraftWeightsReadAsTheSimulatorWritesThem)
{
    for (const weights::WeightValue& row : weights::kWeightValues)
        if (row.pounds)
            ExpectWeightsShown(row);
}

TEST_F(WeightSettings, OtherWeightFormsReadAsTheDefaults)
{
    for (const weights::WeightValue& row : weights::kWeightValues)
        if (!row.pounds)
            ExpectWeightsShown(row);
}

TEST_F(WeightSettings, RealAircraftWeightsShownAndWrittenWhole)
{
    std::ifstream source(std::string(BALLASTRA_AIRCRAFT_CFG_DIR) + "/01-hampden.cfg", std::ios::binary);
    if (!source)
        GTEST_SKIP() << "the shared aircraft files are not there: " << BALLASTRA_AIRCRAFT_CFG_DIR;
    const std::string original{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
    const std::string weightsBefore = "max_gross_weight = 18756.0\r\nempty_weight       = 11780.0\r\n";
    ASSERT_NE(original.find(weightsBefore), std::string::npos);
    Program program(
        Files{{"aircraft.cfg", original}, {"Ballastra.cfg", "[tool_settings]\r\nstart_screen_delay=1\r\n"}});
    program.Start();
    std::string empty;
    std::string takeOff;
    WithDialog([&] {
        empty = Form5->SpinEdit1.Text();
        takeOff = Form5->SpinEdit2.Text();
        // 11780 + 20 * 170 + 3000 = 18180 fits within 18756.
        Form5->SpinEdit4.SetValue(20);
        Form5->SpinEdit5.SetValue(3000);
        AnswerNextBox("&Yes");
        Form5->Button1.Click();
    });
    EXPECT_EQ(empty, "11780");
    EXPECT_EQ(takeOff, "18756");
    EXPECT_EQ(Form5->Label6.Text(), "lbs = 5342 kg");
    std::string expected = original;
    expected.replace(expected.find(weightsBefore), weightsBefore.size(),
                     "max_gross_weight = 18756\r\nempty_weight       = 11780\r\n");
    const std::string lastEntry = "station_load.3= 170, -8.3, 0.0, -1.0, AG\r\n";  // of the section
    ASSERT_NE(expected.find(lastEntry), std::string::npos);
    expected.insert(expected.find(lastEntry) + lastEntry.size(), "Fuel_Capacity=3000\r\n");
    EXPECT_EQ(program.Read("aircraft.cfg"), expected);
    EXPECT_EQ(Form5->SpinEdit2.Value(), 18756);  // read again after the write
}

TEST_F(WeightSettings, TypedValueBeyondTheFieldClampsOnLeaving)
{
    struct Case {
        const char* name;
        win32::TSpinEdit win32::TForm5::*field;
        win32::TLabel win32::TForm5::*display;
        const wchar_t* typed;
        const char* shownWhileTyping;
        const char* displayed;
        const char* shownAfterLeaving;
    };
    using win32::TForm5;
    const Case cases[] = {
        // The take-off weight has no typing limit: beyond int32 it reads as the nearest value, shown on leaving.
        {"take-off weight too large", &TForm5::SpinEdit2, &TForm5::Label7, L"999999999999", "999999999999",
         "lbs = 973915486 kg", "2147483647"},
        {"take-off weight one past", &TForm5::SpinEdit2, &TForm5::Label7, L"2147483648", "2147483648",
         "lbs = 973915486 kg", "2147483647"},
        {"take-off weight too small", &TForm5::SpinEdit2, &TForm5::Label7, L"-999999999999", "-999999999999",
         "lbs = -973915486 kg", "-2147483648"},
        {"take-off weight in range", &TForm5::SpinEdit2, &TForm5::Label7, L"2147483647", "2147483647",
         "lbs = 973915486 kg", "2147483647"},
        // The other three stop typing at 5 characters.
        {"seats", &TForm5::SpinEdit4, &TForm5::Label9, L"999999999999", "99999", "16999830 lbs=7709673 kg", "99999"},
        {"empty weight", &TForm5::SpinEdit1, &TForm5::Label6, L"-999999999999", "-9999", "lbs = -4534 kg", "-9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        beeps = 0;
        Program program(DefaultLimits());
        program.Start();
        std::string whileTyping;
        std::string displayed;
        std::string afterLeaving;
        bool left = false;
        WithDialog([&] {
            win32::TSpinEdit& field = Form5->*c.field;
            ::SetFocus(field.Editor());
            ::SendMessageW(field.Editor(), EM_SETSEL, 0, -1);
            Type(field.Editor(), c.typed);
            whileTyping = field.Text();
            displayed = (Form5->*c.display).Text();
            PressKey(field.Editor(), VK_TAB);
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

TEST_F(WeightSettings, EnterWithAHugeTakeOffWeightWritesTheLargest)
{
    Program program(DefaultLimits());
    program.Start();
    std::shared_ptr<BoxSeen> box;
    WithDialog([&] {
        ::SetFocus(Form5->SpinEdit2.Editor());
        ::SendMessageW(Form5->SpinEdit2.Editor(), EM_SETSEL, 0, -1);
        Type(Form5->SpinEdit2.Editor(), L"999999999999");
        box = AnswerNextBox("&Yes");
        PressKey(Form5->SpinEdit2.Editor(), VK_RETURN);  // OK, the focus still in the field
        if (Form5->Visible())  // refused: the comparisons below tell
            Form5->Button2.Click();
    });
    EXPECT_EQ(box->text, "Update aircraft configuration file?");
    EXPECT_EQ(beeps, 0);
    EXPECT_NE(program.Read("Aircraft.cfg").find("max_gross_weight=2147483647\r\n"), std::string::npos);
    EXPECT_EQ(Form5->SpinEdit2.Text(), "2147483647");
}

TEST_F(WeightSettings, ModalCentredAndSized)
{
    Program program(DefaultLimits());
    program.Start();
    bool mainTookInput = true;
    RECT client{};
    RECT outer{};
    WithDialog([&] {
        mainTookInput = ::IsWindowEnabled(Form1->Handle());
        ::GetClientRect(Form5->Handle(), &client);
        ::GetWindowRect(Form5->Handle(), &outer);
        Form5->Button2.Click();
    });
    EXPECT_FALSE(mainTookInput);
    EXPECT_TRUE(::IsWindowEnabled(Form1->Handle()));
    EXPECT_EQ(client.right, 331);
    EXPECT_EQ(client.bottom, 200);
    EXPECT_EQ(TextOf(Form5->Handle()), "BALLASTRA weight settings:");
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    ::GetMonitorInfoW(::MonitorFromWindow(Form5->Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    EXPECT_LE(std::abs((outer.left + outer.right) - (monitor.rcWork.left + monitor.rcWork.right)), 2);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - (monitor.rcWork.top + monitor.rcWork.bottom)), 2);
}
