#include "gauges/art/Draw.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace gauge_art {

namespace {

// Calls inside(dx, dy) for every pixel of the square of radius r around (cx, cy) on the canvas and
// paints those it accepts; dx, dy are the offsets of the pixel from the centre.
template <typename Inside>
void FillAround(Canvas& canvas, int cx, int cy, int r, Rgb colour, Inside inside)
{
    for (int y = std::max(0, cy - r); y <= std::min(canvas.Height() - 1, cy + r); ++y)
        for (int x = std::max(0, cx - r); x <= std::min(canvas.Width() - 1, cx + r); ++x)
            if (inside(x - cx, y - cy))
                canvas.Set(x, y, colour);
}

// Whether an offset of squared length d2 is within radius r + 1/2: d2 <= r^2 + r + 1/4.
bool WithinRadius(std::int64_t d2, int r)
{
    return r >= 0 && d2 <= std::int64_t{r} * r + r;
}

}  // namespace

void FillRect(Canvas& canvas, int x, int y, int w, int h, Rgb colour)
{
    for (int row = std::max(0, y); row < std::min(canvas.Height(), y + h); ++row)
        for (int col = std::max(0, x); col < std::min(canvas.Width(), x + w); ++col)
            canvas.Set(col, row, colour);
}

void DrawBevel(Canvas& canvas, int x, int y, int w, int h, int thickness, Rgb light, Rgb dark)
{
    for (int i = 0; i < thickness; ++i) {
        // Each ring of the frame: light top row and left column, dark bottom row and right column.
        const int left = x + i, top = y + i, right = x + w - 1 - i, bottom = y + h - 1 - i;
        FillRect(canvas, left, top, right - left, 1, light);
        FillRect(canvas, left, top + 1, 1, bottom - top, light);
        FillRect(canvas, left + 1, bottom, right - left, 1, dark);
        FillRect(canvas, right, top, 1, bottom - top, dark);
    }
}

void FillPolygon(Canvas& canvas, std::span<const Point> corners, Rgb colour)
{
    if (corners.size() < 3)
        return;
    int minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Work in half pixels so that pixel centres, (2x + 1, 2y + 1), are whole numbers.
    for (int y = std::max(0, minY); y < std::min(canvas.Height(), maxY); ++y) {
        const std::int64_t py = 2 * std::int64_t{y} + 1;
        for (int x = 0; x < canvas.Width(); ++x) {
            const std::int64_t px = 2 * std::int64_t{x} + 1;
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const std::int64_t ax = 2 * std::int64_t{corners[i].x}, ay = 2 * std::int64_t{corners[i].y};
                const std::int64_t bx = 2 * std::int64_t{corners[j].x}, by = 2 * std::int64_t{corners[j].y};
                if ((ay > py) == (by > py))
                    continue;
                // The edge crosses the row; does it cross to the right of px?
                // px < ax + (py - ay) * (bx - ax) / (by - ay), multiplied out with the sign of by - ay.
                const std::int64_t lhs = (px - ax) * (by - ay), rhs = (py - ay) * (bx - ax);
                if (by > ay ? lhs < rhs : lhs > rhs)
                    inside = !inside;
            }
            if (inside)
                canvas.Set(x, y, colour);
        }
    }
}

void DrawLine(Canvas& canvas, Point a, Point b, int width, Rgb colour)
{
    const std::int64_t ux = b.x - a.x, uy = b.y - a.y;
    const std::int64_t length2 = ux * ux + uy * uy;
    const int reach = width + std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    FillAround(canvas, a.x, a.y, reach, colour, [&](int dx, int dy) {
        if (length2 == 0)
            return 4 * (std::int64_t{dx} * dx + std::int64_t{dy} * dy) <= std::int64_t{width} * width;
        const std::int64_t along = dx * ux + dy * uy;
        const std::int64_t across = dx * uy - dy * ux;
        // Distance from the stroke's axis is |across| / length; it may be up to width / 2.
        return along >= 0 && along <= length2 && 4 * across * across <= std::int64_t{width} * width * length2;
    });
}

void FillDisc(Canvas& canvas, int cx, int cy, int r, Rgb colour)
{
    FillRing(canvas, cx, cy, -1, r, colour);
}

void FillRing(Canvas& canvas, int cx, int cy, int rInner, int rOuter, Rgb colour)
{
    FillAround(canvas, cx, cy, rOuter, colour, [&](int dx, int dy) {
        const std::int64_t d2 = std::int64_t{dx} * dx + std::int64_t{dy} * dy;
        return WithinRadius(d2, rOuter) && !WithinRadius(d2, rInner);
    });
}

void FillRingSector(Canvas& canvas, int cx, int cy, int rInner, int rOuter, Angle first, Angle last, Rgb colour)
{
    const Angle sweep = last - first;
    FillAround(canvas, cx, cy, rOuter, colour, [&](int dx, int dy) {
        const std::int64_t d2 = std::int64_t{dx} * dx + std::int64_t{dy} * dy;
        return WithinRadius(d2, rOuter) && !WithinRadius(d2, rInner)
               && static_cast<Angle>(AngleOf(dx, dy) - first) <= sweep;
    });
}

void DrawScrewHead(Canvas& canvas, int cx, int cy, int r, Angle slot)
{
    constexpr Rgb kRim{60, 60, 64}, kHead{150, 150, 156}, kShine{205, 205, 210}, kSlot{40, 40, 44};
    FillDisc(canvas, cx, cy, r, kRim);
    FillDisc(canvas, cx, cy, r - 1, kHead);
    const Offset shine = Polar(kQuarterTurn + kQuarterTurn / 2, r / 2);
    canvas.Set(cx + shine.x, cy + shine.y, kShine);
    const Offset end = Polar(slot, r - 1);
    DrawLine(canvas, {cx - end.x, cy - end.y}, {cx + end.x, cy + end.y}, 1, kSlot);
}

}  // namespace gauge_art
