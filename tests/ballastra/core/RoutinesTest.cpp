// The main window's routines and reactions and the weight settings dialog's OK, on controls in memory
// and files in a scratch folder.

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/core/LoadRoutines.h"
#include "ballastra/core/WeightSettings.h"
#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "tests/ballastra/core/FakeControls.h"
#include "tests/ballastra/profile/TestFiles.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace core::test {
namespace {

using profile::test::MakeReadOnly;
using profile::test::ReadBytes;
using profile::test::ScratchFolder;
using profile::test::WriteBytes;

// The order matters because each control clamps to the limit it has at that moment. A new scroll
// bar stops at 100: were the fuel set to 9125 first, ScrollBar2 would stop at 100 and its reaction
// would bring SpinEdit2 down to 100 as well.
TEST(Routines, ApplyLoadStateSetsLimitsBeforeValues)
{
    FakeWindows w;
    w.state = {.MaxPassengers = 86, .FuelCapacity = 18250, .Passengers = 43, .FuelWeight = 9125, .Modified = true};
    ApplyLoadState(w.state, w.Passengers(), w.Fuel(), w.Dialog());
    // A spin edit's reaction moves its scroll bar, hence the pairs at the end; the scroll bar's
    // reaction then sets the same value again, which logs nothing. Gauge progress and label texts
    // are not logged, so they are checked one by one below.
    EXPECT_EQ(w.log, (Log{"SpinEdit1.max=86", "SpinEdit2.max=18250", "Gauge1.max=86", "Gauge2.max=18250",
                          "ScrollBar1.max=86", "ScrollBar2.max=18250", "fuel=18250", "seats=86", "SpinEdit1=43",
                          "ScrollBar1=43", "SpinEdit2=9125", "ScrollBar2=9125"}));
    // 43 passengers at 170 lbs each make 7310 lbs.
    EXPECT_EQ(w.label5.text, "7310 lbs = 3315 kg");
    EXPECT_EQ(w.label6.text, "9125 lbs = 4138 kg");
    EXPECT_EQ(w.gauge1.progress, 43);
    EXPECT_EQ(w.gauge2.progress, 9125);
    EXPECT_FALSE(w.state.Modified) << "cleared last, after the reactions set it";
}

// A limit of 0 leaves the spin edit unlimited, so 7 stays. The gauge has the range 0 to 0 and
// shows 0, and the scroll bar, already at 0, does not move, so no reaction takes the 7 back.
TEST(Routines, ApplyLoadStateClampsToTheLimitsUnlessALimitIsZero)
{
    const struct {
        const char* name;
        std::int32_t seats;
        std::int32_t saved;
        std::int32_t shown;
        std::int32_t gauge;
    } rows[] = {
        {"within", 86, 43, 43, 43},
        {"above the seats", 86, 99, 86, 86},
        {"below zero", 86, -5, 0, 0},
        {"no seats: any value", 0, 7, 7, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeWindows w;
        w.state = {.MaxPassengers = row.seats, .FuelCapacity = 18250, .Passengers = row.saved, .FuelWeight = 0};
        ApplyLoadState(w.state, w.Passengers(), w.Fuel(), w.Dialog());
        EXPECT_EQ(w.spinEdit1.Value(), row.shown);
        EXPECT_EQ(w.gauge1.progress, row.gauge);
    }
}

// A new spin edit holds 0, and setting 0 runs no reaction. ApplyLoadState must therefore fill the
// labels itself; left to the reactions, label5 would stay empty in the first two rows.
TEST(Routines, ApplyLoadStateShowsBothWeightsAlsoForUnchangedValues)
{
    const struct {
        const char* name;
        std::int32_t passengers;
        std::int32_t fuel;
        const char* passengerWeight;
        const char* fuelWeight;
    } rows[] = {
        {"first start without own file", 0, 18250, "0 lbs = 0 kg", "18250 lbs = 8276 kg"},
        {"a saved load of 0", 0, 0, "0 lbs = 0 kg", "0 lbs = 0 kg"},
        {"a load", 43, 9125, "7310 lbs = 3315 kg", "9125 lbs = 4138 kg"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeWindows w;
        w.state = {.MaxPassengers = 86, .FuelCapacity = 18250, .Passengers = row.passengers, .FuelWeight = row.fuel};
        ApplyLoadState(w.state, w.Passengers(), w.Fuel(), w.Dialog());
        EXPECT_EQ(w.label5.text, row.passengerWeight);
        EXPECT_EQ(w.label6.text, row.fuelWeight);

        // Applied again (Reopen) with the same values, which runs no reaction: the displays show them still.
        w.label5.text = w.label6.text = "stale";
        w.log.clear();
        ApplyLoadState(w.state, w.Passengers(), w.Fuel(), w.Dialog());
        // The limits are set again although they are the same, but no value entry appears, neither
        // for the two panels nor for the dialog's seats and fuel fields, since each already holds
        // its value.
        EXPECT_EQ(w.log, (Log{"SpinEdit1.max=86", "SpinEdit2.max=18250", "Gauge1.max=86", "Gauge2.max=18250",
                              "ScrollBar1.max=86", "ScrollBar2.max=18250"}));
        EXPECT_EQ(w.label5.text, row.passengerWeight);
        EXPECT_EQ(w.label6.text, row.fuelWeight);
        EXPECT_FALSE(w.state.Modified);
    }
}

// The spin edits take -3 unchecked; Gauge1 is the first control to refuse, before it logs
// anything. The log therefore ends after the two spin edit limits, and since the values and the
// clearing of Modified come later, SpinEdit1 still holds 0 and the state still counts as changed.
TEST(Routines, NegativeLimitStopsApplyLoadState)
{
    FakeWindows w;
    w.state = {.MaxPassengers = -3, .FuelCapacity = 18250, .Passengers = 43, .FuelWeight = 9125, .Modified = true};
    try {
        ApplyLoadState(w.state, w.Passengers(), w.Fuel(), w.Dialog());
        ADD_FAILURE() << "the gauge must refuse the limit";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Value must be between 1 and 2147483647");
    }
    EXPECT_EQ(w.log, (Log{"SpinEdit1.max=-3", "SpinEdit2.max=18250"}));
    EXPECT_TRUE(w.state.Modified);
    EXPECT_EQ(w.spinEdit1.Value(), 0);
}

// First row: 99 is typed, its reaction asks the scroll bar for 99, the bar stops at 86 and so
// moves from 50, and its own reaction sets the spin edit to 86. Second row: the bar is at 86
// already, so it neither moves nor reacts and 99 stays, shown as 99 * 170 = 16830 lbs.
TEST(Routines, ValueAboveTheLimitIsCorrectedWhenTheScrollBarMoves)
{
    const struct {
        const char* name;
        std::int32_t before;
        Log changes;
        std::int32_t shown;
        const char* display;
    } rows[] = {
        {"scroll bar moves", 50, {"SpinEdit1=99", "ScrollBar1=86", "SpinEdit1=86"}, 86, "14620 lbs = 6630 kg"},
        {"scroll bar already at the limit", 86, {"SpinEdit1=99"}, 99, "16830 lbs = 7632 kg"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeWindows w;
        w.state = {.MaxPassengers = 86, .FuelCapacity = 18250, .Passengers = row.before, .FuelWeight = 0};
        ApplyLoadState(w.state, w.Passengers(), w.Fuel(), w.Dialog());
        w.log.clear();
        // Type skips the clamping; SetValue would turn 99 into 86 before the routines saw it.
        w.spinEdit1.Type(99);
        EXPECT_EQ(w.log, row.changes);
        EXPECT_EQ(w.spinEdit1.Value(), row.shown);
        EXPECT_EQ(w.label5.text, row.display);
        EXPECT_TRUE(w.state.Modified);
    }
}

TEST(Routines, ReadConfigurationTakesEntriesOrDefaults)
{
    ScratchFolder folder;
    {
        FakeWindows w;
        ReadConfiguration(w.state, w.timer, w.Dialog());
        EXPECT_EQ(w.timer.interval, 3000);
        EXPECT_EQ(w.state.Passengers, 0);
        EXPECT_EQ(w.state.FuelWeight, 18250);
        EXPECT_EQ(w.state.MaxPassengers, 86);
        EXPECT_EQ(w.state.FuelCapacity, 18250);
        // The seats and the fuel capacity go into the state alone here; their dialog fields are
        // set later, by ApplyLoadState.
        EXPECT_EQ(w.log, (Log{"takeoff=73014", "empty=43308"})) << "take-off weight first";
    }
    // Three accepted spellings: a section name in lower case, a number in quotes and a hexadecimal
    // one, where 0x2CB2 = 2 * 4096 + 12 * 256 + 178 = 11442.
    WriteBytes("Aircraft.cfg", "[weight_and_balance]\r\nmax_gross_weight = 60000\r\nempty_weight=\"40000\"\r\n"
                               "Fuel_Capacity=0x2CB2\r\n");
    WriteBytes("Ballastra.cfg", "[tool_settings]\nstart_screen_delay=-1\n[settings]\npassengers=12 ; comment\n"
                                "Fuel_Weight=500\nmax_passengers=60\n");
    FakeWindows w;
    w.state.Modified = true;
    ReadConfiguration(w.state, w.timer, w.Dialog());
    // A delay of -1 becomes the longest interval the timer can be given, not the default of 3000.
    EXPECT_EQ(w.timer.interval, INT32_MAX);
    EXPECT_EQ(w.state.Passengers, 0) << "trailing text reads as the default";
    EXPECT_EQ(w.state.FuelWeight, 500);
    EXPECT_EQ(w.state.MaxPassengers, 60);
    EXPECT_EQ(w.state.FuelCapacity, 11442);
    EXPECT_EQ(w.maxTakeOffWeight.Value(), 60000);
    EXPECT_EQ(w.emptyWeight.Value(), 40000);
    EXPECT_TRUE(w.state.Modified) << "left alone";
}

// The aircraft file's weights may carry a fraction or a trailing comment. The fraction is cut off,
// not rounded: 6000.9 gives 6000.
TEST(Routines, ReadConfigurationTakesTheAircraftWeightsAsTheSimulatorWritesThem)
{
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", "[WEIGHT_AND_BALANCE]\r\nmax_gross_weight = 18756.0\r\n"
                               "empty_weight = 1419   // (pounds)\r\nFuel_Capacity = 6000.9\r\n");
    // The own file's entries keep the integer rule: a fraction or a comment reads as the default.
    WriteBytes("Ballastra.cfg", "[tool_settings]\nstart_screen_delay=1.0\n[settings]\npassengers=12.0\n"
                                "Fuel_Weight=500 // lbs\nmax_passengers=60.0\n");
    FakeWindows w;
    ReadConfiguration(w.state, w.timer, w.Dialog());
    EXPECT_EQ(w.maxTakeOffWeight.Value(), 18756);
    EXPECT_EQ(w.emptyWeight.Value(), 1419);
    EXPECT_EQ(w.state.FuelCapacity, 6000);
    // The four own entries hold numbers other than their defaults (1.0, 12.0, 500 and 60.0), so
    // these results show that the text was refused and the default used.
    EXPECT_EQ(w.timer.interval, 3000);
    EXPECT_EQ(w.state.Passengers, 0);
    EXPECT_EQ(w.state.FuelWeight, 18250);
    EXPECT_EQ(w.state.MaxPassengers, 86);
}

// No and Cancel have the same effect in this routine: neither writes a file, and both leave
// Modified set. The difference shows in CloseMainWindow, which closes on No and stays open on
// Cancel.
TEST(Routines, WriteConfigurationOnlyOnYes)
{
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        ScratchFolder folder;
        FakeWindows w;
        FakePrompts prompts;
        prompts.answers = {answer};
        w.state.Modified = true;
        WriteConfiguration(w.state, prompts, w.spinEdit1, w.spinEdit2);
        EXPECT_EQ(prompts.questions, (std::vector<std::string>{"Update aircraft configuration file?"}));
        EXPECT_TRUE(w.state.Modified);
        EXPECT_FALSE(profile::IsFile("Ballastra.cfg"));
        EXPECT_FALSE(profile::IsFile("Aircraft.cfg"));
    }

    ScratchFolder folder;
    FakeWindows w;
    FakePrompts prompts;
    prompts.answers = {Answer::Yes};
    w.state = {.MaxPassengers = 86, .FuelCapacity = 18250, .Passengers = 43, .FuelWeight = 18250};
    ApplyLoadState(w.state, w.Passengers(), w.Fuel(), w.Dialog());
    // ApplyLoadState has just cleared Modified, so it is set by hand to show that a successful
    // save clears it.
    w.state.Modified = true;
    WriteConfiguration(w.state, prompts, w.spinEdit1, w.spinEdit2);
    EXPECT_FALSE(w.state.Modified);
    EXPECT_EQ(ReadBytes("Ballastra.cfg"), "[settings]\r\npassengers=43\r\nFuel_Weight=18250\r\n");
    const profile::IniFile aircraft(kAircraftFile);
    EXPECT_EQ(aircraft.ReadInteger("FUEL", "RIGHTAUX", -1), -1) << "a tank entry is no whole number";
    // The -1 above would also come from a missing entry, so the text itself is looked for: the
    // tank entry must be there in full.
    EXPECT_NE(ReadBytes("Aircraft.cfg").find("RIGHTAUX=0.000000,29.166667,0.000000,760,0.000000\r\n"),
              std::string::npos);
}

// CloseMainWindow asks just when Modified is set, and returns whether the window may close. After
// No it returns true with Modified still set, since nothing was saved.
TEST(Routines, ClosingKeepsTheWindowOpenOnlyOnCancel)
{
    const struct {
        const char* name;
        bool modified;
        std::deque<Answer> answers;  // an empty queue answers Cancel, as a box closed without a button
        bool closes;
        bool asked;
        bool modifiedAfter;
        bool written;
    } rows[] = {
        {"nothing changed", false, {}, true, false, false, false},
        {"Yes saves", true, {Answer::Yes}, true, true, false, true},
        {"No drops the change", true, {Answer::No}, true, true, true, false},
        {"Cancel keeps the window and the change", true, {Answer::Cancel}, false, true, true, false},
        {"a closed box is Cancel", true, {}, false, true, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        FakeWindows w;
        FakePrompts prompts;
        prompts.answers = row.answers;
        w.state = {.MaxPassengers = 86, .FuelCapacity = 18250, .Passengers = 43, .FuelWeight = 18250};
        ApplyLoadState(w.state, w.Passengers(), w.Fuel(), w.Dialog());
        w.state.Modified = row.modified;
        EXPECT_EQ(CloseMainWindow(w.state, prompts, w.spinEdit1, w.spinEdit2), row.closes);
        EXPECT_EQ(prompts.questions.size(), row.asked ? 1u : 0u);
        EXPECT_EQ(w.state.Modified, row.modifiedAfter);
        EXPECT_EQ(profile::IsFile("Ballastra.cfg"), row.written);
        EXPECT_EQ(w.spinEdit1.Value(), 43);
    }
}

// A refused file, either one, writes neither file; the load stays changed, so that closing asks again.
TEST(Routines, RefusedSaveWritesNeitherFileAndKeepsModified)
{
    const std::string own = "[settings]\r\npassengers=1\r\n";
    const std::string aircraft = "[FUEL]\r\nLEFTMAIN=old\r\n";
    // Each file is refused in turn, so that one refusal must hold back the other file whichever of
    // the two is written first.
    for (const char* readOnly : {"Ballastra.cfg", "Aircraft.cfg"}) {
        SCOPED_TRACE(readOnly);
        ScratchFolder folder;
        WriteBytes("Ballastra.cfg", own);
        WriteBytes("Aircraft.cfg", aircraft);
        MakeReadOnly(readOnly);
        FakeWindows w;
        FakePrompts prompts;
        // Yes goes to the first close, which fails on the write; No goes to the second.
        prompts.answers = {Answer::Yes, Answer::No};
        w.state.Modified = true;
        try {
            CloseMainWindow(w.state, prompts, w.spinEdit1, w.spinEdit2);
            ADD_FAILURE() << "the refusal must be thrown on";
        } catch (const profile::WriteError& e) {
            EXPECT_EQ(e.what(), "Unable to write to .\\" + std::string(readOnly));
        }
        EXPECT_TRUE(w.state.Modified);
        EXPECT_EQ(ReadBytes("Ballastra.cfg"), own);
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), aircraft);
        EXPECT_EQ(profile::test::FolderEntries("."), (std::vector<std::string>{"Aircraft.cfg", "Ballastra.cfg"}));

        EXPECT_TRUE(CloseMainWindow(w.state, prompts, w.spinEdit1, w.spinEdit2)) << "No closes";
        EXPECT_EQ(prompts.questions.size(), 2u) << "the next close asks again";
    }
}

// Notes both calls in one list, so that a test can check their order and whether the dialog closed
// as accepted.
class FakeDialog : public WeightDialog {
public:
    void SignalReload() override { events.push_back("reload"); }
    void Close(bool accepted) override { events.push_back(accepted ? "close: accepted" : "close"); }
    Log events;
};

// The checks come before the question: negative fields first, then the total of empty weight, 170
// lbs a seat and fuel against the take-off weight. The first row gives 43308 + 86 * 170 + 18250 =
// 76178, over 73014; a total equal to the limit passes. With a take-off weight of -1 the total of
// 0 is over the limit too, yet the message names the negative field, which fixes the order of the
// two checks.
TEST(Routines, WeightSettingsOk)
{
    const std::string overweight = "The total weight exceeds the max. permissible takeoff weight! Please correct it!";
    const std::string negative = " a negative value is not allowed. Please correct it!";
    const struct {
        const char* name;
        Limits limits;
        std::deque<Answer> answers;
        std::string refusal;  // the message after the beep, if any
        int questions;
        Log events;
        bool written;
    } rows[] = {
        {"read defaults exceed the take-off weight",
         {43308, 73014, 86, 18250},
         {Answer::Yes},
         overweight,
         0,
         {},
         false},
        {"standard, Cancel stays open", kStandardLimits, {Answer::Cancel}, "", 1, {}, false},
        {"standard, No closes", kStandardLimits, {Answer::No}, "", 1, {"close"}, false},
        {"standard, Yes writes", kStandardLimits, {Answer::Yes}, "", 1, {"reload", "close: accepted"}, true},
        {"total equal to the take-off weight",
         {0, 170, 1, 0},
         {Answer::Yes},
         "",
         1,
         {"reload", "close: accepted"},
         true},
        {"one pound over", {1, 170, 1, 0}, {Answer::Yes}, overweight, 0, {}, false},
        {"all zero", {0, 0, 0, 0}, {Answer::Yes}, "", 1, {"reload", "close: accepted"}, true},
        {"negative seats, total within",
         {43308, 73000, -3, 18250},
         {Answer::Yes},
         "Maximum Passengers:" + negative,
         0,
         {},
         false},
        {"negative fuel", {43308, 73000, 67, -1}, {Answer::Yes}, "Maximum Fuel Weight:" + negative, 0, {}, false},
        {"negative take-off weight", {0, -1, 0, 0}, {Answer::Yes}, "Maximum Takeoff Weight:" + negative, 0, {}, false},
        {"the first negative field is named",
         {-1, 73000, -3, -5},
         {Answer::Yes},
         "Aircraft Empty Weight:" + negative,
         0,
         {},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        FakeWindows w;
        FakePrompts prompts;
        FakeDialog dialog;
        prompts.answers = row.answers;
        // The dialog's fields have no limit set here (max_ is 0), so SetValue lets a negative
        // value through unclamped; the rows with negative fields depend on that.
        w.emptyWeight.SetValue(row.limits.emptyWeight);
        w.maxTakeOffWeight.SetValue(row.limits.maxTakeOffWeight);
        w.seats.SetValue(row.limits.seats);
        w.fuelCapacity.SetValue(row.limits.fuelCapacity);
        WeightSettingsOk(w.Dialog(), prompts, dialog);
        const bool refused = !row.refusal.empty();
        EXPECT_EQ(prompts.beeps, refused ? 1 : 0);
        EXPECT_EQ(prompts.messages, refused ? std::vector<std::string>{row.refusal} : std::vector<std::string>{});
        EXPECT_EQ(static_cast<int>(prompts.questions.size()), row.questions);
        // On Yes the reload is signalled before the close; a refusal or Cancel leaves the list
        // empty, as the dialog stays open.
        EXPECT_EQ(dialog.events, row.events);
        EXPECT_EQ(profile::IsFile("Aircraft.cfg"), row.written);
        EXPECT_EQ(profile::IsFile("Ballastra.cfg"), row.written);
        if (row.written) {
            const profile::IniFile own(kOwnFile);
            // Read with -1 as the default, so that a saved 0, as in the row of zeros, differs from
            // a missing entry.
            EXPECT_EQ(own.ReadInteger("settings", "max_passengers", -1), row.limits.seats);
        }
    }
}

// By the time the refused save throws, the dialog has already signalled the reload and closed as
// accepted; the error then passes through WeightSettingsOk to the caller.
TEST(Routines, WeightSettingsRefusedOwnFileReloadsAndClosesFirst)
{
    ScratchFolder folder;
    WriteBytes("Ballastra.cfg", "[settings]\r\nmax_passengers=86\r\n");
    WriteBytes("Aircraft.cfg", "[WEIGHT_AND_BALANCE]\r\nFuel_Capacity=18250\r\n");
    MakeReadOnly("Ballastra.cfg");
    FakeWindows w;
    FakePrompts prompts;
    FakeDialog dialog;
    prompts.answers = {Answer::Yes};
    SetStandardLimits(w.Dialog());
    // Differs from the 18250 in the file, so that a write to Aircraft.cfg would show in the last
    // check.
    w.fuelCapacity.SetValue(9000);
    EXPECT_THROW(WeightSettingsOk(w.Dialog(), prompts, dialog), profile::WriteError);
    EXPECT_EQ(dialog.events, (Log{"reload", "close: accepted"}));
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), "[WEIGHT_AND_BALANCE]\r\nFuel_Capacity=18250\r\n")
        << "the aircraft file, put in place before the own file, is not written either";
}

}  // namespace
}  // namespace core::test
