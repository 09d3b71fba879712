// The write measurements of ProfileBench.cpp for the Windows build, where Google Benchmark is not at hand:
// the save of a load (WriteConfiguration's file work) on the sample aircraft folder and on a 1 MB aircraft
// file, and one tank entry written into files of 64 KB to 4 MB. Every write goes to disk, in a scratch
// folder under the system's temporary folder. Prints the median and the spread of each, in microseconds.
//
//   ballastra_write_timing.exe [rounds]     (default 200)

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/profile/IniFile.h"
#include "bench/BenchFiles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Times `round` (given the round's number) `rounds` times; prints the median, the fastest and slowest
// tenth.
void Time(const char* name, int rounds, const std::function<void(int)>& round)
{
    std::vector<double> micros;
    for (int n = 0; n < rounds; ++n) {
        const auto start = std::chrono::steady_clock::now();
        round(n);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%-28s %6d rounds  median %9.0f us  10%% %9.0f us  90%% %9.0f us\n", name, rounds,
                micros[micros.size() / 2], micros[micros.size() / 10], micros[micros.size() * 9 / 10]);
}

// The load alternates between two values so that every save really changes the files.
void SaveLoad(int round)
{
    const int odd = round % 2;
    core::WriteEntries(core::LoadWrites(43 + odd, 18250 - 24 * odd));
}

core::EntryWrite FirstTank(std::int32_t fuelWeight)
{
    for (const core::EntryWrite& entry : core::LoadWrites(0, fuelWeight))
        if (entry.section == std::string_view("FUEL"))
            return entry;
    std::abort();
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    {
        bench::AircraftFolder folder(bench::SampleAircraftFile());
        Time("WriteConfiguration_Sample", rounds, SaveLoad);
    }
    {
        bench::AircraftFolder folder(bench::LargeAircraftFile(1 << 20));
        Time("WriteConfiguration_1MB", rounds, SaveLoad);
    }
    const core::EntryWrite tanks[] = {FirstTank(18250), FirstTank(18274)};
    for (const std::size_t size : {64u << 10, 256u << 10, 1u << 20, 4u << 20}) {
        bench::AircraftFolder folder(bench::LargeAircraftFile(size));
        const std::string name = "WriteTank/" + std::to_string(size >> 10) + "KB";
        Time(name.c_str(), rounds, [&](int round) {
            const core::EntryWrite& tank = tanks[round % 2];
            profile::IniFile(tank.file).WriteString(tank.section, tank.key, tank.value);
        });
    }
    return 0;
}
