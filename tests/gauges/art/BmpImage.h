#pragma once

// A reader for the BMP files gauge_art writes, written apart from its encoder: it checks every
// header field the resource compiler and the host rely on and records what it finds.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gauges/art/Canvas.h"

namespace gauge_art::test {

struct BmpImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;           // all 256 entries
    std::vector<std::uint8_t> indices;  // top row first

    Rgb At(int x, int y) const { return palette[indices[static_cast<std::size_t>(y) * width + x]]; }
};

// Reads the file at path. Returns an empty string and fills image when the file is a well-formed
// 8-bit, 256-colour, uncompressed, bottom-up BMP with consistent sizes and zero padding; otherwise
// returns a description of the first fault.
std::string ReadBmp(const std::filesystem::path& path, BmpImage& image);

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path);

}  // namespace gauge_art::test
