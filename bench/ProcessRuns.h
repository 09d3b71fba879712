#pragma once

// Running a program in a process of its own, as a user starts it, and taking its wall time and peak memory.
// Shared by the fresh-process measurements (WritePairs.cpp, StartUpPairs.cpp).

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// What one run of a program took.
struct ProcessRun {
    double wallMs;       // from just before the process was started to its end
    double peakMiB;      // its largest resident memory; the starting process's counts until the program is
                         // loaded, so keep that one small
    std::string output;  // what it wrote to standard output
};

// The environment variable in which every process started by RunProcess finds the monotonic clock's
// reading, in nanoseconds, taken just before it was started: it times its own steps from there.
inline constexpr const char* kStartVariable = "BALLASTRA_BENCH_START_NS";

using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs `command` (the program's path first) in `folder` with `environment` added to this process's, and
// waits for it. Throws std::runtime_error, with what it wrote to standard error, when it cannot be started
// or does not end with exit code 0.
ProcessRun RunProcess(const std::vector<std::string>& command, const std::filesystem::path& folder,
                      const Environment& environment = {});

}  // namespace bench
