// levbank's own records, field by field with every other byte zero; the frame's records and
// routines are checked by the shared frame tests from the facts below.
#include "tests/gauges/levbank/LevbankFixture.h"
#include "tests/gauges/loader/FrameTests.h"

// The frame tests hold this result by reference, so the facts live in a function-local static,
// built on the first call and kept until the program ends.
const gauge_test::ModuleFacts& gauge_test::TheModuleFacts()
{
    // These facts steer the shared checks as well as feed them. With 12 followers, NextList[0] to
    // NextList[11] must point into the module and NextList[12] must be null; the empty failure
    // list calls for a null Failures pointer; sharedStartStop = false demands two different
    // routine addresses.
    static const ModuleFacts facts{
        .fileName = "levbank.gau",
        .imports = {},
        .bindings = {},
        .sharedStartStop = false,
        .gaugeName = "levbank",
        .sizeMm = 100,
        .background = {.bitmap = 4096, .drawFlags = 0x1, .followers = 12, .failures = {}},
        .bitmaps = {{4096, 600, 251}, {8192, 28, 55}, {12288, 28, 55}, {16384, 28, 55}},
        .versionMs = 0x00010000,
        .versionLs = 0,
        .versionStrings = {{"FileVersion", "1.0.0.0"}, {"ProductName", "levbank"}, {"ProductVersion", "1.0.0.0"}},
    };
    return facts;
}

namespace levbank_test {
namespace {

using gauge::SliderElement;
using gauge_test::ExpectZeroExcept;

TEST_P(LevbankTest, EachLeverIsAKnobMovedUpBy120PixelsOverItsVariablesRange)
{
    // One index picks both the lever and its slider record, so kLevers must keep the order of the
    // records.
    for (int i = 0; i < 12; ++i) {
        const Lever& lever = kLevers[i];
        SCOPED_TRACE(lever.name);
        const SliderElement& record = Slider(i);
        EXPECT_EQ(record.Header.Kind, gauge::kSlider);
        EXPECT_EQ(record.Header.ResourceId, lever.knob);
        EXPECT_EQ(record.Header.Position.X, lever.x);
        EXPECT_EQ(record.Header.Position.Y, 153);
        EXPECT_EQ(record.Header.Gauge, &Header());
        EXPECT_EQ(record.Header.DrawFlags, 0x3u);
        EXPECT_EQ(record.Vertical.TokenId, lever.token);

        // -120 / 16384 is -1.875 times 2 to the power -8, which a double holds exactly as
        // 0xBF7E000000000000; stored low byte first, it ends in 7E BF. Comparing the raw bytes at
        // offset 136 pins the place of the scale in the record as well as its value.
        unsigned char scale[8];
        std::memcpy(scale, reinterpret_cast<const unsigned char*>(&record) + 136, 8);
        const unsigned char expected_scale[8] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7E, 0xBF};
        EXPECT_EQ(0, std::memcmp(scale, expected_scale, 8));
        EXPECT_EQ(record.VerticalScale, -120.0 / 16384.0);
        // With the host's drawing rule, value 0 puts the top edge at 153 and 16384 at 33.
        EXPECT_EQ(153 + 16384 * record.VerticalScale, 33.0);

        // The horizontal binding, both callbacks, bytes 92 to 103 and all host-owned bytes stay zero.
        ExpectZeroExcept(record, {FIELD(SliderElement, Header.Kind), FIELD(SliderElement, Header.ResourceId),
                                  FIELD(SliderElement, Header.Position), FIELD(SliderElement, Header.Gauge),
                                  FIELD(SliderElement, Header.DrawFlags), FIELD(SliderElement, Vertical.TokenId),
                                  FIELD(SliderElement, VerticalScale)});
    }
}

constexpr uint32_t kDrag = 0x00800000;

// An outer group with an empty box encloses the three lever groups, so two close records, the
// mixtures' and the outer group's, stand before the end record.
TEST_P(LevbankTest, MouseListHoldsThreeGroupsOfFourDragAreas)
{
    // The propeller areas start at 0, 33, 65 and 99, those of the other two groups at 0, 32, 65
    // and 97, so the blocks are not interchangeable.
    const gauge_test::MouseRow rows[] = {
        {gauge::kOpenGroup, {0, 0, 0, 0}, -1, 0, 0, 0, false},
        {gauge::kOpenGroup, {432, 33, 130, 175}, -1, 0xA019, 0, 0, false},  // throttles
        {gauge::kActiveArea, {0, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kActiveArea, {32, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kActiveArea, {65, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kActiveArea, {97, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, 0, false},
        {gauge::kOpenGroup, {44, 33, 130, 175}, -1, 0xA024, 0, 0, false},  // propellers
        {gauge::kActiveArea, {0, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kActiveArea, {33, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kActiveArea, {65, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kActiveArea, {99, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, 0, false},
        {gauge::kOpenGroup, {278, 33, 130, 175}, -1, 0xA025, 0, 0, false},  // mixtures
        {gauge::kActiveArea, {0, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kActiveArea, {32, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kActiveArea, {65, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kActiveArea, {97, 0, 28, 175}, 5, 0, kDrag, 0, true},
        {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, 0, false},
        {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, 0, false},
        {gauge::kEndOfList, {0, 0, 0, 0}, -1, 0, 0, 0, false},
    };
    gauge_test::ExpectMouseList(module, MouseList(), rows);
}

// Boxes are relative to their group: in list order, the areas lie over the levers' knob columns
// and travel, in the order of kLevers.
TEST_P(LevbankTest, DragAreasLieOverTheirLevers)
{
    std::vector<gauge::Box> areas;
    gauge::Box group{};
    for (const gauge::MouseArea* area = MouseList(); area->Type != gauge::kEndOfList; ++area) {
        // The latest opened group alone gives the origin; no stack of outer groups is kept. That
        // is enough because the outer group starts at 0, 0 and no area directly follows a closed
        // group.
        if (area->Type == gauge::kOpenGroup)
            group = area->Area;
        // The second throttle area, at 32, 0 in the group at 432, 33, becomes 464, 33 with its
        // size unchanged.
        if (area->Type == gauge::kActiveArea)
            areas.push_back({group.X + area->Area.X, group.Y + area->Area.Y, area->Area.Width, area->Area.Height});
    }
    // A wrong count stops the test here, since the loop below indexes kLevers by area.
    ASSERT_EQ(areas.size(), std::size(kLevers));
    for (size_t i = 0; i < areas.size(); ++i) {
        SCOPED_TRACE(kLevers[i].name);
        const gauge::Box& expected = kLevers[i].area;
        EXPECT_EQ(areas[i].X, expected.X);
        EXPECT_EQ(areas[i].Y, expected.Y);
        EXPECT_EQ(areas[i].Width, expected.Width);
        EXPECT_EQ(areas[i].Height, expected.Height);
    }
}

GAUGE_TEST_BOTH_PLACEMENTS(LevbankTest);

}  // namespace
}  // namespace levbank_test
