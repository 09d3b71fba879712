// The file work of ReadConfiguration and WriteConfiguration, on the sample aircraft folder and on
// a generated aircraft file of about 1 MB whose entries sit near its end; and how the cost of one
// write grows with the file's size. Every write goes to disk (flushes included), in a scratch
// folder under the system's temporary folder.

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniText.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A file of the sample aircraft folder.
std::string SampleFile(const char* name)
{
    const fs::path sample = fs::path(BALLASTRA_EXAMPLE_DIR) / name;
    if (!fs::is_regular_file(sample))
        throw std::runtime_error("missing " + sample.string());
    return ReadAll(sample);
}

std::string SampleAircraftFile()
{
    return SampleFile("Aircraft.cfg");
}

// Filler sections of typical lines up to `size` bytes, then the sample with the program's entries.
std::string LargeAircraftFile(std::size_t size)
{
    const std::string sample = SampleAircraftFile();
    std::string bytes;
    for (int section = 0; bytes.size() + sample.size() < size; ++section) {
        bytes += "[contact_points." + std::to_string(section) + "]     // gear and scrape points\r\n";
        for (int point = 0; point < 12; ++point)
            bytes += "point." + std::to_string(point) + " = 1, -27.50, 0.00, -8.20, 1600, 0, 1.20, 55.0\r\n";
        bytes += "\r\n";
    }
    return bytes + sample;
}

// A scratch folder made the current directory while a benchmark runs, as the aircraft folder is
// for the program.
class AircraftFolder {
public:
    explicit AircraftFolder(const std::string& aircraftFile)
    {
        std::string pattern = (fs::temp_directory_path() / "ballastra-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        previous_ = fs::current_path();
        WriteAll(path_ / "Aircraft.cfg", aircraftFile);
        WriteAll(path_ / "Ballastra.cfg", SampleFile("Ballastra.cfg"));
        fs::current_path(path_);
    }
    ~AircraftFolder()
    {
        fs::current_path(previous_);
        fs::remove_all(path_);
    }

private:
    fs::path path_;
    fs::path previous_;
};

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
