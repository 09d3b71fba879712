// `gaugebench render MODULE --png FILE` as a user runs it, a whole process, against its floor
// (GaugebenchRenderFloor.cpp: the host opening the module and writing the PNG), for each module of
// the kit: run in pairs, in turn first, each process in a scratch folder. Prints per module the
// medians of wall time and peak memory and the median of the pairs' ratios.
//
//   gaugebench_render_pairs [runs]     (default 31)

#include "bench/Medians.h"
#include "bench/ProcessRuns.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kModules[] = {"tempdial.dll", "levbank.gau", "flipbar.gau", "hydpress.gau"};

struct Runs {
    std::vector<double> wallMs;
    std::vector<double> peakMiB;

    void Add(const bench::ProcessRun& run)
    {
        wallMs.push_back(run.wallMs);
        peakMiB.push_back(run.peakMiB);
    }
};

}  // namespace

int main(int argc, char** argv)
try {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const fs::path folder = fs::temp_directory_path() / ("gaugebench-render-pairs-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::printf("gaugebench render against its floor, %d pairs per module, whole processes\n", runs);
    std::printf("%-13s | %-28s | %-17s\n", "", "wall time, ms", "peak memory, MiB");
    std::printf("%-13s | %8s %8s %10s | %8s %8s\n", "module", "render", "floor", "ratio", "render", "floor");
    for (const char* name : kModules) {
        const std::string module = std::string(GAUGEBENCH_KIT) + "/Gauges/" + name;
        const std::vector<std::string> render = {GAUGEBENCH_KIT "/gaugebench", "render", module, "--png", "render.png"};
        const std::vector<std::string> floor = {GAUGEBENCH_RENDER_FLOOR, module, "floor.png"};
        Runs program;
        Runs base;
        // Round 0 warms the file system's caches and is not counted.
        for (int round = 0; round <= runs; ++round) {
            const bool render_first = round % 2;
            const bench::ProcessRun first = bench::RunProcess(render_first ? render : floor, folder);
            const bench::ProcessRun second = bench::RunProcess(render_first ? floor : render, folder);
            if (round == 0)
                continue;
            program.Add(render_first ? first : second);
            base.Add(render_first ? second : first);
        }
        std::printf("%-13s | %8.2f %8.2f %9.2fx | %8.1f %8.1f\n", name, bench::Median(program.wallMs),
                    bench::Median(base.wallMs), bench::MedianRatio(program.wallMs, base.wallMs),
                    bench::Median(program.peakMiB), bench::Median(base.peakMiB));
        std::fflush(stdout);
    }
    fs::remove_all(folder);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
