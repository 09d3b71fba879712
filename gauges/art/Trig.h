#pragma once

#include <cstdint>

// Integer trigonometry (CORDIC), so that every machine draws the same pixels.
namespace gauge_art {

// A direction as a binary angle: a full turn is 2^32, so sums and differences wrap as angles do.
// Angles grow counter-clockwise from +x as seen on screen (y grows downward on the canvas).
using Angle = std::uint32_t;

inline constexpr Angle kQuarterTurn = Angle{1} << 30;
inline constexpr Angle kHalfTurn = Angle{1} << 31;

struct Offset {
    int x = 0, y = 0;
};

// The direction of the canvas offset (dx, dy); (0, 0) gives 0.
Angle AngleOf(int dx, int dy);

// The canvas offset of length `length` in direction a, each coordinate rounded to the nearest pixel.
// Requires 0 <= length < 2^20.
Offset Polar(Angle a, int length);

// The direction num/den of the way from `from` to `to`, turning through the smaller angle between them.
// Requires 0 < den and 0 <= num <= den.
Angle Between(Angle from, Angle to, int num, int den);

}  // namespace gauge_art
