// The aircraft file's save (Saves.h) in a fresh process per save, the program's way against the floor's,
// at sizes from 4 KB to 16 MB: each pair runs ballastra_write_once both ways, in turn first, each in a
// scratch folder of its own under the system's temporary folder. Prints per size the medians of the save
// itself (timed inside the process), of the whole process and of its peak memory, and the median of the
// pairs' ratios. At the end the two folders' files must be the same bytes.
//
//   ballastra_write_pairs [runs per size]     (default 21)

#include "bench/BenchFiles.h"
#include "bench/Medians.h"
#include "bench/ProcessRuns.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Side {
    std::vector<double> saveMs;
    std::vector<double> processMs;
    std::vector<double> peakMiB;

    void Add(const bench::ProcessRun& run)
    {
        saveMs.push_back(std::strtod(run.output.c_str(), nullptr) / 1e6);
        processMs.push_back(run.wallMs);
        peakMiB.push_back(run.peakMiB);
    }
};

}  // namespace

int main(int argc, char** argv)
try {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::printf("%-7s | %-30s | %-30s | %-17s\n", "", "save, ms (in the process)", "whole process, ms",
                "peak memory, MiB");
    std::printf("%-7s | %8s %8s %12s | %8s %8s %12s | %8s %8s\n", "size", "program", "floor", "ratio", "program",
                "floor", "ratio", "program", "floor");
    for (std::size_t size = 4 << 10; size <= 16 << 20; size *= 4) {
        // The text is not kept: a started process counts the memory of the one that started it in its own
        // peak until its program is loaded.
        const auto programFolder = std::make_unique<bench::AircraftFiles>(bench::LargeAircraftFile(size));
        const auto floorFolder = std::make_unique<bench::AircraftFiles>(bench::LargeAircraftFile(size));
        ::malloc_trim(0);
        Side program;
        Side floor;
        // Round 0 would save what the sample holds; round 1 warms the file system's caches and is not counted.
        for (int round = 1; round <= runs + 1; ++round) {
            const std::string number = std::to_string(round);
            const auto run = [&](const char* way, const bench::AircraftFiles& folder) {
                return bench::RunProcess({BALLASTRA_WRITE_ONCE, way, number}, folder.Path());
            };
            const bool programFirst = round % 2;
            const bench::ProcessRun first = programFirst ? run("program", *programFolder) : run("floor", *floorFolder);
            const bench::ProcessRun second = programFirst ? run("floor", *floorFolder) : run("program", *programFolder);
            if (round == 1)
                continue;
            program.Add(programFirst ? first : second);
            floor.Add(programFirst ? second : first);
        }
        if (FileBytes(programFolder->Path() / "Aircraft.cfg") != FileBytes(floorFolder->Path() / "Aircraft.cfg")) {
            std::fprintf(stderr, "the program and the floor wrote different files at %zu bytes\n", size);
            return 1;
        }
        const std::string label =
            size < (1 << 20) ? std::to_string(size >> 10) + " KB" : std::to_string(size >> 20) + " MB";
        std::printf("%-7s | %8.3f %8.3f %11.2fx | %8.2f %8.2f %11.2fx | %8.1f %8.1f\n", label.c_str(),
                    bench::Median(program.saveMs), bench::Median(floor.saveMs),
                    bench::MedianRatio(program.saveMs, floor.saveMs), bench::Median(program.processMs),
                    bench::Median(floor.processMs), bench::MedianRatio(program.processMs, floor.processMs),
                    bench::Median(program.peakMiB), bench::Median(floor.peakMiB));
        std::fflush(stdout);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
