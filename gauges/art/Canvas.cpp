/*
 * Stores one palette index per pixel and builds the palette while drawing: the constructor and Set
 * both pass colours through IndexOf, which finds or appends them.
 */
#include "gauges/art/Canvas.h"

#include <stdexcept>

namespace gauge_art {

namespace {
constexpr std::size_t kPaletteSize = 256;
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width),
      height_(height),
      palette_{kBlack},
      lastColour_(kBlack)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("canvas sides must be positive");
    // A black fill reuses entry 0; another colour becomes entry 1.
    pixels_.assign(static_cast<std::size_t>(width) * height, IndexOf(fill));
}

void Canvas::Set(int x, int y, Rgb colour)
{
    if (Contains(x, y))
        pixels_[static_cast<std::size_t>(y) * width_ + x] = IndexOf(colour);
}

std::uint8_t Canvas::IndexOf(Rgb colour)
{
    if (colour == lastColour_)
        return lastIndex_;
    std::size_t i = 0;
    while (i < palette_.size() && !(palette_[i] == colour))
        ++i;
    if (i == palette_.size()) {
        // Checked before appending, so the highest index is 255 and fits a byte.
        if (i == kPaletteSize)
            throw std::length_error("more than 256 colours in one picture");
        palette_.push_back(colour);
    }
    lastColour_ = colour;
    lastIndex_ = static_cast<std::uint8_t>(i);
    return lastIndex_;
}

}  // namespace gauge_art
