// Saves started at the same moment in two processes, through the program's own save path, over and over:
// afterwards both files always hold the load of one save, never the own file of one and the aircraft file
// of the other, and no save is refused. BALLASTRA_SAVE_PAIRS sets how many pairs (60 here).

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/profile/IniText.h"
#include "tests/ballastra/profile/TestFiles.h"
#include "tests/ballastra/profile/TestProcesses.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace core::test {
namespace {

using profile::FindValue;
using profile::test::ReadBytes;
using profile::test::ScratchFolder;
using profile::test::StartInChild;
using profile::test::WaitForChild;
using profile::test::WriteBytes;

const std::string kSample = BALLASTRA_EXAMPLE_DIR;

// A load that each of the five entries a save writes tells apart: `passengers` passengers and 168 lbs of
// fuel for each of them (a tank quantity of 7 per passenger).
void Save(int passengers)
{
    WriteEntries(LoadWrites(passengers, 168 * passengers));
}

// The save whose load both files hold, or -1 when they hold different ones.
int SavedBy(const std::string& own, const std::string& aircraft)
{
    const int passengers = std::atoi(std::string(FindValue(own, "settings", "passengers").value_or("-1")).c_str());
    const bool agree = FindValue(own, "settings", "Fuel_Weight") == std::to_string(168 * passengers)
                       && FindValue(aircraft, "WEIGHT_AND_BALANCE", "station_load.0")
                              == std::to_string(170 * passengers) + ",0.000000,0.000000,0.000000"
                       && FindValue(aircraft, "FUEL", "RIGHTAUX")
                              == "0.000000,29.166667,0.000000," + std::to_string(7 * passengers) + ",0.000000";
    return agree ? passengers : -1;
}

TEST(SimultaneousSaves, BothFilesHoldOneSave)
{
    const char* setting = std::getenv("BALLASTRA_SAVE_PAIRS");
    const int pairs = setting ? std::atoi(setting) : 60;
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", ReadBytes(kSample + "/Aircraft.cfg"));
    WriteBytes("Ballastra.cfg", ReadBytes(kSample + "/Ballastra.cfg"));
    int mixed = 0;
    int refused = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t savers[2];
        for (int n = 0; n < 2; ++n) {
            savers[n] = StartInChild([&] {
                ::close(go[1]);
                char sign = 0;
                if (::read(go[0], &sign, 1) != 1)
                    return 3;
                Save(2 * (pair % 100) + n + 1);
                return 0;
            });
        }
        ::close(go[0]);
        ASSERT_EQ(::write(go[1], "!!", 2), 2);
        ::close(go[1]);
        for (const pid_t saver : savers)
            refused += WaitForChild(saver) != 0;
        const int saved = SavedBy(ReadBytes("Ballastra.cfg"), ReadBytes("Aircraft.cfg"));
        mixed += saved != 2 * (pair % 100) + 1 && saved != 2 * (pair % 100) + 2;
    }
    EXPECT_EQ(mixed, 0) << "pairs that left the files from two saves";
    EXPECT_EQ(refused, 0);
    RecordProperty("pairs", pairs);
    RecordProperty("mixed", mixed);
    std::cout << pairs << " pairs of saves at once: " << mixed << " left the files from two saves, " << refused
              << " saves refused\n";
}

}  // namespace
}  // namespace core::test
