// The file work of ReadConfiguration and WriteConfiguration, on the sample aircraft folder and on
// a generated aircraft file of about 1 MB whose entries sit near its end; and how the cost of one
// write grows with the file's size. Every write goes to disk (flushes included), in a scratch
// folder under the system's temporary folder.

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

// Used when the sample folder has no Aircraft.cfg: the same sections in about 60 lines.
const char* const kGeneratedAircraftFile =
    "[fltsim.0]\r\ntitle=Karvell\r\nsim=Karvell\r\nmodel=\r\npanel=\r\nsound=\r\ntexture=\r\n"
    "atc_id=G-KRVL\r\natc_airline=\r\nui_manufacturer=Vorel\r\nui_type=Karvell\r\n\r\n"
    "[General]\r\natc_type=VOREL\r\natc_model=KV1\r\neditable=1\r\nperformance=\r\n\r\n"
    "[WEIGHT_AND_BALANCE]\r\nmax_gross_weight=73000\r\nempty_weight=43308\r\nFuel_Capacity=18250\r\n"
    "reference_datum_position=0, 0, 0\r\nempty_weight_CG_position=0, 0, 0\r\n"
    "empty_weight_pitch_MOI=620000\r\nempty_weight_roll_MOI=510000\r\nempty_weight_yaw_MOI=1040000\r\n"
    "empty_weight_coupled_MOI=0\r\nmax_number_of_stations=1\r\n"
    "station_load.0=7310,0.000000,0.000000,0.000000\r\n\r\n"
    "[GeneralEngineData]\r\nengine_type=5\r\nEngine.0=-3.0, -23.0, 0.0\r\nEngine.1=-3.0, -11.0, 0.0\r\n"
    "Engine.2=-3.0, 11.0, 0.0\r\nEngine.3=-3.0, 23.0, 0.0\r\nfuel_flow_scalar=1.0\r\n\r\n"
    "[FUEL]\r\nLEFTMAIN=0.000000,-16.666667,0.000000,760,0.000000\r\n"
    "LEFTAUX=0.000000,-29.166667,0.000000,760,0.000000\r\n"
    "RIGHTMAIN=0.000000,16.666667,0.000000,760,0.000000\r\n"
    "RIGHTAUX=0.000000,29.166667,0.000000,760,0.000000\r\n"
    "fuel_type=1\r\nnumber_of_tank_selectors=2\r\nelectric_pump=1\r\n\r\n"
    "[airplane_geometry]\r\nwing_area=1400.0\r\nwing_span=118.0\r\nwing_root_chord=15.0\r\n"
    "wing_dihedral=5.0\r\nwing_incidence=2.0\r\nwing_twist=-2.0\r\noswald_efficiency_factor=0.8\r\n"
    "wing_winglets_flag=0\r\nwing_sweep=0.0\r\nwing_pos_apex_lon=6.0\r\nwing_pos_apex_vert=0.0\r\n";

const char* const kGeneratedOwnFile = "[tool_settings]\r\nstart_screen_delay=3000\r\n\r\n"
                                      "[settings]\r\npassengers=43\r\nFuel_Weight=18250\r\nmax_passengers=86\r\n";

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

// A file of the sample aircraft folder, or `fallback` when the folder lacks it.
std::string SampleFile(const char* name, const char* fallback)
{
    const fs::path sample = fs::path(BALLASTRA_EXAMPLE_DIR) / name;
    return fs::is_regular_file(sample) ? ReadAll(sample) : fallback;
}

std::string SampleAircraftFile()
{
    return SampleFile("Aircraft.cfg", kGeneratedAircraftFile);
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
        WriteAll(path_ / "Ballastra.cfg", SampleFile("Ballastra.cfg", kGeneratedOwnFile));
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
    const profile::IniFile aircraft(".\\Aircraft.cfg");
    const profile::IniFile own(".\\Ballastra.cfg");
    for (auto _ : state) {
        benchmark::DoNotOptimize(own.ReadInteger("tool_settings", "start_screen_delay", 3000));
        benchmark::DoNotOptimize(own.ReadInteger("settings", "passengers", 0));
        benchmark::DoNotOptimize(own.ReadInteger("settings", "Fuel_Weight", 18250));
        benchmark::DoNotOptimize(own.ReadInteger("settings", "max_passengers", 86));
        benchmark::DoNotOptimize(aircraft.ReadInteger("WEIGHT_AND_BALANCE", "Fuel_Capacity", 18250));
        benchmark::DoNotOptimize(aircraft.ReadInteger("WEIGHT_AND_BALANCE", "max_gross_weight", 73014));
        benchmark::DoNotOptimize(aircraft.ReadInteger("WEIGHT_AND_BALANCE", "empty_weight", 43308));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * aircraftFile.size() * 3));
}

// A tank entry as WriteConfiguration writes it: fixed head, tank quantity, fixed tail.
std::string TankEntry(const char* head, std::int32_t quantity)
{
    return head + std::to_string(quantity) + ",0.000000";
}

// The load alternates between two values so that every write really changes the files.
void WriteConfigurationFiles(benchmark::State& state, const std::string& aircraftFile)
{
    AircraftFolder folder(aircraftFile);
    profile::IniFile aircraft(".\\Aircraft.cfg");
    profile::IniFile own(".\\Ballastra.cfg");
    int round = 0;
    for (auto _ : state) {
        const std::int32_t passengers = 43 + round % 2;
        const std::int32_t fuel = 18250 - 24 * (round % 2);
        const std::int32_t quantity = fuel / 6 / 4;
        ++round;
        own.WriteInteger("settings", "passengers", passengers);
        own.WriteInteger("settings", "Fuel_Weight", fuel);
        aircraft.WriteString("WEIGHT_AND_BALANCE", "station_load.0",
                             std::to_string(passengers * 170) + ",0.000000,0.000000,0.000000");
        aircraft.WriteString("FUEL", "LEFTMAIN", TankEntry("0.000000,-16.666667,0.000000,", quantity));
        aircraft.WriteString("FUEL", "LEFTAUX", TankEntry("0.000000,-29.166667,0.000000,", quantity));
        aircraft.WriteString("FUEL", "RIGHTMAIN", TankEntry("0.000000,16.666667,0.000000,", quantity));
        aircraft.WriteString("FUEL", "RIGHTAUX", TankEntry("0.000000,29.166667,0.000000,", quantity));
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

// One tank entry near the end of a file of range(0) bytes, written to disk.
void BM_WriteTank_BySize(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    AircraftFolder folder(LargeAircraftFile(size));
    profile::IniFile aircraft(".\\Aircraft.cfg");
    int round = 0;
    for (auto _ : state)
        aircraft.WriteString("FUEL", "LEFTMAIN", TankEntry("0.000000,-16.666667,0.000000,", 760 + round++ % 2));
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
    const std::string entry = TankEntry("0.000000,-16.666667,0.000000,", 761);
    for (auto _ : state)
        benchmark::DoNotOptimize(profile::SetValue(text, "FUEL", "LEFTMAIN", entry));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EditInMemory_BySize)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 4 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
