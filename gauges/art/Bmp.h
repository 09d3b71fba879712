#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "gauges/art/Canvas.h"

namespace gauge_art {

// The canvas as a Windows BMP file: BITMAPFILEHEADER, BITMAPINFOHEADER with 8 bits per pixel and
// 256 palette entries (unused ones zero), no compression, rows bottom-up padded to 4 bytes.
std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas);

// Writes encodeBmp(canvas) to path, replacing the file. Throws std::runtime_error naming the path
// when the file cannot be opened or fully written.
void WriteBmp(const std::filesystem::path& path, const Canvas& canvas);

}  // namespace gauge_art
