#pragma once

// The program's pictures from its resources, at the scale of the screen they are shown on.

#include <windows.h>

#include "ballastra/core/design/Design.h"
#include "ballastra/win32/pictures/Pixels.h"

namespace win32 {

// The picture for `dpi`: drawn at the nearest scale the program carries at or above it (art/PackedPicture.h),
// made smaller when the dpi lies between two such scales, larger only above the largest. With `blackSeeThrough` its
// pure black is made see-through first, so that a smaller picture's see-through edges blend. Unpacked once per scale,
// fitted once per size. Throws std::runtime_error when the resource is missing or damaged.
const Pixels& PictureAt(core::design::Picture picture, int dpi, bool blackSeeThrough = false);

// Pixels as a 32-bit top-down DIB section, for AlphaBlend.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(const Pixels& pixels);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    ~Bitmap();

    // Blends the bitmap onto `dc` with its top left corner at (x, y).
    void Draw(HDC dc, int x, int y) const;

private:
    HBITMAP bitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace win32
