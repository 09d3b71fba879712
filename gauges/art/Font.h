#pragma once

#include <string_view>

#include "gauges/art/Canvas.h"

// Our pixel font: capitals A to Z, digits, '.' and space, designed on a grid 7 cells tall and
// (mostly) 5 wide.
namespace gauge_art {

struct TextStyle {
    int scaleX = 1;   // pixels per design column, at least 1
    int height = 7;   // pixels per glyph, at least 7
    int spacing = 1;  // pixels between neighbouring glyphs
};

// A height that is not a multiple of 7 is shared out so that the rows of horizontal strokes
// (top, bottom, middle) grow first; at 7k every row is k pixels tall.
//
// Both throw std::invalid_argument for a character outside the font or a style outside its limits.
int TextWidth(std::string_view text, const TextStyle& style);
// Draws text with its top-left corner at (x, y).
void DrawText(Canvas& canvas, int x, int y, std::string_view text, const TextStyle& style, Rgb colour);

// Draws text with its top edge at y, centred on column centreX (an odd leftover pixel goes right).
void DrawTextCentred(Canvas& canvas, int centreX, int y, std::string_view text, const TextStyle& style, Rgb colour);

}  // namespace gauge_art
