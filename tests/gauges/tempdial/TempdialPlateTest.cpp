// Bitmap 100, the plate: black, captioned in white above and below the readout's band.
#include "tests/gauges/tempdial/TempdialFixture.h"

namespace tempdial_test {
namespace {

constexpr gauge_test::Rgb kBlack{0, 0, 0};
constexpr gauge_test::Rgb kWhite{255, 255, 255};

TEST_P(TempdialTest, PlateIsCaptionedInWhiteAroundAnEmptyBlackBand)
{
    const gauge_test::Dib plate = Bitmap(100);
    ASSERT_EQ(plate.rows.size(), 59u);
    int caption_pixels[2] = {0, 0};  // OUTSIDE (rows 2 to 13), AIR TEMP. (rows 46 to 56)
    for (int y = 0; y < 59; ++y)
        for (int x = 0; x < 128; ++x) {
            const gauge_test::Rgb pixel = plate.Pixel(x, y);
            if (y >= 14 && y <= 45)
                EXPECT_EQ(pixel, kBlack) << "band pixel " << x << ", " << y;
            else if (pixel == kWhite) {
                EXPECT_TRUE((y >= 2 && y <= 13) || (y >= 46 && y <= 56)) << "white pixel " << x << ", " << y;
                ++caption_pixels[y > 45];
            }
        }
    EXPECT_GT(caption_pixels[0], 100);
    EXPECT_GT(caption_pixels[1], 100);
    EXPECT_EQ(plate.Pixel(0, 0), kBlack);
    EXPECT_EQ(plate.Pixel(127, 58), kBlack);
}

}  // namespace
}  // namespace tempdial_test
