#pragma once

// Saving's cases: what a save writes into which file, the answers to its question, closing the main window,
// refused writes, and real aircraft files changed only where the program writes. Plain C++: the window tests
// of both programs read them.

#include <string>
#include <vector>

#include "tests/ballastra/SampleFolder.h"

namespace cases {

// The question every save asks first.
inline constexpr const char* kSaveQuestion = "Update aircraft configuration file?";

// The sample aircraft file with tanks holding `fuelCapacity` lbs.
inline std::string SampleAircraftFileHolding(const std::string& fuelCapacity)
{
    std::string file = sample::kAircraftFile;
    const std::string entry = "Fuel_Capacity = 18250";
    file.replace(file.find(entry), entry.size(), "Fuel_Capacity = " + fuelCapacity);
    return file;
}

// A load saved with Button1, answered Yes, tanks of 20000 lbs and 86 seats: Ballastra.cfg afterwards, and
// the station load and each tank's quantity the aircraft file's five entries get.
inline constexpr const char* kSavedOwnFileBefore = "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\n"
                                                   "max_passengers=86\r\n";
struct Save {
    const char* name;
    int passengers;
    int fuel;
    const char* ownFileAfter;
    const char* stationLoad;
    const char* tankQuantity;
};
inline const Save kSaves[] = {
    {"43 passengers, full tanks", 43, 18250,
     "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\nmax_passengers=86\r\npassengers=43\r\n"
     "Fuel_Weight=18250\r\n",
     "7310", "760"},
    {"no passengers, 23 lbs", 0, 23,
     "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\nmax_passengers=86\r\npassengers=0\r\n"
     "Fuel_Weight=23\r\n",
     "0", "0"},
    {"24 lbs", 1, 24,
     "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\nmax_passengers=86\r\npassengers=1\r\n"
     "Fuel_Weight=24\r\n",
     "170", "1"},
    {"18264 lbs", 86, 18264,
     "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\nmax_passengers=86\r\npassengers=86\r\n"
     "Fuel_Weight=18264\r\n",
     "14620", "761"},
};

// The save command (Save1) after a change, answered otherwise than Yes: both files stay as they were and the
// load stays changed.
struct Unsaved {
    const char* name;
    const char* answer;  // "": the box closed
};
inline const Unsaved kUnsaved[] = {
    {"no", "&No"},
    {"cancel", "Cancel"},
    {"closing the box", ""},
};

// The first save in a folder without Ballastra.cfg makes it.
struct FirstSave {
    const char* name;
    int passengers;
    const char* ownFileAfter;
};
inline const FirstSave kFirstSaves[] = {
    {"5 passengers", 5, "[settings]\r\npassengers=5\r\nFuel_Weight=18250\r\n"},
};

// Closing the main window (ExitBeenden1): it asks to save only after a change that was neither saved nor
// read over by Reopen. After Cancel, or the box closed, the window stays open with the load changed.
enum class BeforeClosing {
    Nothing,
    Change,           // SpinEdit1 set to 12
    ChangeAndReopen,  // then Reopen, answered Yes
    ChangeAndSave,    // then Save1, answered Yes
};
struct Closing {
    const char* name;
    BeforeClosing before;
    const char* answer;
    bool asked;
    bool written;  // Ballastra.cfg changed
    bool closes;
};
inline const Closing kClosings[] = {
    {"right after start-up", BeforeClosing::Nothing, "", false, false, true},
    {"change, then yes", BeforeClosing::Change, "&Yes", true, true, true},
    {"change, then no", BeforeClosing::Change, "&No", true, false, true},
    {"change, then cancel", BeforeClosing::Change, "Cancel", true, false, false},
    {"change, then closing the box", BeforeClosing::Change, "", true, false, false},
    {"after reopen", BeforeClosing::ChangeAndReopen, "", false, false, true},
    {"after a confirmed save", BeforeClosing::ChangeAndSave, "", false, true, true},
};

// A save answered Yes with one of the files read-only: the error report; neither file changes, the window
// stays open and the load changed, so that the next close asks again and only No closes without saving.
struct RefusedSave {
    const char* name;
    const char* readOnly;
    bool byClosing;  // else Button1
    const char* report;
};
inline const RefusedSave kRefusedSaves[] = {
    {"read-only aircraft file, on closing", "Aircraft.cfg", true, "Unable to write to .\\Aircraft.cfg."},
    {"read-only own file, by Button1", "Ballastra.cfg", false, "Unable to write to .\\Ballastra.cfg."},
};

// Real aircraft files (in the shared fixtures' aircraft-cfg folder), as the aircraft's folder names them, and
// the weights read from them as the simulator reads them: "18756.0" is 18756 lbs, "1541.000" 1541 lbs. None
// has Fuel_Capacity: the tanks hold the default 18250 lbs.
struct RealAircraftFile {
    const char* name;
    const char* file;
    const char* nameInFolder;
    int maxGrossWeight;
    int emptyWeight;
};
inline const RealAircraftFile kRealAircraftFiles[] = {
    {"01", "01-hampden.cfg", "aircraft.cfg", 18756, 11780},
    {"02", "02-swift-fr5.cfg", "Aircraft.cfg", 21400, 13435},
    {"03", "03-utlive-a320-ai.cfg", "Aircraft.cfg", 150000, 85170},
    {"10", "10-socata-tb9.cfg", "aircraft.cfg", 2337, 1541},
};
// A save of 43 passengers and full tanks into them changes five lines, each of one of the program's entries,
// and no other line.
inline constexpr int kRealAircraftFilePassengers = 43;
inline const std::vector<std::string> kWrittenKeys = {"STATION_LOAD.0", "LEFTMAIN", "LEFTAUX", "RIGHTMAIN", "RIGHTAUX"};
inline constexpr const char* kWrittenStationLoad = "7310,0.000000,0.000000,0.000000";
inline constexpr const char* kWrittenTankQuantity = ",760,0.000000";

}  // namespace cases
