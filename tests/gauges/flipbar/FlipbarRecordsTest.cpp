// flipbar's own records, field by field with every other byte zero; the frame's records and
// routines are checked by the shared frame tests from the facts below.
#include "tests/gauges/flipbar/FlipbarFixture.h"
#include "tests/gauges/loader/FrameTests.h"

const gauge_test::ModuleFacts& gauge_test::TheModuleFacts()
{
    static const ModuleFacts facts{
        .fileName = "flipbar.gau",
        .imports = {},
        .bindings = {},
        .sharedStartStop = false,
        .gaugeName = "flipbar",
        .sizeMm = 100,
        .background = {.bitmap = 4096, .drawFlags = 0x4001, .followers = 1, .failures = {}},
        .bitmaps = {{4096, 79, 24}, {8192, 27, 6}, {8195, 27, 6}},
        .versionMs = 0x00010000,
        .versionLs = 0,
        .versionStrings = {{"CompanyName", "Quillmark"},
                           {"FileVersion", "1.0.0.0"},
                           {"ProductName", "flipbar"},
                           {"ProductVersion", "1.0.0.0"}},
    };
    return facts;
}

namespace flipbar_test {
namespace {

using gauge::IconElement;
using gauge_test::ExpectZeroExcept;

TEST_P(FlipbarTest, LampIsATwoPictureIconBoundToVariable307)
{
    const IconElement& record = Lamp();
    EXPECT_EQ(record.Header.Kind, gauge::kIcon);
    EXPECT_EQ(record.Header.ResourceId, 8192);
    EXPECT_EQ(record.Header.Position.X, 47);
    EXPECT_EQ(record.Header.Position.Y, 13);
    EXPECT_EQ(record.Header.Gauge, &Header());
    EXPECT_EQ(record.Header.DrawFlags, 7u);
    EXPECT_EQ(record.Variable.TokenId, 307u);
    EXPECT_TRUE(module.Contains(reinterpret_cast<void*>(record.Callback)));
    uint32_t word112;
    std::memcpy(&word112, reinterpret_cast<const unsigned char*>(&record) + 112, 4);
    EXPECT_EQ(word112, 2u);
    // Offset, NextList, Failures, Value and the words at 92 to 135 but 112 stay zero.
    ExpectZeroExcept(record, {FIELD(IconElement, Header.Kind), FIELD(IconElement, Header.ResourceId),
                              FIELD(IconElement, Header.Position), FIELD(IconElement, Header.Gauge),
                              FIELD(IconElement, Header.DrawFlags), FIELD(IconElement, Variable.TokenId),
                              FIELD(IconElement, Callback), FIELD(IconElement, Word112)});
}

constexpr uint32_t kClick = 0x20000000;

TEST_P(FlipbarTest, MouseListHasOneClickAreaPerButton)
{
    const gauge_test::MouseRow rows[] = {
        {gauge::kOpenGroup, {0, 0, 0, 0}, -1, 0, 0, 0, false},
        {gauge::kOpenGroup, {0, 0, 37, 24}, -1, 0xAC01, 0, 0, false},
        {gauge::kActiveArea, {0, 0, 37, 24}, 5, 0, kClick, 66224, false},  // AUTO START: the host sends it
        {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, 0, false},
        {gauge::kOpenGroup, {42, 0, 37, 24}, -1, 0xAB27, 0, 0, false},
        {gauge::kActiveArea, {0, 0, 37, 24}, 5, 0, kClick, 0, true},  // FUEL: the module chooses
        {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, 0, false},
        {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, 0, false},
        {gauge::kEndOfList, {0, 0, 0, 0}, -1, 0, 0, 0, false},
    };
    gauge_test::ExpectMouseList(module, MouseList(), rows);
}

// Boxes are relative to their group: the two areas lie exactly over the buttons, all 24 rows, and
// the gap in columns 37 to 41 lies in none.
TEST_P(FlipbarTest, AreasCoverTheButtonsAndNotTheGap)
{
    const gauge::MouseArea* list = MouseList();
    std::vector<std::pair<int, int>> columns;
    gauge::Box group{};
    for (; list->Type != gauge::kEndOfList; ++list) {
        if (list->Type == gauge::kOpenGroup)
            group = list->Area;
        if (list->Type != gauge::kActiveArea)
            continue;
        EXPECT_EQ(group.Y + list->Area.Y, 0);
        EXPECT_EQ(list->Area.Height, 24);
        const int x = group.X + list->Area.X;
        columns.emplace_back(x, x + list->Area.Width - 1);
    }
    EXPECT_EQ(columns, (std::vector<std::pair<int, int>>{{0, 36}, {42, 78}}));
}

GAUGE_TEST_BOTH_PLACEMENTS(FlipbarTest);

}  // namespace
}  // namespace flipbar_test
