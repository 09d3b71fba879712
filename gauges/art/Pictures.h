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

// Draws every picture and writes its BMP file, creating the module folders. Throws
// std::filesystem::filesystem_error or std::runtime_error when a folder or file cannot be written.
void WriteGaugePictures(const std::filesystem::path& outDir);

}  // namespace gauge_art
