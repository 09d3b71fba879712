// The file work of ReadConfiguration and WriteConfiguration, in a warm process: on the sample aircraft
// folder and on a generated aircraft file of about 1 MB whose entries sit near its end; and a save of the
// aircraft file at sizes from 4 KB to 16 MB, the program's way and the floor's way (Saves.h), each on its
// own and in pairs.
// Every write goes to disk (flushes included), in a scratch folder under the system's temporary folder.
// The same saves in a fresh process each: ballastra_write_pairs (WritePairs.cpp).

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/profile/IniText.h"
#include "bench/BenchFiles.h"
#include "bench/Medians.h"
#include "bench/Saves.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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
    int round = 1;  // round 0 would save what the sample holds
    for (auto _ : state) {
        const int odd = round++ % 2;
        core::WriteEntries(core::LoadWrites(43 + odd, 18250 - 24 * odd));
    }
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

// The sizes of the aircraft file the saves are timed at: 4 KB to 16 MB.
void AircraftFileSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->RangeMultiplier(4)->Range(4 << 10, 16 << 20)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

// The aircraft file's part of a save (five entries, one update), into a file of range(0) bytes.
void BM_SaveAircraftFile(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    AircraftFolder folder(LargeAircraftFile(size));
    const core::WritePlan saves[] = {bench::AircraftFileSave(0), bench::AircraftFileSave(1)};
    int round = 1;  // round 0 would save what the sample holds
    for (auto _ : state)
        core::WriteEntries(saves[round++ % 2]);
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_SaveAircraftFile)->Apply(AircraftFileSizes)->Complexity(benchmark::oN);

// The floor of the same save (Saves.h).
void BM_SaveAircraftFile_Floor(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    AircraftFolder folder(LargeAircraftFile(size));
    const std::vector<bench::FloorEntry> saves[] = {bench::FloorAircraftFileSave(0), bench::FloorAircraftFileSave(1)};
    int round = 1;  // round 0 would save what the sample holds
    for (auto _ : state)
        if (!bench::FloorSave("Aircraft.cfg", saves[round++ % 2]))
            state.SkipWithError("the floor's save failed");
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_SaveAircraftFile_Floor)->Apply(AircraftFileSizes)->Complexity(benchmark::oN);

// Both saves in turn, each into a file of its own, in every iteration: a machine whose disk is busy with
// other work at times weighs on both sides of a pair alike. Counters: the medians of each side, and the
// median of the pairs' ratios.
void BM_SaveAircraftFile_AgainstFloor(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    const bench::AircraftFiles programFolder(LargeAircraftFile(size));
    const bench::AircraftFiles floorFolder(LargeAircraftFile(size));
    const std::string floorFile = (floorFolder.Path() / "Aircraft.cfg").string();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(programFolder.Path());
    const core::WritePlan saves[] = {bench::AircraftFileSave(0), bench::AircraftFileSave(1)};
    const std::vector<bench::FloorEntry> floorSaves[] = {bench::FloorAircraftFileSave(0),
                                                         bench::FloorAircraftFileSave(1)};
    std::vector<double> program;
    std::vector<double> floor;
    const auto timed = [](std::vector<double>& into, const auto& save) {
        const auto start = std::chrono::steady_clock::now();
        save();
        into.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    int round = 1;  // round 0 would save what the sample holds
    for (auto _ : state) {
        const int odd = round++ % 2;
        const auto programSave = [&] { core::WriteEntries(saves[odd]); };
        const auto floorSave = [&] {
            if (!bench::FloorSave(floorFile, floorSaves[odd]))
                state.SkipWithError("the floor's save failed");
        };
        if (odd) {
            timed(program, programSave);
            timed(floor, floorSave);
        } else {
            timed(floor, floorSave);
            timed(program, programSave);
        }
    }
    std::filesystem::current_path(previous);
    state.counters["program_ms"] = bench::Median(program);
    state.counters["floor_ms"] = bench::Median(floor);
    state.counters["ratio"] = bench::MedianRatio(program, floor);
}
BENCHMARK(BM_SaveAircraftFile_AgainstFloor)->Apply(AircraftFileSizes)->MinTime(2);

// The same save's edit in memory only (the splices it makes): the text layer's share of the cost above.
void BM_EditInMemory(benchmark::State& state)
{
    const std::string text = LargeAircraftFile(static_cast<std::size_t>(state.range(0)));
    const core::WritePlan save = bench::AircraftFileSave(1);
    std::vector<profile::IniEntry> entries;
    for (const core::EntryWrite& entry : save)
        entries.push_back({entry.section, entry.key, entry.value});
    for (auto _ : state)
        benchmark::DoNotOptimize(profile::SetValues(text, entries));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EditInMemory)->Apply(AircraftFileSizes)->Complexity(benchmark::oN);

}  // namespace
