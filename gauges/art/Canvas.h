#pragma once

#include <cstdint>
#include <vector>

namespace gauge_art {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// An 8-bit indexed picture. Colours are kept exactly: every distinct Rgb drawn takes its own palette
// entry, in order of first use, and entry 0 is always pure black (the host's transparent colour).
class Canvas {
public:
    // Throws std::invalid_argument unless both sides are positive.
    Canvas(int width, int height, Rgb fill);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Pixels outside the canvas are silently clipped, so shapes may overhang the edges.
    // Throws std::length_error when a 257th distinct colour is drawn.
    void Set(int x, int y, Rgb colour);
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Both require contains(x, y).
    std::uint8_t IndexAt(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Rgb At(int x, int y) const { return palette_[IndexAt(x, y)]; }

    // The colours in use, at most 256.
    const std::vector<Rgb>& Palette() const { return palette_; }

private:
    std::uint8_t IndexOf(Rgb colour);

    int width_;
    int height_;
    std::vector<Rgb> palette_;
    std::vector<std::uint8_t> pixels_;
    // Shapes are drawn in one colour at a time; remembering the last one saves the palette search.
    Rgb lastColour_;
    std::uint8_t lastIndex_ = 0;
};

}  // namespace gauge_art
