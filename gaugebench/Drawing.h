// How gaugebench draws a gauge. A module only declares its elements; these rules are the host's,
// ours, and hold for every module the bench runs:
//
// - The gauge is as large as its background, the first element, in background pixels. The
//   background's bitmap is drawn whole, every pixel opaque.
// - The other elements follow in list order, each over what is drawn before it. In their pictures
//   pure black (0, 0, 0) is transparent.
// - Every bitmap is placed so that its point `Offset` lies on `Position`.
// - A needle turns its bitmap, whose +x axis is the needle's direction, about that point. Each
//   entry of its value-to-angle table gives a direction: from `Position` towards the entry's point.
//   Between two neighbouring entries the direction turns linearly with the value, the shorter way
//   round; below the first entry and above the last it stays at theirs. The value is the
//   element callback's result (or the variable's value when there is none).
// - A string fills its box (`Position`, `BoxSize`) with `BackColour` and writes its text in
//   `TextColour` on one line, placed by `FormatFlags` as Windows' DrawText places it (left, centred
//   or right; top, centred or bottom). The font is `FontName` at `FontWeight`, its character cell as
//   tall as the box, without smoothing; Arial, Times New Roman and Courier New are drawn in their
//   metric-compatible Liberation faces, other names in the face fontconfig gives for them. The text
//   is Windows-1252.
// - A slider's bitmap moves by (horizontal value x horizontal scale, vertical value x vertical
//   scale), each rounded to the nearest pixel.
// - An icon shows picture n, n its value truncated toward zero and held within its pictures
//   (not a number: 0). Its pictures are the module's bitmaps from `ResourceId` upward, in id order,
//   as many as the word at byte 112 says (all of them when it is 0).
// - `DrawFlags` and failure lists are not applied: the bench draws a working gauge.
//
// The drawing is plain C++ with FreeType for the text: the command line needs no GUI library.
#pragma once

#include <vector>

#include "gaugebench/Picture.h"
#include "gauges/host/PanelHost.h"

namespace gaugebench {

// The gauge as its last Redraw left it, one pixel per background pixel, every pixel opaque. Throws
// ModuleFault for a bitmap the module does not carry, std::runtime_error when a string's text
// finds no font at all.
Picture DrawGauge(gauge_host::PanelHost& host, const gauge_host::Gauge& gauge);

// A bitmap as a picture, pure black clear (kClear) where `black_is_transparent`.
Picture BitmapPicture(const gauge_host::Dib& dib, bool black_is_transparent);

// A needle's direction for `value`, in degrees counter-clockwise from +x with y growing upward.
double NeedleDirection(const gauge_host::Element& needle, double value);

// The bitmaps of an icon's pictures, picture 0 first.
std::vector<int32_t> IconPictures(const gauge_host::PanelHost& host, const gauge_host::Element& icon);

// The picture an icon shows for `value`, an index into its pictures.
int IconPicture(double value, int pictures);

// A slider's displacement in pixels for a value and scale.
int SliderShift(double value, double scale);

}  // namespace gaugebench
