// Lines of text for the drawing, rasterised as Windows draws text without smoothing: FreeType
// renders each glyph one bit a pixel, in the installed face for a family and weight: a Liberation
// face by its file's name in the font folders, any other through fontconfig. Faces are looked up
// once and kept for the process's life.
#pragma once

#include <cstdint>
#include <string>

#include "gaugebench/Picture.h"

namespace gaugebench {

struct LineMetrics {
    int32_t advance = 0;  // how far the pen travels over the line
    int32_t ascent = 0;   // the character cell above the baseline and below it
    int32_t descent = 0;
};

// How tall a character cell is at each pixel size of the face for `family` at `weight`: cell
// height / pixel size. Throws std::runtime_error when no face can be opened at all.
double CellPerPixelSize(const std::string& family, int weight);

// The measures of `text` in the face for `family` at `weight` (Windows' scale, 100 to 900) at
// `pixel_size`. Throws std::runtime_error when no face can be opened at all.
LineMetrics MeasureLine(const std::string& family, int weight, int pixel_size, const std::u32string& text);

// Sets the pixels `text` covers in that face to `colour`, the pen starting at `x` on the baseline
// `baseline` of `picture`; what falls outside the picture is left out. Throws as MeasureLine.
void DrawLine(Picture& picture, int32_t x, int32_t baseline, uint32_t colour, const std::string& family, int weight,
              int pixel_size, const std::u32string& text);

}  // namespace gaugebench
