// The records the host reads in place, field by field, with every other byte zero.
#include "LevbankFixture.h"

namespace levbank_test {
namespace {

using gauge::ElementHeader;
using gauge::GaugeHeader;
using gauge::Linkage;
using gauge::MouseArea;
using gauge::SliderElement;
using gauge::StaticImageElement;

TEST_P(LevbankTest, LinkageNamesTheStartStopRoutinesAndTheOneGauge) {
  const Linkage& record = linkage();
  EXPECT_EQ(record.KindTag, 19u);
  EXPECT_NE(record.Startup, nullptr);
  EXPECT_NE(record.Shutdown, nullptr);
  ASSERT_TRUE(module.contains(record.Gauges[0]));
  EXPECT_EQ(record.Gauges[1], nullptr);
  expect_zero_except(record, {FIELD(Linkage, KindTag), FIELD(Linkage, Startup), FIELD(Linkage, Shutdown),
                              FIELD(Linkage, Gauges[0])});
}

TEST_P(LevbankTest, ImportTableWaitsForTheHostServices) {
  const gauge::ImportTable& record = import_table();
  EXPECT_EQ(record.TableId, 15u);
  expect_zero_except(record, {FIELD(gauge::ImportTable, TableId)});
}

TEST_P(LevbankTest, GaugeHeaderNamesTheBackgroundAndTheSevenRoutines) {
  const GaugeHeader& record = header();
  EXPECT_EQ(record.FormatVersion, 610u);
  ASSERT_TRUE(module.contains(record.Name));
  EXPECT_STREQ(record.Name, "levbank");
  ASSERT_TRUE(module.contains(record.Elements));
  EXPECT_TRUE(module.contains(record.Elements[0]));
  EXPECT_EQ(record.Elements[1], nullptr);
  const void* routines[] = {reinterpret_cast<void*>(record.Query),    reinterpret_cast<void*>(record.Install),
                            reinterpret_cast<void*>(record.Initialize), reinterpret_cast<void*>(record.Update),
                            reinterpret_cast<void*>(record.Generate), reinterpret_cast<void*>(record.Draw),
                            reinterpret_cast<void*>(record.Kill)};
  for (const void* routine : routines)
    EXPECT_TRUE(module.contains(routine));
  EXPECT_EQ(record.SizeMm, 100u);
  expect_zero_except(record, {FIELD(GaugeHeader, FormatVersion), FIELD(GaugeHeader, Name),
                              FIELD(GaugeHeader, Elements), FIELD(GaugeHeader, Query), FIELD(GaugeHeader, Install),
                              FIELD(GaugeHeader, Initialize), FIELD(GaugeHeader, Update),
                              FIELD(GaugeHeader, Generate), FIELD(GaugeHeader, Draw), FIELD(GaugeHeader, Kill),
                              FIELD(GaugeHeader, SizeMm)});
}

TEST_P(LevbankTest, BackgroundIsTheQuadrantPictureFollowedByTheTwelveLevers) {
  const StaticImageElement& record = background();
  EXPECT_EQ(record.Header.Kind, gauge::kStaticImage);
  EXPECT_EQ(record.Header.ResourceId, 4096);
  EXPECT_EQ(record.Header.Gauge, &header());
  EXPECT_EQ(record.Header.DrawFlags, 0x1u);
  ASSERT_TRUE(module.contains(record.Header.NextList));
  for (int i = 0; i < 12; ++i)
    EXPECT_TRUE(module.contains(record.Header.NextList[i])) << kLevers[i].name;
  EXPECT_EQ(record.Header.NextList[12], nullptr);
  expect_zero_except(record, {FIELD(StaticImageElement, Header.ResourceId), FIELD(StaticImageElement, Header.Gauge),
                              FIELD(StaticImageElement, Header.NextList),
                              FIELD(StaticImageElement, Header.DrawFlags)});
}

TEST_P(LevbankTest, EachLeverIsAKnobMovedUpBy120PixelsOverItsVariablesRange) {
  for (int i = 0; i < 12; ++i) {
    const Lever& lever = kLevers[i];
    SCOPED_TRACE(lever.name);
    const SliderElement& record = slider(i);
    EXPECT_EQ(record.Header.Kind, gauge::kSlider);
    EXPECT_EQ(record.Header.ResourceId, lever.knob);
    EXPECT_EQ(record.Header.Position.X, lever.x);
    EXPECT_EQ(record.Header.Position.Y, 153);
    EXPECT_EQ(record.Header.Gauge, &header());
    EXPECT_EQ(record.Header.DrawFlags, 0x3u);
    EXPECT_EQ(record.Vertical.TokenId, lever.token);

    unsigned char scale[8];
    std::memcpy(scale, reinterpret_cast<const unsigned char*>(&record) + 136, 8);
    const unsigned char expected_scale[8] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7E, 0xBF};
    EXPECT_EQ(0, std::memcmp(scale, expected_scale, 8));
    EXPECT_EQ(record.VerticalScale, -120.0 / 16384.0);
    // With the host's drawing rule, value 0 puts the top edge at 153 and 16384 at 33.
    EXPECT_EQ(153 + 16384 * record.VerticalScale, 33.0);

    // The horizontal binding, both callbacks, bytes 92 to 103 and all host-owned bytes stay zero.
    expect_zero_except(record, {FIELD(SliderElement, Header.Kind), FIELD(SliderElement, Header.ResourceId),
                                FIELD(SliderElement, Header.Position), FIELD(SliderElement, Header.Gauge),
                                FIELD(SliderElement, Header.DrawFlags), FIELD(SliderElement, Vertical.TokenId),
                                FIELD(SliderElement, VerticalScale)});
  }
}

struct AreaRow {
  gauge::AreaType type;
  gauge::Box box;
  int32_t cursor;
  uint32_t help;
  uint32_t event_mask;
  int lever;  // index into kLevers for an area, -1 for other records
};

constexpr uint32_t kDrag = 0x00800000;
const AreaRow kMouseList[] = {
    {gauge::kOpenGroup, {0, 0, 0, 0}, -1, 0, 0, -1},
    {gauge::kOpenGroup, {432, 33, 130, 175}, -1, 0xA019, 0, -1},
    {gauge::kActiveArea, {0, 0, 28, 175}, 5, 0, kDrag, 0},
    {gauge::kActiveArea, {32, 0, 28, 175}, 5, 0, kDrag, 1},
    {gauge::kActiveArea, {65, 0, 28, 175}, 5, 0, kDrag, 2},
    {gauge::kActiveArea, {97, 0, 28, 175}, 5, 0, kDrag, 3},
    {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, -1},
    {gauge::kOpenGroup, {44, 33, 130, 175}, -1, 0xA024, 0, -1},
    {gauge::kActiveArea, {0, 0, 28, 175}, 5, 0, kDrag, 4},
    {gauge::kActiveArea, {33, 0, 28, 175}, 5, 0, kDrag, 5},
    {gauge::kActiveArea, {65, 0, 28, 175}, 5, 0, kDrag, 6},
    {gauge::kActiveArea, {99, 0, 28, 175}, 5, 0, kDrag, 7},
    {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, -1},
    {gauge::kOpenGroup, {278, 33, 130, 175}, -1, 0xA025, 0, -1},
    {gauge::kActiveArea, {0, 0, 28, 175}, 5, 0, kDrag, 8},
    {gauge::kActiveArea, {32, 0, 28, 175}, 5, 0, kDrag, 9},
    {gauge::kActiveArea, {65, 0, 28, 175}, 5, 0, kDrag, 10},
    {gauge::kActiveArea, {97, 0, 28, 175}, 5, 0, kDrag, 11},
    {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, -1},
    {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, -1},
    {gauge::kEndOfList, {0, 0, 0, 0}, -1, 0, 0, -1},
};

TEST_P(LevbankTest, MouseListHoldsThreeGroupsOfFourDragAreas) {
  const MouseArea* list = mouse_list();
  ASSERT_TRUE(module.contains(list));
  gauge::Box group{};
  for (size_t i = 0; i < std::size(kMouseList); ++i) {
    const AreaRow& row = kMouseList[i];
    const MouseArea& area = list[i];
    SCOPED_TRACE("mouse list record " + std::to_string(i));
    EXPECT_EQ(area.Type, row.type);
    EXPECT_EQ(area.Area.X, row.box.X);
    EXPECT_EQ(area.Area.Y, row.box.Y);
    EXPECT_EQ(area.Area.Width, row.box.Width);
    EXPECT_EQ(area.Area.Height, row.box.Height);
    EXPECT_EQ(area.Cursor, row.cursor);
    EXPECT_EQ(area.HelpId, row.help);
    EXPECT_EQ(area.EventMask, row.event_mask);
    EXPECT_EQ(area.KeyEvent, 0u);
    EXPECT_EQ(area.Unused, 0u);
    if (row.type == gauge::kOpenGroup)
      group = area.Area;
    if (row.lever < 0) {
      EXPECT_EQ(area.Callback, nullptr);
      continue;
    }
    EXPECT_TRUE(module.contains(reinterpret_cast<void*>(area.Callback)));
    // Relative to its group, the area lies over its lever's knob column and travel.
    const gauge::Box& expected = kLevers[row.lever].area;
    EXPECT_EQ(group.X + area.Area.X, expected.X);
    EXPECT_EQ(group.Y + area.Area.Y, expected.Y);
  }
}

}  // namespace
}  // namespace levbank_test
