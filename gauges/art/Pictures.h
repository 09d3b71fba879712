#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "gauges/art/Canvas.h"

namespace gauge_art {

// One bitmap resource of a gauge module.
struct Picture {
    std::string_view module;  // tempdial, levbank, flipbar or hydpress
    int resourceId;
    Canvas (*draw)();
};

// Every bitmap of the four modules, in module order.
std::span<const Picture> GaugePictures();

// Where a picture's file goes under outDir: <outDir>/<module>/<resourceId>.bmp.
std::filesystem::path PicturePath(const std::filesystem::path& outDir, const Picture& picture);

// The resource script that names a module's bitmaps for its build: <outDir>/<module>/bitmaps.rc, a line
// `<resourceId> BITMAP "<the picture's file>"` for each.
std::filesystem::path ResourceScriptPath(const std::filesystem::path& outDir, std::string_view module);

// Draws every picture and writes its BMP file, then each module's resource script, creating the module
// folders. Throws std::filesystem::filesystem_error or std::runtime_error when a folder or file cannot be
// written.
void WriteGaugePictures(const std::filesystem::path& outDir);

}  // namespace gauge_art
