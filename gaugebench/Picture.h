// A drawn picture in memory, and its PNG file. Plain C++ and libpng: the command line draws and
// writes pictures without a GUI library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gaugebench {

// Pixels as 0xAARRGGBB (the layout of QImage::Format_ARGB32), row 0 at the top.
struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    Picture() = default;
    Picture(int32_t width, int32_t height, uint32_t fill);

    uint32_t Pixel(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void SetPixel(int32_t x, int32_t y, uint32_t argb) { pixels[static_cast<size_t>(y) * width + x] = argb; }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool operator==(const Picture&) const = default;
};

constexpr uint32_t Argb(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
{
    return uint32_t{alpha} << 24 | uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
}
inline constexpr uint32_t kOpaqueBlack = Argb(0, 0, 0);
inline constexpr uint32_t kClear = 0;  // a pixel that lets what is below show

// The picture enlarged `scale` times, each pixel a square of scale x scale.
Picture Enlarged(const Picture& picture, int scale);

// Writes the picture, enlarged `scale` times, into the PNG file at `path`: 8-bit RGB, or RGBA when
// a pixel is not opaque. Rows are enlarged as they are written, so a large scale costs no memory.
// Returns false, with the reason in `why`, when the file cannot be written; a file begun is removed.
bool WritePng(const Picture& picture, int scale, const std::string& path, std::string& why);

}  // namespace gaugebench
