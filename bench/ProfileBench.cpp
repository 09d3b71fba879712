// The file work of ReadConfiguration and WriteConfiguration, on the sample aircraft folder and on
// a generated aircraft file of about 1 MB whose entries sit near its end; and how the cost of one
// write grows with the file's size. Every write goes to disk (flushes included), in a scratch
// folder under the system's temporary folder.

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniText.h"
#include "bench/BenchFiles.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using bench::AircraftFolder;
using bench::LargeAircraftFile;
using bench::SampleAircraftFile;

void ReadConfigurationFiles(benchmark::State& state, const std::string& aircraftFile)
{
    AircraftFolder folder(aircraftFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ReadConfigurationFiles());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * aircraftFile.size() * 3));
}

// The load alternates between two values so that every save really changes the files.
void WriteConfigurationFiles(benchmark::State& state, const std::string& aircraftFile)
{
    AircraftFolder folder(aircraftFile);
    int round = 0;
    for (auto _ : state) {
        const int odd = round++ % 2;
        core::WriteEntries(core::LoadWrites(43 + odd, 18250 - 24 * odd));
    }
}

// The save's entry for the first fuel tank, for a fuel weight.
core::EntryWrite FirstTank(std::int32_t fuelWeight)
{
    for (const core::EntryWrite& entry : core::LoadWrites(0, fuelWeight))
        if (entry.section == std::string_view("FUEL"))
            return entry;
    throw std::logic_error("a save writes the fuel tanks");
}

void BM_ReadConfiguration_Sample(benchmark::State& state)
{
    ReadConfigurationFiles(state, SampleAircraftFile());
}
void BM_ReadConfiguration_1MB(benchmark::State& state)
{
    ReadConfigurationFiles(state, LargeAircraftFile(1 << 20));
}
void BM_WriteConfiguration_Sample(benchmark::State& state)
{
    WriteConfigurationFiles(state, SampleAircraftFile());
}
void BM_WriteConfiguration_1MB(benchmark::State& state)
{
    WriteConfigurationFiles(state, LargeAircraftFile(1 << 20));
}
BENCHMARK(BM_ReadConfiguration_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadConfiguration_1MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteConfiguration_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteConfiguration_1MB)->Unit(benchmark::kMicrosecond);

// One tank entry near the end of a file of range(0) bytes, written to disk.
void BM_WriteTank_BySize(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    AircraftFolder folder(LargeAircraftFile(size));
    const core::EntryWrite tanks[] = {FirstTank(18250), FirstTank(18274)};
    int round = 0;
    for (auto _ : state) {
        const core::EntryWrite& tank = tanks[round++ % 2];
        profile::IniFile(tank.file).WriteString(tank.section, tank.key, tank.value);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_WriteTank_BySize)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 4 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// The same edit in memory only: the text layer's share of the cost above.
void BM_EditInMemory_BySize(benchmark::State& state)
{
    const std::string text = LargeAircraftFile(static_cast<std::size_t>(state.range(0)));
    const core::EntryWrite tank = FirstTank(18274);
    for (auto _ : state)
        benchmark::DoNotOptimize(profile::SetValue(text, tank.section, tank.key, tank.value));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EditInMemory_BySize)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 4 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
