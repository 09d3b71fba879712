/*
 * Draws and measures text from a table of glyphs written as rows of '#' and '.'. DrawTextCentred
 * asks TextWidth for the width, derives the left edge and hands over to DrawText, which paints
 * each '#' as a rectangle. TextWidth and DrawText advance by the same amount per character, glyph
 * width times scaleX plus spacing, so a change to one must be made in the other or centring
 * drifts.
 */
#include "gauges/art/Font.h"

#include <array>
#include <stdexcept>
#include <string>

#include "gauges/art/Draw.h"

namespace gauge_art {

namespace {

constexpr int kRows = 7;

// The seven strings of a glyph must be equally long: its width is read from the first row alone.
// Widths differ between glyphs, such as 1 for '.', 3 for 'I' and 5 for 'A'.
struct Glyph {
    char ch;
    std::array<std::string_view, kRows> rows;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
  {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
  {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
  {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
  {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
  {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
  {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
  {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
  {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
  {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
  {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
  {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
  {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
  {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
  {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
  {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
  {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
  {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
  {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
  {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
  {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
  {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
  {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
  {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
  {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
  {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
  {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
  {'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
  {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
  {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
  {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
  {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
  {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
  {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
  {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
  {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
  {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
  {'.', {".", ".", ".", ".", ".", ".", "#"}},
  {' ', {"...", "...", "...", "...", "...", "...", "..."}},
};
// clang-format on

// Rows that take the extra pixels of a height between multiples of 7, most important first.
constexpr std::array<int, kRows> kGrowthOrder = {0, 6, 3, 1, 5, 2, 4};

// A linear search of the table; lower-case letters are not in it and throw.
const Glyph& GlyphOf(char ch)
{
    for (const Glyph& g : kGlyphs)
        if (g.ch == ch)
            return g;
    throw std::invalid_argument(std::string("character outside the font: '") + ch + "'");
}

void CheckStyle(const TextStyle& style)
{
    if (style.scaleX < 1 || style.height < kRows || style.spacing < 0)
        throw std::invalid_argument("text style outside the font's limits");
}

// The heights add up to the requested height. For 11, each row starts at 11 / 7 = 1 and the
// remainder 4 goes to rows 0, 6, 3 and 1, giving 2, 2, 1, 2, 1, 1, 2 from top to bottom.
std::array<int, kRows> RowHeights(int height)
{
    std::array<int, kRows> heights;
    heights.fill(height / kRows);
    for (int i = 0; i < height % kRows; ++i)
        ++heights[kGrowthOrder[i]];
    return heights;
}

}  // namespace

int TextWidth(std::string_view text, const TextStyle& style)
{
    CheckStyle(style);
    int width = 0;
    for (char ch : text)
        width += static_cast<int>(GlyphOf(ch).rows[0].size()) * style.scaleX + style.spacing;
    // The loop adds a gap after the last glyph too, so one is taken off: "HYD" at scaleX 2 and
    // spacing 2 is 3 * 12 - 2 = 34. Empty text has no such gap and would come out negative.
    return text.empty() ? 0 : width - style.spacing;
}

void DrawText(Canvas& canvas, int x, int y, std::string_view text, const TextStyle& style, Rgb colour)
{
    CheckStyle(style);
    const std::array<int, kRows> heights = RowHeights(style.height);
    for (char ch : text) {
        // Looked up as the loop goes, so a character outside the font throws after the ones before
        // it are painted. DrawTextCentred measures the whole text first and throws with the canvas
        // untouched.
        const Glyph& glyph = GlyphOf(ch);
        int top = y;
        for (int row = 0; row < kRows; ++row) {
            const std::string_view cells = glyph.rows[row];
            for (std::size_t col = 0; col < cells.size(); ++col)
                if (cells[col] == '#')
                    FillRect(canvas, x + static_cast<int>(col) * style.scaleX, top, style.scaleX, heights[row], colour);
            top += heights[row];
        }
        x += static_cast<int>(glyph.rows[0].size()) * style.scaleX + style.spacing;
    }
}

void DrawTextCentred(Canvas& canvas, int centreX, int y, std::string_view text, const TextStyle& style, Rgb colour)
{
    // A width of 23 starts 11 columns left of centreX and ends 11 right of it; a width of 34
    // starts 16 left and ends 17 right.
    DrawText(canvas, centreX - (TextWidth(text, style) - 1) / 2, y, text, style, colour);
}

}  // namespace gauge_art
