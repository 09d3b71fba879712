#pragma once

// The start's cases: the missing aircraft file, the first reading of both files, the start screen and a
// limit refused at the start. Plain C++: the window tests of both programs read them.

#include "tests/ballastra/SampleFolder.h"

namespace cases {

// An aircraft folder without a readable Aircraft.cfg: the report, and the program ends before the main
// window shows, writing nothing.
struct MissingAircraftFile {
    const char* name;
    bool folderInstead;  // a folder named Aircraft.cfg
    const char* report;
};
inline const MissingAircraftFile kMissingAircraftFiles[] = {
    {"no file", false, "Error: Cant find Aircraft.cfg file !!!"},
    {"a folder named Aircraft.cfg", true, "Error: Cant find Aircraft.cfg file !!!"},
};

// The files read at the start, and what the panels and the weight settings dialog show then, the load
// unchanged. Without Ballastra.cfg the start screen stays for 3000 ms unless clicked away.
struct FirstReading {
    const char* name;
    const char* aircraftFile;
    const char* ownFile;  // null: none
    // The passengers' panel: SpinEdit1 and its limit, Label5, Gauge1 and ScrollBar1.
    int passengers;
    int seats;
    const char* passengerDisplay;
    int passengerPercent;
    // The fuel panel: SpinEdit2 and its limit (also ScrollBar2's maximum), Label6, Gauge2.
    int fuel;
    int fuelCapacity;
    const char* fuelDisplay;
    int fuelPercent;
    // The weight settings dialog: SpinEdit1 and Label6, SpinEdit2; SpinEdit4 and SpinEdit5 show the seats
    // and the fuel capacity.
    int emptyWeight;
    const char* emptyWeightDisplay;
    int maxGrossWeight;
};
inline const FirstReading kFirstReadings[] = {
    // Label5 shows its text although the value never changed.
    {"without the own file, the defaults", "[other]\r\nx=1\r\n", nullptr, 0, 86, "0 lbs = 0 kg", 0, 18250, 18250,
     "18250 lbs = 8276 kg", 100, 43308, "lbs = 19640 kg", 73014},
    {"both files", sample::kAircraftFile,
     "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=86\r\nFuel_Weight=9125\r\n"
     "max_passengers=86\r\n",
     86, 86, "14620 lbs = 6630 kg", 100, 9125, 18250, "9125 lbs = 4138 kg", 50, 43308, "lbs = 19640 kg", 73000},
};

// The start screen in front of the sample aircraft folder's main window: `lookAfterMs` after the main window
// is shown it is still up, its Timer1 set to `interval` and running or not; then a click or the space key
// takes it away, or its time runs out.
enum class StartScreenEnd {
    ByItsTime,
    ByAClick,
    ByAKey,
};
struct StartScreen {
    const char* name;
    const char* ownFile;  // null: none
    int lookAfterMs;
    int interval;
    bool running;
    StartScreenEnd end;
};
inline const StartScreen kStartScreens[] = {
    {"without the own file, 3000 ms; a click ends it sooner", nullptr, 50, 3000, true, StartScreenEnd::ByAClick},
    {"its display time", "[tool_settings]\r\nstart_screen_delay=500\r\n", 300, 500, true, StartScreenEnd::ByItsTime},
    {"0 waits for a key", "[tool_settings]\r\nstart_screen_delay=0\r\n", 400, 0, false, StartScreenEnd::ByAKey},
};

// A limit in the files that the main window refuses at the start: the error report; the start screen is
// skipped (its display time of 0 would have kept it up) and the main window shows.
struct RefusedLimitAtStart {
    const char* name;
    const char* ownFile;
    const char* report;
};
inline const RefusedLimitAtStart kRefusedLimitsAtStart[] = {
    {"max_passengers -5", "[tool_settings]\r\nstart_screen_delay=0\r\n[settings]\r\nmax_passengers=-5\r\n",
     "Value must be between 1 and 2147483647."},
};

}  // namespace cases
