// The dial and the needle, in the colours they are documented with, matching the needle record.
#include "tests/gauges/hydpress/HydpressFixture.h"

#include <cstdlib>

namespace hydpress_test {
namespace {

using gauge_test::kBlack;
using gauge_test::kWhite;
using gauge_test::Rgb;

constexpr Rgb kDisc{8, 16, 24};
constexpr Rgb kRim{189, 189, 189};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kEdge{106, 115, 123};
constexpr Rgb kHub{74, 90, 98};
constexpr Rgb kPivot{65, 65, 82};

TEST_P(HydpressTest, DialIsADarkDiscInAGreyRingWithRedBandsAndTicksUnderTheTablePoints)
{
    const gauge_test::Dib dial = Bitmap(4096);
    ASSERT_EQ(dial.rows.size(), 302u);
    for (int y = 0; y < 302; ++y)
        for (int x = 0; x < 302; ++x) {
            const Rgb pixel = dial.Pixel(x, y);
            ASSERT_TRUE(pixel == kBlack || pixel == kWhite || pixel == kDisc || pixel == kRim || pixel == kRed)
                << "pixel " << x << ", " << y;
        }
    EXPECT_EQ(dial.Pixel(0, 0), kBlack);
    EXPECT_EQ(dial.Pixel(301, 301), kBlack);
    EXPECT_EQ(dial.Pixel(151, 151), kDisc);
    EXPECT_EQ(dial.Pixel(151, 151 + 125), kRim);  // straight down, where nothing is drawn over the rim
    EXPECT_EQ(dial.Pixel(38, 110), kRed);         // inside the rim between 0 and 1
    EXPECT_EQ(dial.Pixel(267, 120), kRed);        // between 4 and 5
    // The needle points at these pixels for dial numbers 0 to 5: each lies on its white tick.
    const gauge::AngleTableEntry* table = Needle().AngleTable;
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(dial.Pixel(table[n].X, table[n].Y), kWhite) << "dial number " << n;
}

// The square's centre is the point the record places on the dial's centre, and the point lies on
// the square's row.
TEST_P(HydpressTest, NeedlePointsRightFromAPivotSquareAtItsOffset)
{
    const gauge_test::Dib needle_bitmap = Bitmap(8192);
    ASSERT_EQ(needle_bitmap.rows.size(), 17u);
    const gauge::Point pivot = Needle().Header.Offset;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 112; ++x) {
            const Rgb pixel = needle_bitmap.Pixel(x, y);
            SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
            EXPECT_TRUE(pixel == kBlack || pixel == kWhite || pixel == kEdge || pixel == kHub || pixel == kPivot);
            EXPECT_EQ(pixel == kPivot, std::abs(x - pivot.X) <= 1 && std::abs(y - pivot.Y) <= 1);
            if (x == 111) {
                EXPECT_EQ(pixel != kBlack, y == pivot.Y);
            }
        }
    EXPECT_EQ(needle_bitmap.Pixel(2, 8), kHub);
    EXPECT_EQ(needle_bitmap.Pixel(60, 8), kWhite);
}

}  // namespace
}  // namespace hydpress_test
