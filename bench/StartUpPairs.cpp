// Start-up as a user waits for it: a whole process from exec to the main window's first frame and its end,
// Ballastra (the kit's own build) against a minimal Qt window (MinimalWindow.cpp) built the same way, run
// in pairs, in turn first. Both run with QT_QPA_PLATFORM=offscreen and with the probe FirstFrameProbe.cpp
// loaded (LD_PRELOAD), which closes Ballastra's start screen at its first frame and ends each program right
// after its main window's first frame. Ballastra runs in a scratch copy of the sample aircraft folder.
// Prints the medians of wall time and peak memory and the median of the pairs' ratios, then the steps of
// each program's start-up: the median time from exec to each step, and the median time since the step
// before (the step before it in the list; the last line, the process's end).
//
//   ballastra_startup_pairs [runs]     (default 31)

#include "bench/BenchFiles.h"
#include "bench/FirstFrameProbe.h"
#include "bench/Medians.h"
#include "bench/ProcessRuns.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One program's runs: wall time, peak memory, and each step's time from exec.
struct Runs {
    std::vector<double> wallMs;
    std::vector<double> peakMiB;
    std::vector<std::map<std::string, double>> steps;
};

std::map<std::string, double> ReadSteps(const fs::path& path)
{
    std::map<std::string, double> steps;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        double ms = 0;
        std::string step;
        fields >> ms;
        std::getline(fields >> std::ws, step);
        steps[step] = ms;
    }
    fs::remove(path);
    return steps;
}

void Run(Runs& runs, const std::string& program, const fs::path& folder, bool counted)
{
    const fs::path marks = fs::temp_directory_path() / ("ballastra-startup-" + std::to_string(::getpid()) + ".marks");
    const bench::ProcessRun run = bench::RunProcess({program}, folder,
                                                    {{"QT_QPA_PLATFORM", "offscreen"},
                                                     {"LD_PRELOAD", BALLASTRA_FIRST_FRAME_PROBE},
                                                     {bench::kMarksVariable, marks.string()}});
    std::map<std::string, double> steps = ReadSteps(marks);
    if (steps.empty())
        throw std::runtime_error(program + " ended without its first frame");
    steps["process ended"] = run.wallMs;
    if (!counted)
        return;
    runs.wallMs.push_back(run.wallMs);
    runs.peakMiB.push_back(run.peakMiB);
    runs.steps.push_back(std::move(steps));
}

void PrintSteps(const char* program, const Runs& runs)
{
    std::map<std::string, std::vector<double>> times;
    for (const auto& steps : runs.steps)
        for (const auto& [step, ms] : steps)
            times[step].push_back(ms);
    std::vector<std::pair<double, std::string>> order;
    for (const auto& [step, ms] : times)
        order.emplace_back(bench::Median(ms), step);
    std::sort(order.begin(), order.end());
    std::printf("\n%s, step by step (medians, ms)\n%10s %10s  %s\n", program, "from exec", "took", "step");
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::vector<double> took;
        for (const auto& steps : runs.steps) {
            const auto now = steps.find(order[i].second);
            const auto before = i ? steps.find(order[i - 1].second) : steps.end();
            if (now != steps.end())
                took.push_back(now->second - (before != steps.end() ? before->second : 0.0));
        }
        std::printf("%10.2f %10.2f  %s\n", order[i].first, bench::Median(took), order[i].second.c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
try {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const bench::AircraftFiles folder(bench::SampleAircraftFile());
    Runs ballastra;
    Runs minimal;
    // The first pair fills the system's caches and is not counted.
    for (int round = 0; round <= runs; ++round) {
        if (round % 2) {
            Run(ballastra, BALLASTRA_PROGRAM, folder.Path(), round > 0);
            Run(minimal, BALLASTRA_MINIMAL_WINDOW, folder.Path(), round > 0);
        } else {
            Run(minimal, BALLASTRA_MINIMAL_WINDOW, folder.Path(), round > 0);
            Run(ballastra, BALLASTRA_PROGRAM, folder.Path(), round > 0);
        }
    }
    std::printf("%d pairs, exec to the main window's first frame and the end of the process (medians)\n", runs);
    std::printf("%-16s %12s %12s\n", "", "wall, ms", "peak, MiB");
    std::printf("%-16s %12.1f %12.1f\n", "Ballastra", bench::Median(ballastra.wallMs),
                bench::Median(ballastra.peakMiB));
    std::printf("%-16s %12.1f %12.1f\n", "minimal window", bench::Median(minimal.wallMs),
                bench::Median(minimal.peakMiB));
    std::printf("%-16s %11.2fx %11.2fx\n", "ratio (pairs)", bench::MedianRatio(ballastra.wallMs, minimal.wallMs),
                bench::MedianRatio(ballastra.peakMiB, minimal.peakMiB));
    PrintSteps("Ballastra", ballastra);
    PrintSteps("minimal window", minimal);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
