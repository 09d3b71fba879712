/*
 * Supplies the benchmarks with aircraft files and scratch folders. The sample is read from
 * BALLASTRA_EXAMPLE_DIR, optionally padded by LargeAircraftFile, and written by AircraftFiles into
 * a new folder. AircraftFolder builds on that and changes the current directory, which belongs to
 * the whole process, so two of them must end in the reverse order of their making.
 */
#include "bench/BenchFiles.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace bench {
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

}  // namespace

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

std::string LargeAircraftFile(std::size_t size)
{
    const std::string sample = SampleAircraftFile();
    std::string bytes;
    // A section is added while filler and sample together are below size, so the result can
    // overshoot by part of a section; a size no larger than the sample gives the sample alone.
    for (int section = 0; bytes.size() + sample.size() < size; ++section) {
        bytes += "[contact_points." + std::to_string(section) + "]     // gear and scrape points\r\n";
        for (int point = 0; point < 12; ++point)
            bytes += "point." + std::to_string(point) + " = 1, -27.50, 0.00, -8.20, 1600, 0, 1.20, 55.0\r\n";
        bytes += "\r\n";
    }
    return bytes + sample;
}

AircraftFiles::AircraftFiles(const std::string& aircraftFile)
{
    std::random_device random;
    for (int attempt = 0; path_.empty(); ++attempt) {
        const fs::path candidate = fs::temp_directory_path() / ("ballastra-bench-" + std::to_string(random()));
        // False means the folder already exists. Only a newly made one is taken, since the
        // destructor deletes it with its contents.
        if (fs::create_directory(candidate))
            path_ = candidate;
        else if (attempt == 100)
            throw std::runtime_error("no scratch folder");
    }
    WriteAll(path_ / "Aircraft.cfg", aircraftFile);
    WriteAll(path_ / "Ballastra.cfg", SampleFile("Ballastra.cfg"));
}

AircraftFiles::~AircraftFiles()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

AircraftFolder::AircraftFolder(const std::string& aircraftFile)
    : files_(aircraftFile),
      previous_(fs::current_path())
{
    fs::current_path(files_.Path());
}

AircraftFolder::~AircraftFolder()
{
    // Going back comes before files_ is destroyed, because Windows does not remove a process's
    // current directory.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

}  // namespace bench
