#pragma once

// The weight settings dialog's cases: its kilogram displays, "Standard", the weight check, the answers to its
// question, the writes across the two files and the main window's reload, and typing into its fields. Plain
// C++: the window tests of both programs read them. The weights read from the aircraft file's own forms are
// in WeightValues.h.

#include <vector>

#include "tests/ballastra/cases/Saving.h"

namespace cases {

// The folder most cases start in. The aircraft file has no weights, so the read defaults apply: empty weight
// 43308 lbs, take-off weight 73014 lbs, 86 seats, 18250 lbs of fuel.
inline constexpr const char* kDefaultLimitsAircraftFile = "[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\n";
inline constexpr const char* kDefaultLimitsOwnFile =
    "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\nFuel_Weight=500\r\n";

// A kilogram display before its field ever changed: the designed "lbs", once the dialog is made and after a
// value read that the field already held.
struct UnchangedDisplay {
    const char* name;
    const char* aircraftFile;
    const char* designed;            // Label6 before the start
    const char* takeOffDisplay;      // Label7 after it
    const char* emptyWeightDisplay;  // Label6 after it
};
inline const UnchangedDisplay kUnchangedDisplays[] = {
    {"a take-off weight of 0", "[WEIGHT_AND_BALANCE]\r\nmax_gross_weight=0\r\n", "lbs", "lbs", "lbs = 19640 kg"},
};

// The displays following their fields, one step after the other in the dialog: "Standard" (Button3), or a
// value set in a field; the display named shows its text afterwards. The dialog's fields take any value.
struct DisplayStep {
    const char* what;
    const char* field;  // null: "Standard"
    int value;
    const char* display;
    const char* text;
};
inline const DisplayStep kDisplaySteps[] = {
    {"Standard: empty weight", nullptr, 0, "Label6", "lbs = 19640 kg"},
    {"Standard: take-off weight", nullptr, 0, "Label7", "lbs = 33106 kg"},
    {"Standard: seats", nullptr, 0, "Label9", "11390 lbs=5165 kg"},
    {"Standard: fuel", nullptr, 0, "Label10", "lbs = 8276 kg"},
    {"500 seats, beyond the main window's limit", "SpinEdit4", 500, "Label9", "85000 lbs=38548 kg"},
};

// The weight check on OK (Button1): the empty weight, the seats at 170 lbs each and the fuel must not weigh
// more than the take-off weight. Texts typed into fields, the others as read; refused, the dialog beeps, shows
// kOverweight and stays open; passed, it asks kSaveQuestion.
inline constexpr const char* kOverweight =
    "The total weight exceeds the max. permissible takeoff weight! Please correct it!";
struct FieldText {
    const char* field;
    const char* text;
};
struct WeightCheck {
    const char* name;
    std::vector<FieldText> typed;
    bool passes;
};
inline const WeightCheck kWeightChecks[] = {
    {"the defaults exceed the take-off weight", {}, false},
    {"a total equal to the take-off weight passes", {{"SpinEdit2", "76178"}}, true},  // 43308 + 86 * 170 + 18250
    // In 32 bits 2147483647 + 25264514 * 170 + 2147483647 wraps to -2 and would pass.
    {"huge values never wrap into a pass",
     {{"SpinEdit1", "2147483647"}, {"SpinEdit4", "25264514"}, {"SpinEdit5", "2147483647"}, {"SpinEdit2", "2147483647"}},
     false},
    {"an empty take-off weight counts as 0", {{"SpinEdit2", ""}}, false},
    {"an empty take-off weight and the rest 0 pass",
     {{"SpinEdit2", ""}, {"SpinEdit1", "0"}, {"SpinEdit4", "0"}, {"SpinEdit5", "0"}},
     true},
};

// "Standard", then OK answered Yes, after an unsaved change of the main window's load: both files afterwards,
// and the main window read them again, the change dropped.
struct StandardSave {
    const char* name;
    int passengersSetBefore;
    const char* aircraftFileAfter;
    const char* ownFileAfter;
    int passengers;  // SpinEdit1 of the main window, and its limit
    int seats;
};
inline const StandardSave kStandardSaves[] = {
    {"the default limits", 33,
     "[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\nempty_weight=43308\r\nmax_gross_weight=73000\r\n"
     "Fuel_Capacity=18250\r\n",
     "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\nFuel_Weight=500\r\n"
     "max_passengers=67\r\n",
     10, 67},
};

// A negative value in a field, reached with the Down arrow from 0 after "Standard" and a take-off weight of
// 200000: refused on OK with a beep and the field's report; the dialog stays open, nothing is written.
struct NegativeValue {
    const char* name;
    const char* field;
    const char* report;
};
inline const NegativeValue kNegativeValues[] = {
    {"empty weight", "SpinEdit1", "Aircraft Empty Weight: a negative value is not allowed. Please correct it!"},
    {"take-off weight", "SpinEdit2", "Maximum Takeoff Weight: a negative value is not allowed. Please correct it!"},
    {"seats", "SpinEdit4", "Maximum Passengers: a negative value is not allowed. Please correct it!"},
    {"fuel", "SpinEdit5", "Maximum Fuel Weight: a negative value is not allowed. Please correct it!"},
};

// The answers to the dialog's question after "Standard" and OK: No closes the dialog, Cancel or the box
// closed keep it open; none writes anything.
struct DialogAnswer {
    const char* name;
    const char* answer;  // "": the box closed
    bool closes;
};
inline const DialogAnswer kDialogAnswers[] = {
    {"no closes", "&No", true},
    {"cancel keeps the dialog open", "Cancel", false},
    {"closing the box answers as cancel does", "", false},
};

// Enter in a field is OK (Button1, the dialog's default button): after "Standard" the question comes, without
// a beep.
struct EnterInAField {
    const char* name;
    const char* field;
    const char* answer;
};
inline const EnterInAField kEntersInAField[] = {
    {"seats", "SpinEdit4", "&No"},
};

// The dialog cancelled after the seats were set to 12: it closes without a beep or a write, and shows the 12
// the next time; Reopen of the main window reads the seats again.
enum class Cancelling {
    Button2,      // Cancel
    Escape,       // Esc in the field
    CloseButton,  // the window's close button
};
struct CancelledEdit {
    const char* name;
    Cancelling by;
    int seats;      // set before cancelling, and shown the next time
    int seatsRead;  // after Reopen
};
inline const CancelledEdit kCancelledEdits[] = {
    {"Cancel", Cancelling::Button2, 12, 86},
    {"Esc in the field", Cancelling::Escape, 12, 86},
    {"the close button", Cancelling::CloseButton, 12, 86},
};

// A new number of seats saved in the dialog is the main window's limit at once: "Full Load" sets it.
struct NewSeatCount {
    const char* name;
    int seats;
    const char* ownFileHolds;
};
inline const NewSeatCount kNewSeatCounts[] = {
    {"60 seats", 60, "max_passengers=60\r\n"},
};

// "Standard", OK and Yes with one of the files read-only: the error report, nothing reaches either file, the
// dialog closes and shows what the files hold afterwards (seats, take-off weight).
struct RefusedWrite {
    const char* name;
    const char* readOnly;
    const char* aircraftFileAfter;
    const char* ownFileAfter;
    const char* report;
    int seats;
    int maxGrossWeight;
};
inline const RefusedWrite kRefusedWrites[] = {
    {"read-only aircraft file", "Aircraft.cfg", "[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\n",
     "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\nFuel_Weight=500\r\n",
     "Unable to write to .\\Aircraft.cfg.", 86, 73014},
    {"read-only own file", "Ballastra.cfg", "[WEIGHT_AND_BALANCE]\r\nstation_load.0=0\r\n",
     "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=10\r\nFuel_Weight=500\r\n",
     "Unable to write to .\\Ballastra.cfg.", 86, 73014},
};

// A real aircraft file (in the shared fixtures' aircraft-cfg folder) with decimal weights: the dialog shows
// them whole, and OK with new seats and fuel writes them back whole where they stood, the fuel capacity after
// the section's last entry.
struct RealAircraftWeights {
    const char* name;
    const char* file;
    const char* nameInFolder;
    const char* weightsBefore;
    const char* emptyWeightShown;
    const char* maxGrossWeightShown;
    const char* emptyWeightDisplay;
    int seats;  // 11780 + 20 * 170 + 3000 = 18180 fits within 18756
    int fuel;
    const char* weightsAfter;
    const char* lastEntry;  // of the section
    const char* fuelCapacityAdded;
    int maxGrossWeightAfter;  // read again after the write
};
inline const RealAircraftWeights kRealAircraftWeights[] = {
    {"01", "01-hampden.cfg", "aircraft.cfg", "max_gross_weight = 18756.0\r\nempty_weight       = 11780.0\r\n", "11780",
     "18756", "lbs = 5342 kg", 20, 3000, "max_gross_weight = 18756\r\nempty_weight       = 11780\r\n",
     "station_load.3= 170, -8.3, 0.0, -1.0, AG\r\n", "Fuel_Capacity=3000\r\n", 18756},
};

// A value typed into a field and the Tab key: the field as typed (the take-off weight has no typing limit,
// the other three stop at 5 characters), its display, and the field once left: beyond int32 the nearest
// value, shown on leaving. No beep.
struct TypedValue {
    const char* name;
    const char* field;
    const char* display;
    const char* typed;
    const char* shownWhileTyping;
    const char* displayed;
    const char* shownAfterLeaving;
};
inline const TypedValue kTypedValues[] = {
    {"take-off weight too large", "SpinEdit2", "Label7", "999999999999", "999999999999", "lbs = 973915486 kg",
     "2147483647"},
    {"take-off weight one past", "SpinEdit2", "Label7", "2147483648", "2147483648", "lbs = 973915486 kg", "2147483647"},
    {"take-off weight too small", "SpinEdit2", "Label7", "-999999999999", "-999999999999", "lbs = -973915486 kg",
     "-2147483648"},
    {"take-off weight in range", "SpinEdit2", "Label7", "2147483647", "2147483647", "lbs = 973915486 kg", "2147483647"},
    {"seats", "SpinEdit4", "Label9", "999999999999", "99999", "16999830 lbs=7709673 kg", "99999"},
    {"empty weight", "SpinEdit1", "Label6", "-999999999999", "-9999", "lbs = -4534 kg", "-9999"},
};

// A take-off weight beyond int32 typed and OK by Enter with the focus still in the field: the question, and
// the largest value written and shown.
struct HugeTakeOffWeight {
    const char* name;
    const char* typed;
    const char* written;
    const char* shown;
};
inline const HugeTakeOffWeight kHugeTakeOffWeights[] = {
    {"999999999999", "999999999999", "max_gross_weight=2147483647\r\n", "2147483647"},
};

}  // namespace cases
