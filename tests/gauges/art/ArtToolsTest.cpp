// The drawing tools under the pictures: integer trigonometry, the palette, the font and the shapes.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gauges/art/Canvas.h"
#include "gauges/art/Draw.h"
#include "gauges/art/Font.h"
#include "gauges/art/Trig.h"

namespace gauge_art {
namespace {

constexpr Rgb kInk{255, 255, 255};

// A full turn is 2^32, so 900 tenths give 2^30, a quarter turn. Shifting before the division keeps
// the fraction that dividing first would lose.
Angle FromTenthsOfDegrees(std::int64_t tenths)
{
    return static_cast<Angle>((tenths << 32) / 3600);
}

int ToTenthsOfDegrees(Angle a)
{
    // Adding half a unit before the shift rounds to the nearest tenth. An angle just short of a
    // full turn therefore gives 3600, not 0.
    return static_cast<int>((std::int64_t{a} * 3600 + (std::int64_t{1} << 31)) >> 32);
}

// The painted pixels as text rows, '#' for ink.
std::vector<std::string> Picture(const Canvas& canvas)
{
    std::vector<std::string> rows;
    for (int y = 0; y < canvas.Height(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < canvas.Width(); ++x)
            rows.back() += canvas.At(x, y) == kInk ? '#' : '.';
    }
    return rows;
}

TEST(ArtTrig, AnglesOfTheDialTablePoints)
{
    // Directions from the pivot (151, 151), in degrees counter-clockwise from +x with y pointing down.
    const struct {
        int x, y;
        int tenths;
    } rows[] = {
        {31, 150, 1795}, {53, 81, 1445}, {117, 39, 1069}, {193, 41, 691}, {250, 88, 325}, {269, 150, 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x);
        // The first point is 120 left of the pivot and 1 above it, which is 180 - 0.48 degrees, so
        // 1795 tenths.
        EXPECT_NEAR(ToTenthsOfDegrees(AngleOf(row.x - 151, row.y - 151)), row.tenths, 1);
    }
    // Positive y is down the screen, so (0, 5) lies at 270 degrees and not 90.
    EXPECT_EQ(ToTenthsOfDegrees(AngleOf(0, 5)), 2700);
    EXPECT_EQ(ToTenthsOfDegrees(AngleOf(-7, 0)), 1800);
}

TEST(ArtTrig, PolarOffsetsRoundToTheNearestPixel)
{
    // Height above the pivot comes out as negative y: 200 at 30 degrees is (173.2, -100), rounded
    // to (173, -100). The last row leads back to the dial point (31, 150) of the test above.
    const struct {
        int tenths, length;
        int x, y;
    } rows[] = {
        {0, 100, 100, 0},       {900, 100, 0, -100},   {1800, 100, -100, 0}, {2700, 100, 0, 100},
        {450, 1000, 707, -707}, {300, 200, 173, -100}, {-1200, 50, -25, 43}, {1795, 120, -120, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tenths);
        const Offset o = Polar(FromTenthsOfDegrees(row.tenths), row.length);
        EXPECT_EQ(o.x, row.x);
        EXPECT_EQ(o.y, row.y);
    }
}

TEST(ArtTrig, BetweenTurnsThroughTheSmallerAngle)
{
    const Angle a = FromTenthsOfDegrees(3500), b = FromTenthsOfDegrees(100);
    // The way from 350 to 10 degrees is 20 degrees through 0. Truncation in the conversions can
    // leave the halfway angle one unit below a full turn, which reads as 3600, hence the
    // remainder.
    EXPECT_EQ(ToTenthsOfDegrees(Between(a, b, 1, 2)) % 3600, 0);
    EXPECT_EQ(ToTenthsOfDegrees(Between(b, a, 1, 4)), 50);
    EXPECT_EQ(Between(a, b, 0, 3), a);
    EXPECT_EQ(Between(a, b, 3, 3), b);
}

TEST(ArtCanvas, KeepsColoursExactUpToAFullPalette)
{
    // Black takes entry 0 and the loop adds 255 colours, filling 16 rows of 16 pixels. The
    // seventeenth row gives the 257th colour a pixel inside the canvas, so that call is not simply
    // clipped.
    Canvas canvas(16, 17, kBlack);
    for (int i = 1; i < 256; ++i)
        canvas.Set(i % 16, i / 16, Rgb{static_cast<std::uint8_t>(i), 1, 2});
    EXPECT_EQ(canvas.Palette().size(), 256u);
    EXPECT_EQ(canvas.Palette()[0], kBlack);
    EXPECT_EQ(canvas.At(3, 12), (Rgb{195, 1, 2}));
    EXPECT_THROW(canvas.Set(0, 16, Rgb{1, 1, 1}), std::length_error);
    canvas.Set(-1, 40, Rgb{9, 9, 9});  // clipped: takes no palette entry and throws nothing
    EXPECT_THROW(Canvas(0, 5, kBlack), std::invalid_argument);
}

TEST(ArtFont, TallerGlyphsThickenTheStrokeRowsFirst)
{
    // Seven font rows become twelve: the strokes in rows 0, 3 and 6 double first, then each gap
    // between them gains one row, giving 2, 3, 2, 3, 2.
    Canvas canvas(7, 12, kBlack);
    DrawText(canvas, 1, 0, "E", {.scaleX = 1, .height = 12, .spacing = 1}, kInk);
    EXPECT_EQ(Picture(canvas),
              (std::vector<std::string>{".#####.", ".#####.", ".#.....", ".#.....", ".#.....", ".####..", ".####..",
                                        ".#.....", ".#.....", ".#.....", ".#####.", ".#####."}));
}

TEST(ArtFont, WidthsCentringAndRefusals)
{
    EXPECT_EQ(TextWidth("", {}), 0);
    EXPECT_EQ(TextWidth("I.", {}), 3 + 1 + 1);
    // Spacing stands only between glyphs and is not scaled: two five-column letters at double
    // width take 10 each, plus 3.
    EXPECT_EQ(TextWidth("AB", {.scaleX = 2, .height = 14, .spacing = 3}), 10 + 3 + 10);

    Canvas canvas(9, 7, kBlack);
    DrawTextCentred(canvas, 4, 0, "I", {}, kInk);
    EXPECT_EQ(Picture(canvas)[0], "...###...");

    EXPECT_THROW(TextWidth("a", {}), std::invalid_argument);
    const TextStyle tooShort{.scaleX = 1, .height = 6, .spacing = 1};
    const TextStyle tooNarrow{.scaleX = 0, .height = 7, .spacing = 1};
    EXPECT_THROW(DrawText(canvas, 0, 0, "A", tooShort, kInk), std::invalid_argument);
    EXPECT_THROW(DrawText(canvas, 0, 0, "A", tooNarrow, kInk), std::invalid_argument);
}

TEST(ArtShapes, CoverTheDocumentedPixels)
{
    // Polygon corners lie on the lines between pixels, so a square from 1 to 3 paints columns 1
    // and 2, while line ends name pixels and both are painted. The disc takes the pixel (2, 1)
    // from its centre, 2.24 away, but not (2, 2) at 2.83. Sectors run counter-clockwise from the
    // first angle to the second, through 0 when the first is larger, and leave the centre pixel
    // blank even with an inner radius of 0.
    const struct {
        const char* name;
        void (*draw)(Canvas&);
        std::vector<std::string> expected;
    } rows[] = {
        {"polygon on the grid lines",
         [](Canvas& c) {
             const Point square[] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
             FillPolygon(c, square, kInk);
         },
         {".....", ".##..", ".##..", ".....", "....."}},
        {"line three wide with square ends",
         [](Canvas& c) {
             DrawLine(c, {1, 2}, {3, 2}, 3, kInk);
         },
         {".....", ".###.", ".###.", ".###.", "....."}},
        {"disc of radius 2",
         [](Canvas& c) { FillDisc(c, 2, 2, 2, kInk); },
         {".###.", "#####", "#####", "#####", ".###."}},
        {"ring between radii 1 and 2",
         [](Canvas& c) { FillRing(c, 2, 2, 1, 2, kInk); },
         {".###.", "#...#", "#...#", "#...#", ".###."}},
        {"sector from 10 to 80 degrees",
         [](Canvas& c) { FillRingSector(c, 2, 2, 0, 2, FromTenthsOfDegrees(100), FromTenthsOfDegrees(800), kInk); },
         {"...#.", "...##", ".....", ".....", "....."}},
        {"sector across +x, from 350 to 10 degrees",
         [](Canvas& c) { FillRingSector(c, 2, 2, 0, 2, FromTenthsOfDegrees(3500), FromTenthsOfDegrees(100), kInk); },
         {".....", ".....", "...##", ".....", "....."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Canvas canvas(5, 5, kBlack);
        row.draw(canvas);
        EXPECT_EQ(Picture(canvas), row.expected);
    }
}

}  // namespace
}  // namespace gauge_art
