/*
 * Moves the planner's numbers between its structures and its ini files. Reading fills a
 * Configuration from the aircraft's file and the program's own. Saving takes two steps: LoadWrites
 * or LimitWrites builds a plan of file, section, key and value without writing anything, and
 * WriteEntries carries the plan out, grouped by file.
 */
#include "ballastra/core/ConfigurationFiles.h"

#include "ballastra/core/Weights.h"
#include "ballastra/profile/WholeNumber.h"
#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniInteger.h"
#include "ballastra/profile/IniText.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace core {
namespace {

// The fuel tank entries a save writes, in their order: each tank's fixed head (its side offset negative for
// the left tanks), then the tank quantity, then the fixed tail.
struct FuelTank {
    const char* key;
    const char* head;
};
constexpr FuelTank kFuelTanks[] = {
    {"LEFTMAIN", "0.000000,-16.666667,0.000000,"},
    {"LEFTAUX", "0.000000,-29.166667,0.000000,"},
    {"RIGHTMAIN", "0.000000,16.666667,0.000000,"},
    {"RIGHTAUX", "0.000000,29.166667,0.000000,"},
};
constexpr const char* kFuelTankTail = ",0.000000";
constexpr const char* kStationLoadTail = ",0.000000,0.000000,0.000000";

std::int32_t Read(const profile::IniFile& file, const IntegerEntry& entry)
{
    return file.ReadInteger(entry.section, entry.key, entry.def);
}

// The default serves both for a missing entry and for one whose text ParseWeight refuses.
std::int32_t ReadWeight(const profile::IniFile& file, const IntegerEntry& entry)
{
    const std::optional<std::string> value = file.ReadValue(entry.section, entry.key);
    return value ? ParseWeight(*value).value_or(entry.def) : entry.def;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

EntryWrite Integer(const IntegerEntry& entry, std::int32_t value)
{
    return {entry.file, entry.section, entry.key, std::to_string(value)};
}

}  // namespace

std::optional<std::int32_t> ParseWeight(std::string_view value)
{
    if (const std::optional<std::int32_t> whole = profile::ParseInteger(value))
        return whole;
    // From here a decimal number is accepted, its fraction dropped and not rounded: "-12.75 // lb"
    // leaves "-12" for ParseDecimal.
    const std::string_view text = profile::Unquoted(value);
    const std::size_t firstDigit = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    std::size_t end = firstDigit;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    const std::string_view whole = text.substr(0, end);
    // Digits on either side of the point will do: "5." and ".5" pass, while "." and "-" do not.
    bool anyDigit = end > firstDigit;
    if (end < text.size() && text[end] == '.') {
        for (++end; end < text.size() && IsDigit(text[end]); ++end)
            anyDigit = true;
    }
    // Only blanks or a comment may follow the number, so "12.5 kg" yields no weight here.
    const std::string_view rest = profile::TrimBlanks(text.substr(end));
    if (!anyDigit || !(rest.empty() || rest.starts_with("//") || rest.starts_with(';')))
        return std::nullopt;
    // A whole part without digits (".5", "-.5") is 0; any other must fit, as every whole number read.
    if (whole.size() == firstDigit)
        return 0;
    return profile::ParseDecimal(whole);
}

bool AircraftFilePresent()
{
    return profile::IsFile(profile::FindPath(kAircraftFile));
}

Configuration ReadConfigurationFiles()
{
    const profile::IniFile aircraft(kAircraftFile);
    const profile::IniFile own(kOwnFile);
    Configuration read{};
    read.startScreenDelay = static_cast<std::uint32_t>(Read(own, kStartScreenDelay));
    read.passengers = Read(own, kSavedPassengers);
    read.fuelWeight = Read(own, kSavedFuelWeight);
    read.maxPassengers = Read(own, kMaxPassengers);
    // The aircraft's weights go through ReadWeight, which also takes decimals and trailing
    // comments; the program's own numbers above are read as plain integers.
    read.fuelCapacity = ReadWeight(aircraft, kFuelCapacity);
    read.maxGrossWeight = ReadWeight(aircraft, kMaxGrossWeight);
    read.emptyWeight = ReadWeight(aircraft, kEmptyWeight);
    return read;
}

// The load is stored in two forms: passengers and fuel weight unchanged, under the entries
// ReadConfigurationFiles reads back, and converted for the aircraft into pounds at station 0 and a
// quantity per tank.
WritePlan LoadWrites(std::int32_t passengers, std::int32_t fuelWeight)
{
    WritePlan plan{
        Integer(kSavedPassengers, passengers),
        Integer(kSavedFuelWeight, fuelWeight),
        {kAircraftFile, "WEIGHT_AND_BALANCE", "station_load.0",
         std::to_string(PassengerPounds(passengers)) + kStationLoadTail},
    };
    // One quantity serves every tank, so all are filled alike; with "50" as its text, LEFTMAIN
    // becomes "0.000000,-16.666667,0.000000,50,0.000000".
    const std::string quantity = std::to_string(TankQuantity(fuelWeight));
    for (const FuelTank& tank : kFuelTanks)
        plan.push_back({kAircraftFile, "FUEL", tank.key, tank.head + quantity + kFuelTankTail});
    return plan;
}

// Uses the same entry definitions as the reading, so that a saved limit is found again under its
// section and key.
WritePlan LimitWrites(const Limits& limits)
{
    return {
        Integer(kEmptyWeight, limits.emptyWeight),
        Integer(kMaxGrossWeight, limits.maxTakeOffWeight),
        Integer(kMaxPassengers, limits.seats),
        Integer(kFuelCapacity, limits.fuelCapacity),
    };
}

void WriteEntries(const WritePlan& plan)
{
    // Each file once, in order of first appearance; a file's position here is also its index in
    // `iniFiles` and `entries`, so the three must stay in step.
    std::vector<std::string_view> files;
    for (const EntryWrite& entry : plan)
        if (std::find(files.begin(), files.end(), entry.file) == files.end())
            files.push_back(entry.file);
    std::vector<profile::IniFile> iniFiles;
    std::vector<std::vector<profile::IniEntry>> entries(files.size());
    for (const std::string_view file : files)
        iniFiles.emplace_back(std::string(file));
    for (const EntryWrite& entry : plan) {
        // The search cannot miss, since the first loop listed the file of every entry; entries for
        // one file keep the plan's order.
        const auto file = std::find(files.begin(), files.end(), entry.file) - files.begin();
        entries[static_cast<std::size_t>(file)].push_back({entry.section, entry.key, entry.value});
    }
    std::vector<profile::IniFileEntries> writes;
    for (std::size_t n = 0; n < files.size(); ++n)
        writes.push_back({iniFiles[n], entries[n]});
    // All files go in a single call, after every entry has been sorted to its file; an empty plan
    // passes an empty list.
    profile::WriteFiles(writes);
}

}  // namespace core
