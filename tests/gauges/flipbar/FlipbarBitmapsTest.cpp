// The buttons, and the two lamp pictures that exactly fill the lamp's slot.
#include "tests/gauges/flipbar/FlipbarFixture.h"

namespace flipbar_test {
namespace {

using gauge_test::kBlack;
using gauge_test::kWhite;
using gauge_test::Rgb;

constexpr Rgb kOutline{24, 24, 24};
constexpr Rgb kFace{73, 73, 73};
constexpr Rgb kLit{64, 255, 64};

TEST_P(FlipbarTest, LampPicturesAreBlackAndGreenInEveryPixel)
{
    for (const auto& [id, colour] : {std::pair{8192u, kBlack}, std::pair{8195u, kLit}}) {
        SCOPED_TRACE("bitmap " + std::to_string(id));
        const gauge_test::Dib lamp = Bitmap(id);
        ASSERT_EQ(lamp.rows.size(), 6u);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 27; ++x)
                EXPECT_EQ(lamp.Pixel(x, y), colour) << "pixel " << x << ", " << y;
    }
    EXPECT_EQ(module.FindResource(2, 8193), nullptr);
    EXPECT_EQ(module.FindResource(2, 8194), nullptr);
}

TEST_P(FlipbarTest, ButtonsAreOutlinedGreyFacesLetteredInWhiteWithTheLampSlotUnderFuel)
{
    const gauge_test::Dib panel = Bitmap(4096);
    ASSERT_EQ(panel.rows.size(), 24u);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 79; ++x) {
            const Rgb pixel = panel.Pixel(x, y);
            SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
            EXPECT_TRUE(pixel == kBlack || pixel == kOutline || pixel == kFace || pixel == kWhite);
            if (x >= 37 && x <= 41) {
                EXPECT_EQ(pixel, kBlack) << "the gap";
            }
            if (x >= 47 && x <= 73 && y >= 13 && y <= 18) {
                EXPECT_EQ(pixel, kOutline) << "the lamp's slot";
            }
            if (pixel == kWhite) {  // AUTO and START on the left, FUEL on the right
                EXPECT_TRUE(x < 37 ? (y >= 4 && y <= 10) || (y >= 13 && y <= 19) : y >= 4 && y <= 10);
            }
        }
    // Each button's outline runs along its top and bottom edges, around a grey face.
    for (int x : {18, 60}) {
        EXPECT_EQ(panel.Pixel(x, 0), kOutline);
        EXPECT_EQ(panel.Pixel(x, 23), kOutline);
        EXPECT_EQ(panel.Pixel(x, 11), kFace);
    }
}

}  // namespace
}  // namespace flipbar_test
