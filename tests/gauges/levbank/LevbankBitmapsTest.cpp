// The three lever knobs: pure black outside their outline.
#include "tests/gauges/levbank/LevbankFixture.h"

namespace levbank_test {
namespace {

// The knob outline: a head over rows 0 to 38 without the first row's corners and without two
// columns on each side of rows 36 to 38, and a shaft over columns 11 to 16 of rows 39 to 54.
bool InKnobOutline(int x, int y)
{
    if (y >= 39)
        return x >= 11 && x <= 16;
    if (y == 0 && (x == 0 || x == 27))
        return false;
    if (y >= 36 && (x < 2 || x > 25))
        return false;
    return true;
}

TEST_P(LevbankTest, KnobsArePureBlackOutsideTheirOutline)
{
    for (uint32_t id : {8192u, 12288u, 16384u}) {
        SCOPED_TRACE("knob " + std::to_string(id));
        const gauge_test::Dib dib = Bitmap(id);
        ASSERT_EQ(dib.rows.size(), 55u);
        int coloured_inside = 0;
        for (int y = 0; y < 55; ++y)
            for (int x = 0; x < 28; ++x) {
                if (InKnobOutline(x, y))
                    coloured_inside += !(dib.Pixel(x, y) == gauge_test::kBlack);
                else
                    EXPECT_EQ(dib.Pixel(x, y), gauge_test::kBlack) << "pixel " << x << ", " << y;
            }
        EXPECT_GT(coloured_inside, 28 * 39 / 2) << "the knob itself is drawn";
    }
}

}  // namespace
}  // namespace levbank_test
