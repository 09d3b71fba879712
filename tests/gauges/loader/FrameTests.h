// The tests every gauge module's frame passes: its file (exports, imports, entry point, placement),
// Linkage, ImportTable, GaugeHeader, the background, the seven gauge routines' host calls, its
// resource list, bitmap formats and version block. A test program links gauge_frame_tests and
// states its module's facts by defining TheModuleFacts().
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gauges/host/PeImage.h"

namespace gauge_test {

struct BitmapFacts {
    uint32_t id;
    int32_t width, height;
};

struct BackgroundFacts {
    int32_t bitmap;
    uint32_t drawFlags;
    size_t followers;                                     // elements in its NextList
    std::vector<std::pair<uint32_t, uint32_t>> failures;  // (failure, action), end entry left out; none: no list
};

struct ModuleFacts {
    std::string fileName;              // the DLL name in the export table
    std::vector<std::string> imports;  // "dll!function", in import order; none: no import directory
    std::span<const gauge_host::ImportBinding> bindings;
    bool sharedStartStop;  // Startup and Shutdown are one routine
    std::string gaugeName;
    uint32_t sizeMm;
    BackgroundFacts background;
    std::vector<BitmapFacts> bitmaps;                   // in id order
    uint32_t versionMs, versionLs;                      // the version block's fixed file and product version
    std::map<std::string, std::string> versionStrings;  // its one string table, 040904B0
};

// Defined by each test program that links gauge_frame_tests.
const ModuleFacts& TheModuleFacts();

}  // namespace gauge_test
