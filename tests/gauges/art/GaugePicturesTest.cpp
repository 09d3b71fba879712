// The pictures, read back from the files: the colours and geometry the modules and the host rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <tuple>

#include "tests/gauges/art/DrawnBitmaps.h"

namespace gauge_art {

// Lets EXPECT_EQ print colours.
void PrintTo(const Rgb& c, std::ostream* os)
{
    *os << '(' << +c.r << ", " << +c.g << ", " << +c.b << ')';
}

namespace test {
namespace {

constexpr Rgb kBlackPixel{0, 0, 0};
constexpr Rgb kWhitePixel{255, 255, 255};

struct RgbLess {
    bool operator()(const Rgb& a, const Rgb& b) const { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); }
};

std::set<Rgb, RgbLess> ColoursOf(const BmpImage& image)
{
    std::set<Rgb, RgbLess> colours;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            colours.insert(image.At(x, y));
    return colours;
}

// Calls check(x, y) for every pixel, reporting the first pixel that fails.
void ExpectEveryPixel(const BmpImage& image, const std::function<bool(int, int)>& check)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!check(x, y)) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << testing::PrintToString(image.At(x, y));
                return;
            }
}

bool IsDark(Rgb c)
{
    return std::max({c.r, c.g, c.b}) < 32;
}

// --- levbank ---

// The knobs' shared outline: the head in rows 0 to 38 without the first row's corners and without
// two columns on each side in rows 36 to 38; the shaft in columns 11 to 16 of rows 39 to 54.
bool InKnobOutline(int x, int y)
{
    if (y >= 39)
        return x >= 11 && x <= 16;
    if (y == 0 && (x == 0 || x == 27))
        return false;
    return y < 36 || (x >= 2 && x <= 25);
}

TEST(LevbankPictures, KnobsAreBlackExactlyOutsideTheirOutline)
{
    for (int id : {8192, 12288, 16384}) {
        SCOPED_TRACE(id);
        const BmpImage& knob = Drawn("levbank", id);
        // The host shows pure black as transparent: the knob must stay whole and its surround invisible.
        ExpectEveryPixel(knob, [&](int x, int y) { return (knob.At(x, y) == kBlackPixel) != InKnobOutline(x, y); });
    }
}

TEST(LevbankPictures, KnobsAreGreyBlueAndRed)
{
    struct Sum {
        long r = 0, g = 0, b = 0;
    };
    const auto headColour = [](const BmpImage& knob) {
        Sum s;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 28; ++x) {
                s.r += knob.At(x, y).r;
                s.g += knob.At(x, y).g;
                s.b += knob.At(x, y).b;
            }
        return s;
    };
    const Sum blue = headColour(Drawn("levbank", 12288));
    EXPECT_GT(blue.b, 2 * blue.r);
    const Sum red = headColour(Drawn("levbank", 16384));
    EXPECT_GT(red.r, 2 * red.b);

    // Grey and black: no tint, and both near-black and mid-grey parts.
    const BmpImage& throttle = Drawn("levbank", 8192);
    bool hasNearBlack = false, hasGrey = false;
    ExpectEveryPixel(throttle, [&](int x, int y) {
        const Rgb c = throttle.At(x, y);
        hasNearBlack |= InKnobOutline(x, y) && IsDark(c);
        hasGrey |= c.r > 100 && c.r < 180;
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) <= 8;
    });
    EXPECT_TRUE(hasNearBlack);
    EXPECT_TRUE(hasGrey);
}

TEST(LevbankPictures, EachSlotRunsUnderTheMiddleOfItsKnob)
{
    const BmpImage& panel = Drawn("levbank", 4096);
    const BmpImage& knob = Drawn("levbank", 8192);
    for (int knobX : {44, 77, 109, 142, 278, 310, 343, 375, 432, 464, 497, 529}) {
        SCOPED_TRACE(knobX);
        // The dark run across the knob's column half way down the slot.
        std::vector<int> dark;
        for (int x = knobX; x < knobX + 28; ++x)
            if (IsDark(panel.At(x, 124)))
                dark.push_back(x);
        ASSERT_FALSE(dark.empty());
        EXPECT_EQ(dark.back() - dark.front() + 1, static_cast<int>(dark.size())) << "not one run";
        EXPECT_GE(dark.size(), 4u);
        EXPECT_LE(dark.size(), 7u);
        EXPECT_LE(std::abs(dark.front() + dark.back() - (2 * knobX + 27)), 2) << "off the knob's middle";
        // The knob's shaft rides in the slot.
        for (int x = 0; x < 28; ++x)
            EXPECT_EQ(knob.At(x, 54) != kBlackPixel, x >= 11 && x <= 16);

        // The slot runs from y 40 to y 208.
        const int middle = (dark.front() + dark.back()) / 2;
        for (int y = 41; y <= 207; ++y)
            ASSERT_TRUE(IsDark(panel.At(middle, y))) << "row " << y;
        EXPECT_FALSE(IsDark(panel.At(middle, 37)));
        EXPECT_FALSE(IsDark(panel.At(middle, 211)));
    }
}

// --- flipbar ---

TEST(FlipbarPictures, LampsAreSolidBlackAndGreen)
{
    const BmpImage& dark = Drawn("flipbar", 8192);
    const BmpImage& lit = Drawn("flipbar", 8195);
    ExpectEveryPixel(dark, [&](int x, int y) { return dark.At(x, y) == kBlackPixel; });
    ExpectEveryPixel(lit, [&](int x, int y) { return lit.At(x, y) == Rgb{64, 255, 64}; });
}

TEST(FlipbarPictures, ButtonsGapLetteringAndLampSlot)
{
    constexpr Rgb kOutline{24, 24, 24}, kFace{73, 73, 73};
    const BmpImage& panel = Drawn("flipbar", 4096);
    const auto inRect = [](int x, int y, int left, int top, int right, int bottom) {
        return x >= left && x <= right && y >= top && y <= bottom;
    };
    const auto inLettering = [&](int x, int y) {
        return inRect(x, y, 2, 4, 34, 10) || inRect(x, y, 2, 13, 34, 19) || inRect(x, y, 44, 4, 76, 10);
    };

    ExpectEveryPixel(panel, [&](int x, int y) {
        const Rgb c = panel.At(x, y);
        if (x >= 37 && x <= 41)
            return c == kBlackPixel;  // the gap between the buttons
        if (inRect(x, y, 47, 13, 73, 18))
            return c == kOutline;  // the lamp's slot
        if (c == kWhitePixel)
            return inLettering(x, y);
        return c == kOutline || c == kFace || c == kBlackPixel;
    });

    // Each button: two outline pixels on every straight side, face inside, cut corners.
    for (int left : {0, 42}) {
        SCOPED_TRACE(left);
        for (int i = 8; i <= 28; ++i)
            for (auto [x, y] : {std::pair{left + i, 0}, {left + i, 1}, {left + i, 22}, {left + i, 23}})
                EXPECT_EQ(panel.At(x, y), kOutline) << x << ", " << y;
        for (int y = 8; y <= 15; ++y)
            for (int x : {left, left + 1, left + 35, left + 36})
                EXPECT_EQ(panel.At(x, y), kOutline) << x << ", " << y;
        for (int x = left + 8; x <= left + 28; ++x)
            EXPECT_EQ(panel.At(x, 2), kFace);
        for (auto [x, y] : {std::pair{left, 0}, {left + 36, 0}, {left, 23}, {left + 36, 23}})
            EXPECT_EQ(panel.At(x, y), kBlackPixel) << x << ", " << y;
    }
    // The slot is exactly 27 x 6: face all round it.
    for (int x = 46; x <= 74; ++x) {
        EXPECT_EQ(panel.At(x, 12), kFace);
        EXPECT_EQ(panel.At(x, 19), kFace);
    }
    for (int y = 13; y <= 18; ++y) {
        EXPECT_EQ(panel.At(46, y), kFace);
        EXPECT_EQ(panel.At(74, y), kFace);
    }

    // AUTO, START and FUEL each fill their seven rows.
    const auto whiteInRow = [&](int y, int left, int right) {
        for (int x = left; x <= right; ++x)
            if (panel.At(x, y) == kWhitePixel)
                return true;
        return false;
    };
    for (auto [y, left] : {std::pair{4, 0}, {10, 0}, {13, 0}, {19, 0}, {4, 42}, {10, 42}})
        EXPECT_TRUE(whiteInRow(y, left, left + 36)) << "row " << y << " of the button at " << left;
    EXPECT_FALSE(whiteInRow(13, 42, 78));
}

// --- hydpress ---

TEST(HydpressPictures, NeedlePivotSquareAndPoint)
{
    constexpr Rgb kPivot{65, 65, 82};
    const BmpImage& needle = Drawn("hydpress", 8192);

    const std::set<Rgb, RgbLess> allowed = {kBlackPixel, kWhitePixel, Rgb{106, 115, 123}, Rgb{74, 90, 98}, kPivot};
    ExpectEveryPixel(needle, [&](int x, int y) {
        const Rgb c = needle.At(x, y);
        if (x >= 5 && x <= 7 && y >= 7 && y <= 9)
            return c == kPivot;
        return c != kPivot && allowed.contains(c);
    });

    // The point: row 8 alone reaches column 111, and the needle is unbroken from the hub to it.
    for (int y = 0; y < needle.height; ++y)
        EXPECT_EQ(needle.At(111, y) != kBlackPixel, y == 8) << "row " << y;
    for (int x = 0; x <= 111; ++x)
        EXPECT_NE(needle.At(x, 8), kBlackPixel) << "column " << x;
    // The bar is white, edged in grey-blue; the hub round the pivot is its own colour.
    EXPECT_EQ(needle.At(40, 8), kWhitePixel);
    EXPECT_EQ(needle.At(2, 8), (Rgb{74, 90, 98}));
}

TEST(HydpressPictures, DialScaleMeetsTheNeedleTable)
{
    constexpr Rgb kDisc{8, 16, 24}, kRim{189, 189, 189}, kRed{255, 0, 0};
    const BmpImage& dial = Drawn("hydpress", 4096);

    // The needle points at these pixels for 0 to 5: each is on its white major tick.
    for (auto [x, y] : {std::pair{31, 150}, {53, 81}, {117, 39}, {193, 41}, {250, 88}, {269, 150}})
        EXPECT_EQ(dial.At(x, y), kWhitePixel) << x << ", " << y;

    const struct {
        const char* what;
        int x, y;
        Rgb colour;
    } rows[] = {
        {"pivot", 151, 151, kDisc},
        {"disc edge below", 151, 274, kDisc},
        {"rim inside", 151, 275, kRim},
        {"rim outside", 151, 278, kRim},
        {"beyond the rim", 151, 279, kBlackPixel},
        {"rim left", 26, 151, kRim},
        {"rim right", 276, 151, kRim},
        {"corner", 0, 0, kBlackPixel},
        {"corner", 301, 301, kBlackPixel},
        {"0 tick outer part", 41, 150, kWhitePixel},
        {"inside the 0 tick's end", 46, 150, kDisc},
        {"minor tick straight up", 151, 30, kWhitePixel},
        {"under the short minor tick", 151, 40, kDisc},
        {"red band at 1.3", 69, 63, kRed},
        {"no band at 1.8", 101, 42, kDisc},
        {"no band at 2.5", 140, 32, kDisc},
        {"no band at 3.2", 208, 45, kDisc},
        {"red band at 3.7", 238, 68, kRed},
        {"red band at 4.3", 261, 104, kRed},
    };
    for (const auto& row : rows)
        EXPECT_EQ(dial.At(row.x, row.y), row.colour) << row.what << " at " << row.x << ", " << row.y;

    EXPECT_EQ(ColoursOf(dial).size(), 5u) << "black, disc, rim, white and red only";
    // Below the pivot the only white is the legend HYD over PRESS.
    bool legend = false;
    ExpectEveryPixel(dial, [&](int x, int y) {
        if (y <= 165 || dial.At(x, y) != kWhitePixel)
            return true;
        legend = true;
        return x >= 110 && x <= 192 && y >= 175 && y <= 225;
    });
    EXPECT_TRUE(legend);
}

// --- tempdial ---

TEST(TempdialPictures, CaptionsAboveAndBelowAnEmptyBand)
{
    const BmpImage& plate = Drawn("tempdial", 100);
    bool rowHasWhite[59] = {};
    ExpectEveryPixel(plate, [&](int x, int y) {
        const Rgb c = plate.At(x, y);
        if (y >= 14 && y <= 45)
            return c == kBlackPixel;  // the host prints the temperature here, in the box x 15-112, y 15-43
        if (c == kWhitePixel)
            rowHasWhite[y] = true;
        return c != kWhitePixel || (y >= 2 && y <= 13) || (y >= 46 && y <= 56);
    });
    // OUTSIDE fills rows 2 to 13, AIR TEMP. rows 46 to 56.
    for (int y : {2, 13, 46, 56})
        EXPECT_TRUE(rowHasWhite[y]) << "row " << y;
}

}  // namespace
}  // namespace test
}  // namespace gauge_art
