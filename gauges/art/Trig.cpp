#include "gauges/art/Trig.h"

#include <array>

namespace gauge_art {

namespace {

// atan(2^-i) as binary angles.
constexpr std::array<std::int64_t, 31> kAtan = {
    536870912, 316933406, 167458907, 85004756, 42667331, 21354465, 10679838, 5340245, 2670163, 1335087, 667544,
    333772,    166886,    83443,     41722,    20861,    10430,    5215,     2608,    1304,    652,     326,
    163,       81,        41,        20,       10,       5,        3,        1,       1};

// The product of cos(atan(2^-i)) over the iterations, in units of 2^-30.
constexpr std::int64_t kGain = 652032874;
constexpr int kFractionBits = 30;

}  // namespace

Angle AngleOf(int dx, int dy)
{
    // Work with y pointing up, as the angles do.
    std::int64_t x = std::int64_t{dx} << kFractionBits;
    std::int64_t y = -(std::int64_t{dy} << kFractionBits);
    std::int64_t z = 0;
    if (x < 0) {
        x = -x;
        y = -y;
        z = kHalfTurn;
    }
    for (std::size_t i = 0; i < kAtan.size(); ++i) {
        const std::int64_t xs = x >> i, ys = y >> i;
        if (y > 0) {
            x += ys;
            y -= xs;
            z += kAtan[i];
        } else {
            x -= ys;
            y += xs;
            z -= kAtan[i];
        }
    }
    return static_cast<Angle>(z);
}

Offset Polar(Angle a, int length)
{
    // Rotate into the right half plane first; the iterations reach only about +-99 degrees.
    std::int64_t sign = 1;
    auto z = static_cast<std::int64_t>(static_cast<std::int32_t>(a));
    if (z > std::int64_t{kQuarterTurn} || z < -std::int64_t{kQuarterTurn}) {
        sign = -1;
        z = static_cast<std::int32_t>(a - kHalfTurn);
    }
    std::int64_t x = kGain * length, y = 0;
    for (std::size_t i = 0; i < kAtan.size(); ++i) {
        const std::int64_t xs = x >> i, ys = y >> i;
        if (z >= 0) {
            x -= ys;
            y += xs;
            z -= kAtan[i];
        } else {
            x += ys;
            y -= xs;
            z += kAtan[i];
        }
    }
    const std::int64_t half = std::int64_t{1} << (kFractionBits - 1);
    const auto round = [&](std::int64_t v) { return static_cast<int>((v + half) >> kFractionBits); };
    // Back to canvas y, which points down.
    return {round(sign * x), round(-sign * y)};
}

Angle Between(Angle from, Angle to, int num, int den)
{
    const auto turn = static_cast<std::int64_t>(static_cast<std::int32_t>(to - from));
    return from + static_cast<Angle>(turn * num / den);
}

}  // namespace gauge_art
