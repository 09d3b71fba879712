// Saves killed with SIGKILL at random moments, through the program's own save path: each file is
// always wholly as one save left it, never holding part of a load, and the next save leaves no
// temporary or lock file behind. The two files hold different saves only where a kill fell between
// their replacements (counted as "between"). BALLASTRA_KILLS sets how many kills (300 here), and
// BALLASTRA_KILL_FOLDER the folder to save in (one in memory here, where flushing costs nothing).

#include "ballastra/core/ConfigurationFiles.h"
#include "tests/ballastra/profile/TestFiles.h"
#include "tests/ballastra/profile/TestProcesses.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace core::test {
namespace {

using profile::test::FolderEntries;
using profile::test::KillWhileRunning;
using profile::test::MemoryParent;
using profile::test::ReadBytes;
using profile::test::ScratchFolder;
using profile::test::WriteBytes;

const std::string kSample = BALLASTRA_EXAMPLE_DIR;

struct Load {
    std::int32_t passengers;
    std::int32_t fuelWeight;
};
constexpr Load kLoads[] = {{43, 18250}, {60, 9000}};

void Save(const Load& load)
{
    WriteEntries(LoadWrites(load.passengers, load.fuelWeight));
}

struct Files {
    std::string aircraft;
    std::string own;
};

Files ReadFiles()
{
    return {ReadBytes("Aircraft.cfg"), ReadBytes("Ballastra.cfg")};
}

// The sample aircraft folder's files, the aircraft file grown to the size of a detailed one.
void WriteSampleFiles()
{
    std::string aircraft;
    for (int line = 0; aircraft.size() < (32 << 10); ++line)
        aircraft += "point." + std::to_string(line) + " = 1, -27.50, 0.00, -8.20, 1600, 0, 1.20, 55.0\r\n";
    WriteBytes("Aircraft.cfg", "[contact_points]\r\n" + aircraft + ReadBytes(kSample + "/Aircraft.cfg"));
    WriteBytes("Ballastra.cfg", ReadBytes(kSample + "/Ballastra.cfg"));
}

TEST(KilledSave, EachFileIsWhollyOneSave)
{
    const char* setting = std::getenv("BALLASTRA_KILLS");
    const int kills = setting ? std::atoi(setting) : 300;
    const std::vector<std::string> kFolder{"Aircraft.cfg", "Ballastra.cfg"};
    const char* parent = std::getenv("BALLASTRA_KILL_FOLDER");
    ScratchFolder folder(parent ? parent : MemoryParent());
    WriteSampleFiles();
    Files saved[2];
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 10; ++round) {
        Save(kLoads[round % 2]);
        saved[round % 2] = ReadFiles();
    }
    const auto oneSave = (std::chrono::steady_clock::now() - start) / 10;
    ASSERT_NE(saved[0].aircraft, saved[1].aircraft);
    ASSERT_NE(saved[0].own, saved[1].own);

    std::mt19937 random(20261218);
    std::uniform_int_distribution<long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(oneSave * 3).count());
    int leftFiles = 0;
    int between = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int round = 1;
        ASSERT_TRUE(KillWhileRunning([&] { Save(kLoads[round++ % 2]); }, std::chrono::microseconds(moment(random))));
        const Files seen = ReadFiles();
        EXPECT_TRUE(seen.aircraft == saved[0].aircraft || seen.aircraft == saved[1].aircraft) << "kill " << kill;
        EXPECT_TRUE(seen.own == saved[0].own || seen.own == saved[1].own) << "kill " << kill;
        between += (seen.own == saved[0].own) != (seen.aircraft == saved[0].aircraft);
        leftFiles += FolderEntries(".") != kFolder;

        Save(kLoads[0]);
        EXPECT_EQ(FolderEntries("."), kFolder) << "kill " << kill;
    }
    RecordProperty("kills", kills);
    RecordProperty("between", between);
    RecordProperty("leftFiles", leftFiles);
    std::cout << kills << " kills: " << between << " between the two files' replacements, " << leftFiles
              << " left a lock or temporary file\n";
}

}  // namespace
}  // namespace core::test
