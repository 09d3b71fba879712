#pragma once

// The two configuration files as the load planner reads and writes them: their names, every entry it
// touches with its default, and the entries a save and the weight settings write, in their order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The files, named as the program names them (in messages too): relative to the working folder, which is
// the aircraft's folder. Each is the one file there whose name matches without regard to case
// (profile::FindPath): aircraft folders mostly hold "aircraft.cfg".
inline constexpr const char* kAircraftFile = ".\\Aircraft.cfg";
inline constexpr const char* kOwnFile = ".\\Ballastra.cfg";

// Whether .\Aircraft.cfg is there as a file, found as the files are (a folder of that name does not count).
bool AircraftFilePresent();

// An integer entry the program reads, and what it reads as when missing or not a whole number.
struct IntegerEntry {
    const char* file;
    const char* section;
    const char* key;
    std::int32_t def;
};

inline constexpr IntegerEntry kStartScreenDelay{kOwnFile, "tool_settings", "start_screen_delay", 3000};
inline constexpr IntegerEntry kSavedPassengers{kOwnFile, "settings", "passengers", 0};
inline constexpr IntegerEntry kSavedFuelWeight{kOwnFile, "settings", "Fuel_Weight", 18250};
inline constexpr IntegerEntry kMaxPassengers{kOwnFile, "settings", "max_passengers", 86};
inline constexpr IntegerEntry kFuelCapacity{kAircraftFile, "WEIGHT_AND_BALANCE", "Fuel_Capacity", 18250};
inline constexpr IntegerEntry kMaxGrossWeight{kAircraftFile, "WEIGHT_AND_BALANCE", "max_gross_weight", 73014};
inline constexpr IntegerEntry kEmptyWeight{kAircraftFile, "WEIGHT_AND_BALANCE", "empty_weight", 43308};

// The whole pounds an aircraft weight entry's value stands for (the value with its blanks trimmed, as
// profile::IniFile::ReadValue gives it), or nothing. Aircraft files write weights as the simulator reads
// them: "11780.0", "1419   // (pounds)", "369364.679". So a weight is any whole number the integer rule
// takes (profile::ParseInteger: decimal, "0x2CB2", quoted), and else, within one pair of enclosing quotes,
// a decimal number with an optional '+' or '-' sign and an optional fraction ("1.", ".5"; at least one
// digit), then optionally blanks and a comment starting with "//" or ";". The fraction is dropped (toward
// zero); a number whose whole part does not fit a signed 32-bit integer, and anything else after the
// number ("1419 lbs", "1e3", "1,5"), give nothing.
std::optional<std::int32_t> ParseWeight(std::string_view value);

// Everything the program reads from the two files, each entry by its rules (a default for anything
// missing or bad). The aircraft file's three weights (kFuelCapacity, kMaxGrossWeight, kEmptyWeight) are
// read by ParseWeight, every other entry by the integer rule. Never fails.
struct Configuration {
    std::uint32_t startScreenDelay;  // milliseconds, taken as unsigned
    std::int32_t passengers;
    std::int32_t fuelWeight;
    std::int32_t maxPassengers;
    std::int32_t fuelCapacity;
    std::int32_t maxGrossWeight;
    std::int32_t emptyWeight;
};
Configuration ReadConfigurationFiles();

// One entry to write: its file, section, key, and the value text.
struct EntryWrite {
    const char* file;
    const char* section;
    const char* key;
    std::string value;
};
using WritePlan = std::vector<EntryWrite>;

// A save of the load: the own file's passenger count and fuel weight, then the aircraft file's passenger
// station load (passengers x 170) and its four fuel tanks (each its fixed head, the tank quantity, a fixed
// tail). The values are written as given, unchecked.
WritePlan LoadWrites(std::int32_t passengers, std::int32_t fuelWeight);

// The aircraft's four weight limits, as the weight settings dialog holds them.
struct Limits {
    std::int32_t emptyWeight;
    std::int32_t maxTakeOffWeight;
    std::int32_t seats;
    std::int32_t fuelCapacity;
};

// A save of the limits: the aircraft file's empty and maximum take-off weights, the own file's seat count,
// then the aircraft file's fuel capacity.
WritePlan LimitWrites(const Limits& limits);

// Writes the entries of every file in one write of all of them (profile::WriteFiles): all entries of a
// file in their order, the files put in place in the order of each one's first entry in the plan. A crash
// leaves each file wholly as before or wholly written; a refused file throws profile::WriteError naming
// it ("Unable to write to .\Aircraft.cfg") and leaves every file as it was. Only a failure between the
// files' replacements (an I/O error, a kill) leaves the files before it written.
void WriteEntries(const WritePlan& plan);

}  // namespace core
