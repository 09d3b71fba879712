// Real aircraft configuration files: read in place, saved into only as copies in a scratch folder (spelled as
// their aircraft folders spell them), through the program's own saves. The expected files are spelled out line
// by line, by original line number.

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "tests/ballastra/profile/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace core::test {
namespace {

// The tests read from here while a scratch folder is the current one, so this path must hold
// whatever the current folder is.
const std::string kFolder = BALLASTRA_AIRCRAFT_CFG_DIR;

using profile::IniFile;
using profile::test::ReadBytes;
using profile::test::ScratchFolder;
using profile::test::WriteBytes;

// What the saves below write: the limits 43308, 73000, 67 seats and 18250, then 43 passengers and 18250 lbs.
const std::string kStation = "7310,0.000000,0.000000,0.000000";
const std::string kLeftMain = "0.000000,-16.666667,0.000000,760,0.000000";
const std::string kLeftAux = "0.000000,-29.166667,0.000000,760,0.000000";
const std::string kRightMain = "0.000000,16.666667,0.000000,760,0.000000";
const std::string kRightAux = "0.000000,29.166667,0.000000,760,0.000000";

// The weight settings dialog's save, then the main window's.
void SaveAsTheProgramDoes()
{
    WriteEntries(LimitWrites({43308, 73000, 67, 18250}));
    WriteEntries(LoadWrites(43, 18250));
}

// The real files live beside the project; a plain clone has none.
bool FixturesMissing()
{
    return !profile::IsFile(kFolder + "/" + "01-hampden.cfg");
}

// One lookup through IniFile::ReadInteger. Where expected equals def, the entry is absent or is no
// whole number, and the fallback came back.
struct Read {
    const char* section;
    const char* key;
    std::int32_t def;
    std::int32_t expected;
};

// One real file and what the saves must make of it. The numbers in both maps count the original's
// lines from 1, so a line added higher up does not shift the ones below it.
struct AircraftFile {
    const char* file;
    const char* nameInFolder;  // as the aircraft's folder spells it
    std::vector<Read> reads;
    const char* eol;                                   // the line ending of new lines
    std::map<int, std::string> replaced;               // line number -> its new text, ending kept
    std::map<int, std::vector<std::string>> inserted;  // after line number -> new lines
};

// A save replaces the value and keeps the key's spelling and the blanks or tabs before the equals
// sign, as in "LeftAux  \t= ". An entry that its section lacks is added in the program's own
// spelling, without blanks: 10-socata-tb9.cfg has LeftMain and RightMain, so it gains just LEFTAUX
// and RIGHTAUX. Section and key names match in any case.
const AircraftFile kFiles[] = {
    {"01-hampden.cfg",
     "aircraft.cfg",
     {{"WEIGHT_AND_BALANCE", "max_gross_weight", 73014, 73014},  // "18756.0": no integer, but a weight
      {"WEIGHT_AND_BALANCE", "empty_weight", 43308, 43308},      // "11780.0"
      {"WEIGHT_AND_BALANCE", "Fuel_Capacity", 18250, 18250},
      {"WEIGHT_AND_BALANCE", "max_number_of_stations", -1, 4},
      {"FUEL", "fuel_type", -1, 1},
      {"fuel", "number_of_tank_selectors", -1, 2},  // trailing blanks
      {"fuel", "LeftTip", -1, -1}},
     "\r\n",
     {{29, "max_gross_weight = 73000"},
      {30, "empty_weight       = 43308"},
      {42, "station_load.0= " + kStation},
      {74, "LeftAux  \t= " + kLeftAux},
      {75, "RightAux\t= " + kRightAux},
      {76, "LeftMain\t= " + kLeftMain},
      {77, "RightMain= " + kRightMain}},
     {{45, {"Fuel_Capacity=18250"}}}},
    {"02-swift-fr5.cfg",
     "Aircraft.cfg",
     {{"WEIGHT_AND_BALANCE", "max_gross_weight", 73014, 21400},  // from [weight_and_balance]
      {"WEIGHT_AND_BALANCE", "empty_weight", 43308, 13435},
      {"WEIGHT_AND_BALANCE", "Fuel_Capacity", 18250, 18250},
      {"FUEL", "fuel_type", -1, 2},
      {"Flaps.2", "system_type", -1, 1}},
     "\r\n",
     {{67, "max_gross_weight = 73000"}, {68, "empty_weight = 43308"}},
     {{77, {"Fuel_Capacity=18250", "station_load.0=" + kStation}},
      {101, {"LEFTMAIN=" + kLeftMain, "LEFTAUX=" + kLeftAux, "RIGHTMAIN=" + kRightMain, "RIGHTAUX=" + kRightAux}}}},
    {"03-utlive-a320-ai.cfg",
     "Aircraft.cfg",
     {{"WEIGHT_AND_BALANCE", "max_gross_weight", 73014, 150000},
      {"WEIGHT_AND_BALANCE", "empty_weight", 43308, 85170},
      {"WEIGHT_AND_BALANCE", "Fuel_Capacity", 18250, 18250},
      {"WEIGHT_AND_BALANCE", "station_load.0", -1, -1},  // "170.0,  41.0, ..." in quotes
      {"FUEL", "fuel_type", -1, 2}},
     "\n",
     {{34, "max_gross_weight = 73000"},
      {35, "empty_weight = 43308"},
      {44, "station_load.0 = " + kStation},
      {95, "LeftMain = " + kLeftMain},
      {96, "RightMain = " + kRightMain}},
     {{52, {"Fuel_Capacity=18250"}}, {96, {"LEFTAUX=" + kLeftAux, "RIGHTAUX=" + kRightAux}}}},
    {"10-socata-tb9.cfg",
     "aircraft.cfg",
     {{"WEIGHT_AND_BALANCE", "max_gross_weight", 73014, 2337},
      {"WEIGHT_AND_BALANCE", "empty_weight", 43308, 43308},  // "1541.000"
      {"WEIGHT_AND_BALANCE", "Fuel_Capacity", 18250, 18250},
      {"WEIGHT_AND_BALANCE", "max_number_of_stations", -1, 5},
      {"FUEL", "fuel_type", -1, -1},  // "1   ...   //Fuel type: ..."
      {"FUEL", "number_of_tank_selectors", -1, 1}},
     "\n",
     {{17, "max_gross_weight= 73000"},
      {18, "empty_weight= 43308"},
      {24, "station_load.0=   " + kStation},
      {194, "LeftMain=  " + kLeftMain},
      {195, "RightMain= " + kRightMain}},
     {{32, {"Fuel_Capacity=18250"}}, {198, {"LEFTAUX=" + kLeftAux, "RIGHTAUX=" + kRightAux}}}},
};

// Lines with their own endings (LF, CRLF or CR); the last one may have none.
std::vector<std::pair<std::string, std::string>> SplitLines(const std::string& bytes)
{
    std::vector<std::pair<std::string, std::string>> lines;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        // With no further line ending the search gives npos; the minimum turns that into the end
        // of the bytes, so the last line is cut like the others.
        const std::size_t end = std::min(bytes.find_first_of("\r\n", begin), bytes.size());
        std::size_t next = end;
        // CRLF counts as one ending of two bytes. At the last byte compare sees a single
        // character, which cannot equal the pair, so a closing CR is taken alone.
        if (next < bytes.size())
            next += bytes.compare(next, 2, "\r\n") == 0 ? 2 : 1;
        // "a\r\nb" gives {"a", "\r\n"} and {"b", ""}. Joining the pairs gives the original bytes
        // back, which ExpectedAfterWrites relies on for untouched lines.
        lines.emplace_back(bytes.substr(begin, end - begin), bytes.substr(end, next - end));
        begin = next;
    }
    return lines;
}

// Walks the original once: each line comes out as its replacement or its own text, with its own
// ending, and then come the lines to insert after it. A number past the last line matches nothing
// and is dropped silently.
std::string ExpectedAfterWrites(const std::string& original, const AircraftFile& row)
{
    std::string out;
    int number = 0;
    for (const auto& [text, ending] : SplitLines(original)) {
        ++number;
        const auto replaced = row.replaced.find(number);
        out += (replaced != row.replaced.end() ? replaced->second : text) + ending;
        const auto inserted = row.inserted.find(number);
        if (inserted == row.inserted.end())
            continue;
        // Without an ending here, the first added line would run on in the same line as the text
        // before it.
        EXPECT_FALSE(ending.empty()) << "the tables insert nothing after a last line";
        for (const std::string& line : inserted->second)
            out += line + row.eol;
    }
    return out;
}

// Opens the files where they lie and writes nothing. ReadInteger takes whole numbers, so "18756.0"
// falls back to 73014 here, while ReadConfigurationFiles in the next test gets 18756 from the same
// entry.
TEST(AircraftFile, ReadsInPlace)
{
    if (FixturesMissing())
        GTEST_SKIP() << "the real aircraft files are not at " << kFolder;
    for (const AircraftFile& row : kFiles) {
        const IniFile file(kFolder + "/" + row.file);
        for (const Read& read : row.reads) {
            SCOPED_TRACE(std::string(row.file) + " " + read.section + "/" + read.key);
            EXPECT_EQ(file.ReadInteger(read.section, read.key, read.def), read.expected);
        }
    }
}

TEST(AircraftFile, WeightsReadAsTheSimulatorReadsThem)
{
    if (FixturesMissing())
        GTEST_SKIP() << "the real aircraft files are not at " << kFolder;
    const struct {
        const char* file;
        std::int32_t maxGrossWeight;
        std::int32_t emptyWeight;
    } rows[] = {
        {"01-hampden.cfg", 18756, 11780},  // "18756.0", "11780.0"
        {"02-swift-fr5.cfg", 21400, 13435},
        {"03-utlive-a320-ai.cfg", 150000, 85170},
        {"10-socata-tb9.cfg", 2337, 1541},  // "1541.000"
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        ScratchFolder folder;
        // ReadConfigurationFiles takes no path and looks in the current folder, so the file is
        // copied there first; a new scratch folder for each row keeps out the copy before it.
        WriteBytes("aircraft.cfg", ReadBytes(kFolder + "/" + row.file));
        const Configuration read = ReadConfigurationFiles();
        EXPECT_EQ(read.maxGrossWeight, row.maxGrossWeight);
        EXPECT_EQ(read.emptyWeight, row.emptyWeight);
        EXPECT_EQ(read.fuelCapacity, 18250) << "no file has Fuel_Capacity";
    }
}

TEST(AircraftFile, SavesChangeOnlyTheirEntries)
{
    if (FixturesMissing())
        GTEST_SKIP() << "the real aircraft files are not at " << kFolder;
    for (const AircraftFile& row : kFiles) {
        SCOPED_TRACE(row.file);
        ScratchFolder folder;
        const std::string original = ReadBytes(kFolder + "/" + row.file);
        WriteBytes(row.nameInFolder, original);
        // Made before the saves and read after them: the reads below must return the new values,
        // not those the file held at this point.
        const IniFile file(kAircraftFile);
        EXPECT_TRUE(AircraftFilePresent());
        SaveAsTheProgramDoes();
        EXPECT_EQ(ReadBytes(row.nameInFolder), ExpectedAfterWrites(original, row));
        std::vector<std::string> names{"Ballastra.cfg", row.nameInFolder};
        // FolderEntries gives its names sorted, and where the aircraft file falls depends on its
        // case: by byte value "Aircraft.cfg" comes before "Ballastra.cfg" and "aircraft.cfg" after
        // it.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(profile::test::FolderEntries("."), names)
            << "the aircraft file keeps its name, the own file is created under the program's";
        EXPECT_EQ(file.ReadInteger("WEIGHT_AND_BALANCE", "empty_weight", -1), 43308);
        EXPECT_EQ(file.ReadInteger("WEIGHT_AND_BALANCE", "max_gross_weight", -1), 73000);
        EXPECT_EQ(file.ReadInteger("WEIGHT_AND_BALANCE", "Fuel_Capacity", -1), 18250);

        // The same writes again find every entry and change nothing more.
        const std::string once = ReadBytes(row.nameInFolder);
        SaveAsTheProgramDoes();
        EXPECT_EQ(ReadBytes(row.nameInFolder), once);
    }
}

}  // namespace
}  // namespace core::test
