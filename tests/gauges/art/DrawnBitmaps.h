#pragma once

// The bitmaps as the build makes them: gauge_art run once per test process into a temporary folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/gauges/art/BmpImage.h"

namespace gauge_art::test {

struct ProgramRun {
    int exitStatus = -1;  // -1 when the program did not exit normally
    std::string errors;   // what it wrote to stderr
};

// Runs the gauge_art program with these arguments.
ProgramRun RunGaugeArt(const std::vector<std::string>& args);

// A fresh, empty folder under this process's temporary folder (removed when the process ends).
std::filesystem::path ScratchFolder(std::string_view name);

// The folder of the first run, made on first use. Throws std::runtime_error when that run fails.
const std::filesystem::path& DrawnFolder();

// One bitmap of that run, read back. Throws std::runtime_error when the file is missing or malformed.
const BmpImage& Drawn(std::string_view module, int resourceId);

}  // namespace gauge_art::test
