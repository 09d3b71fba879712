#pragma once

// The program's pictures as pixels: unpacked from the resources (art/PackedPicture.h) and fitted to the
// screen's scale. Plain C++, so that the pixels can be compared with the Qt program's pictures anywhere.

#include <cstdint>
#include <span>
#include <vector>

namespace win32 {

// Premultiplied pixels, 0xAARRGGBB, top row first: what a 32-bit top-down DIB section holds.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

// The pixels of a packed picture. Throws std::runtime_error when the data is damaged or not such a bitmap.
Pixels UnpackPicture(std::span<const std::uint8_t> packed);

// Makes every pure black pixel fully transparent, so that what lies beneath shows through it.
void MakeBlackSeeThrough(Pixels& pixels);

// The picture at another size, each new pixel the area-weighted mean of the pixels it covers.
Pixels Resampled(const Pixels& pixels, int width, int height);

}  // namespace win32
