#pragma once

#include <span>

#include "gauges/art/Canvas.h"
#include "gauges/art/Trig.h"

// Drawing primitives. Every test is exact integer arithmetic on pixel centres; shapes are clipped
// to the canvas.
namespace gauge_art {

struct Point {
    int x = 0, y = 0;
};

// The w x h pixels from (x, y); nothing when w or h is not positive.
void FillRect(Canvas& canvas, int x, int y, int w, int h, Rgb colour);

// A frame `thickness` pixels wide inside the rectangle: `light` on the top and left sides, `dark`
// on the bottom and right, meeting on the diagonal of each corner they share. Raised with a light
// top-left, sunken with a dark one.
void DrawBevel(Canvas& canvas, int x, int y, int w, int h, int thickness, Rgb light, Rgb dark);

// The pixels whose centres lie inside the polygon (even-odd rule). Corners are given on the pixel
// grid lines: the corner (x, y) is the top-left corner of pixel (x, y), so the square
// (0,0) (2,0) (2,2) (0,2) covers exactly four pixels.
void FillPolygon(Canvas& canvas, std::span<const Point> corners, Rgb colour);

// A straight stroke between the centres of pixels a and b, `width` pixels across, ends cut square
// through a and b.
void DrawLine(Canvas& canvas, Point a, Point b, int width, Rgb colour);

// The pixels whose centres lie within radius r + 1/2 of the centre of pixel (cx, cy).
void FillDisc(Canvas& canvas, int cx, int cy, int r, Rgb colour);

// The pixels a disc of radius rOuter covers and a disc of radius rInner does not.
void FillRing(Canvas& canvas, int cx, int cy, int rInner, int rOuter, Rgb colour);

// The part of that ring turning counter-clockwise from direction `first` to direction `last`.
void FillRingSector(Canvas& canvas, int cx, int cy, int rInner, int rOuter, Angle first, Angle last, Rgb colour);

// A round slotted screw head of radius r centred on pixel (cx, cy), its slot at `slot`.
void DrawScrewHead(Canvas& canvas, int cx, int cy, int r, Angle slot);

}  // namespace gauge_art
