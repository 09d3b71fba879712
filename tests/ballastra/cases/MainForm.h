#pragma once

// The main window's cases: its presets, the chain spin edit - scroll bar - gauge, typing into a field, the
// fuel panel's scroll bar, the panel switch, the menus, Reopen and the reload signal. Plain C++: the window
// tests of both programs read them.

#include <string>
#include <vector>

#include "tests/ballastra/cases/Saving.h"

namespace cases {

// Ballastra.cfg for a main window with `seats` seats, `passengers` passengers and 100 lbs of fuel, and a
// start screen of 1 ms.
inline std::string OwnFileWithSeats(const std::string& seats, const std::string& passengers = "0")
{
    return "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=" + passengers
           + "\r\nFuel_Weight=100\r\nmax_passengers=" + seats + "\r\n";
}

// The main window's two load panels: GroupBox1 (RadioButton1, "Load Passengers") and GroupBox2
// (RadioButton2, "Load Fuel").
enum class Panel {
    Passengers,
    Fuel,
};

// An entry chosen in a panel's preset list (ComboBox1, ComboBox2), from 10 passengers: the value it sets
// (SpinEdit1, SpinEdit2, ScrollBar1, ScrollBar2) and the display below (Label5, Label6). The fuel tanks hold
// 18250 lbs.
struct Preset {
    const char* name;
    const char* seats;
    Panel panel;
    const char* entry;
    int value;
    const char* display;
};
inline const Preset kPresets[] = {
    {"full, 86 seats", "86", Panel::Passengers, "Full Load", 86, "14620 lbs = 6630 kg"},
    {"half, 86 seats", "86", Panel::Passengers, "Half Load", 43, "7310 lbs = 3315 kg"},
    {"half, 67 seats", "67", Panel::Passengers, "Half Load", 33, "5610 lbs = 2544 kg"},
    {"empty", "86", Panel::Passengers, "Empty Load", 0, "0 lbs = 0 kg"},
    {"full fuel", "86", Panel::Fuel, "Full Load", 18250, "18250 lbs = 8276 kg"},
    {"half fuel", "86", Panel::Fuel, "Half Load", 9125, "9125 lbs = 4138 kg"},
    {"empty fuel", "86", Panel::Fuel, "Empty Load", 0, "0 lbs = 0 kg"},
};

// "Random Load ..." chosen again and again: every passenger count below the number of seats comes up, the
// number of seats itself never.
struct RandomLoad {
    const char* name;
    const char* seats;
    std::vector<int> drawn;
};
inline const RandomLoad kRandomLoads[] = {
    {"3 seats", "3", {0, 1, 2}},
};

// Text typed over the whole of SpinEdit1: the changes it makes, and the field, gauge, scroll bar and display
// showing one value. Each change is recorded once the reactions it started are done, so a nested change
// comes before the one that caused it; "spin" records the field's text at that moment, "scroll" the scroll
// bar's position.
struct Chain {
    const char* name;
    const char* seats;
    const char* passengers;
    const char* typed;
    std::vector<std::string> changes;
};
inline const Chain kChains[] = {
    {"within the limit", "86", "40", "9", {"scroll 9", "spin 9"}},
    // "99": the scroll bar stops at 86 and sets the field to 86, whose reaction runs once more, nested.
    {"above the limit", "86", "40", "99", {"scroll 9", "spin 9", "spin 86", "scroll 86", "spin 86"}},
    {"back to the value shown", "86", "40", "40", {"scroll 4", "spin 4", "scroll 40", "spin 40"}},
};

// Typing into SpinEdit1 step by step: a step types `typed` over the characters from `from` to `to` (-1: to
// the end), or, without `typed`, moves the focus to Button1; then the field and Label5 show `shown` and
// `display`.
struct TypingStep {
    const char* what;
    int from;
    int to;
    const char* typed;
    const char* shown;
    const char* display;
};
struct Typing {
    const char* name;
    const char* seats;
    const char* passengers;
    std::vector<TypingStep> steps;
};
inline const Typing kTypingAboveTheLimit[] = {
    {"86 seats, 40 shown",
     "86",
     "40",
     {
         {"99 over the whole field: the scroll bar has to stop at 86, the field shows 86 at once", 0, -1, "99", "86",
          "14620 lbs = 6630 kg"},
         {"9 over the 6: with the scroll bar already at 86 the field keeps 89", 1, 2, "9", "89", "15130 lbs = 6861 kg"},
         {"leaving the field", 0, 0, nullptr, "86", "14620 lbs = 6630 kg"},
     }},
};

// SpinEdit1 emptied with Backspace: it reads as 0, so the gauge and the scroll bar go to 0, and the scroll
// bar's reaction writes 0 into the field.
struct EmptyField {
    const char* name;
    const char* seats;
    const char* passengers;
    int percent;
    int position;
    const char* shown;
};
inline const EmptyField kEmptyFields[] = {
    {"86 seats, 40 shown", "86", "40", 0, 0, "0"},
};

// Keys refused in SpinEdit1 with a beep: the field keeps its text and the load stays unchanged. The main
// window has no button that Enter presses.
struct RefusedKey {
    const char* name;
    const char* seats;
    const char* passengers;
    char typed;
    const char* shown;
};
inline const RefusedKey kRefusedKeys[] = {
    {"a letter", "86", "40", 'a', "40"},
    {"Enter", "86", "40", '\r', "40"},
};

// A passenger limit of 0 takes any value: the gauge stays at 0 % and the scroll bar at 0, the field shows
// what is set.
struct LimitZero {
    const char* name;
    const char* passengers;
    int set;
    const char* shown;
    const char* display;
};
inline const LimitZero kLimitZero[] = {
    {"25 read, 250 set", "25", 250, "250", "42500 lbs = 19274 kg"},
};

// ScrollBar2 moved step by step: SpinEdit2, Gauge2 and Label6 follow. The arrow and page keys, and the
// clicks beside the thumb, move it by 1.
enum class Move {
    To,         // set to `position`
    StepRight,  // right arrow
    PageRight,  // page down, or a click right of the thumb
    StepLeft,   // left arrow
};
struct ScrollStep {
    const char* what;
    Move move;
    int position;
    int fuel;
    const char* display;
};
struct FuelScrollBar {
    const char* name;
    const char* seats;
    std::vector<ScrollStep> steps;
};
inline const FuelScrollBar kFuelScrollBar[] = {
    {"86 seats, 100 lbs",
     "86",
     {
         {"to 441", Move::To, 441, 441, "441 lbs = 200 kg"},
         {"one step right", Move::StepRight, 0, 442, "442 lbs = 200 kg"},
         {"one page right", Move::PageRight, 0, 443, "443 lbs = 200 kg"},
         {"one step left", Move::StepLeft, 0, 442, "442 lbs = 200 kg"},
     }},
};

// Values set in SpinEdit1 one after the other: any change, even back to the value read, marks the load as
// changed.
struct Modifying {
    const char* name;
    const char* passengers;
    std::vector<int> set;
};
inline const Modifying kModifyings[] = {
    {"stepping away and back", "40", {41, 40}},
};

// The panels switched one step after the other, from the passengers' panel: the panel shown afterwards.
enum class Switch {
    LoadCargo1,    // "Load Passengers" in the menu
    LoadFuel1,     // "Load Fuel" in the menu
    RadioButton1,  // a click on "Load Passengers"
};
struct SwitchStep {
    const char* what;
    Switch by;
    Panel shown;
};
inline const SwitchStep kPanelSwitches[] = {
    {"the menu's Load Fuel", Switch::LoadFuel1, Panel::Fuel},
    {"a click on Load Passengers", Switch::RadioButton1, Panel::Passengers},
    {"the menu's Load Passengers, already shown", Switch::LoadCargo1, Panel::Passengers},
    {"a click on Load Passengers, already shown", Switch::RadioButton1, Panel::Passengers},
};

// A preset chosen in the passengers' panel while the fuel panel shows: the hidden field and display follow
// all the same, and show the value once the panel shows again.
struct HiddenPanel {
    const char* name;
    const char* seats;
    const char* passengers;
    const char* entry;
    int value;
    const char* display;
};
inline const HiddenPanel kHiddenPanels[] = {
    {"Full Load, 86 seats", "86", "40", "Full Load", 86, "14620 lbs = 6630 kg"},
};

// MainMenu1 as shown: each menu's caption and its items, a name, caption and shortcut each ("-": a line).
struct MenuItem {
    const char* name;
    const char* caption;
    const char* shortcut;  // as the menu shows it, "" for none
};
struct Menu {
    const char* caption;
    std::vector<MenuItem> items;
};
inline const Menu kMenus[] = {
    {"&File",
     {{"Reload1", "&Reopen", "Ctrl+R"}, {"Save1", "&Save", "Ctrl+S"}, {"N1", "-", ""}, {"ExitBeenden1", "E&xit", ""}}},
    {"&Edit", {{"WeightSettings1", "&Weight Settings", ""}}},
    {"&Load options", {{"LoadCargo1", "Load &Passengers", ""}, {"LoadFuel1", "Load &Fuel", ""}}},
    {"&Help",
     {{"Loftwickhelp1", "&Ballastra help", "F1"},
      {"N2", "-", ""},
      {"QuillmarkHomePage1", "Quillmark Home &Page", ""},
      {"N3", "-", ""},
      {"About1", "&About...", ""}}},
};

// Reopen (Reload1, Ctrl+R) after SpinEdit1 was set to 12: the question, and the passengers and the state of
// the load after each answer.
struct Reopen {
    const char* name;
    const char* answer;
    int passengers;
    bool modified;
};
inline constexpr const char* kReopenQuestion = "Reload aircraft data?";
inline const Reopen kReopens[] = {
    {"yes reads the files again", "&Yes", 40, false},
    {"no leaves everything", "&No", 12, true},
    {"cancel leaves everything", "Cancel", 12, true},
};

// Reopen, answered Yes, of an aircraft file with a limit the main window refuses: the error report, the
// refused limit applied all the same, and the load still changed.
struct RefusedReopen {
    const char* name;
    int fuel;  // set in SpinEdit2 before
    const char* aircraftFile;
    const char* report;
    int fuelLimit;  // SpinEdit2's limit afterwards
};
inline const RefusedReopen kRefusedReopens[] = {
    {"fuel capacity -1", 200, "[WEIGHT_AND_BALANCE]\r\nFuel_Capacity=-1\r\n", "Value must be between 1 and 2147483647.",
     -1},
};

// The reload signal: a text put into the hidden Edit2 after Ballastra.cfg changed on disk and SpinEdit1 was set
// to 12. "load" reads the files again, shows "-" and leaves the load unchanged; any other text does nothing.
struct ReloadSignal {
    const char* name;
    const char* text;
    bool reloads;
};
struct Reloading {
    const char* name;
    const char* ownFile;  // written before the signals
    int passengers;       // after the reload
    int seats;
    int fuel;
    std::vector<ReloadSignal> texts;
};
inline const Reloading kReloadings[] = {
    {"20 of 60 seats, 100 lbs",
     "[settings]\r\npassengers=20\r\nFuel_Weight=100\r\nmax_passengers=60\r\n",
     20,
     60,
     100,
     {{"another text", "something else", false}, {"load", "load", true}}},
};

// The help commands: F1 opens the aircraft folder's help page, else the one installed with the program, else
// nothing and shows nothing; the home page command opens a web page.
enum class HelpPage {
    None,
    Installed,
    AircraftFolder,
};
struct Help {
    const char* name;
    bool inAircraftFolder;  // BallastraHelp.html in the aircraft's folder
    bool installed;         // one installed with the program
    HelpPage opened;
};
inline const Help kHelp[] = {
    {"no help page", false, false, HelpPage::None},
    {"the installed page", false, true, HelpPage::Installed},
    {"the aircraft's own page first", true, true, HelpPage::AircraftFolder},
    {"the aircraft's own page alone", true, false, HelpPage::AircraftFolder},
};
inline constexpr const char* kHelpPage = "BallastraHelp.html";
inline constexpr const char* kHomePageScheme = "https";

}  // namespace cases
