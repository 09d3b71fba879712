// hydpress's own records, field by field with every other byte zero; the frame's records and
// routines are checked by the shared frame tests from the facts below.
#include "tests/gauges/hydpress/HydpressFixture.h"
#include "tests/gauges/loader/FrameTests.h"

// Supplies the expected facts of hydpress.gau to the shared frame tests, then checks the records
// that are particular to this gauge: the needle, its angle table and the mouse list. The tests
// reach the records in the mapped module through the fixture and compare the named fields first.
// ExpectZeroExcept then covers the remaining bytes of the needle and of each table entry, so a
// field that gains a nonzero value must also join the exception list.
const gauge_test::ModuleFacts& gauge_test::TheModuleFacts()
{
    static const ModuleFacts facts{
        .fileName = "hydpress.gau",
        .imports = {},
        .bindings = {},
        .sharedStartStop = false,
        .gaugeName = "Vorel Hydraulic Pressure",
        .sizeMm = 100,
        .background = {.bitmap = 4096, .drawFlags = 0x4001, .followers = 1, .failures = {{1, 2}}},
        .bitmaps = {{4096, 302, 302}, {8192, 112, 17}},
        .versionMs = 0x00010000,
        .versionLs = 0,
        .versionStrings = {{"CompanyName", "Quillmark"},
                           {"FileDescription", "Flight Simulator 98 Gauge"},
                           {"FileVersion", "1.0.0"},
                           {"ProductName", "Vorel Hydraulic Pressure Gauge"},
                           {"ProductVersion", "1.0.0"}},
    };
    return facts;
}

namespace hydpress_test {
namespace {

using gauge::NeedleElement;
using gauge_test::ExpectZeroExcept;

TEST_P(HydpressTest, NeedleTurnsAboutTheDialsCentreThroughSixPoints)
{
    const NeedleElement& record = Needle();
    EXPECT_EQ(record.Header.Kind, gauge::kNeedle);
    EXPECT_EQ(record.Header.ResourceId, 8192);
    EXPECT_EQ(record.Header.Position.X, 151);
    EXPECT_EQ(record.Header.Position.Y, 151);
    // Bitmap pixel (6, 8) is the needle's pivot and lands on Position, so the needle turns about
    // (151, 151) on the 302 x 302 dial.
    EXPECT_EQ(record.Header.Offset.X, 6);
    EXPECT_EQ(record.Header.Offset.Y, 8);
    EXPECT_EQ(record.Header.Gauge, &Header());
    EXPECT_EQ(record.Header.DrawFlags, 0x4003u);
    // Compares the pointers, not the contents: an equal but separate copy of the list would fail.
    EXPECT_EQ(record.Header.Failures, Background().Header.Failures) << "one list, shared";
    EXPECT_EQ(record.Variable.TokenId, 150u);
    EXPECT_TRUE(module.Contains(reinterpret_cast<void*>(record.Callback)));
    // Reads four bytes at a fixed byte offset, so the checks below pin the record's layout as well
    // as its contents.
    const auto word = [&](size_t offset) {
        uint32_t value;
        std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + offset, 4);
        return value;
    };
    EXPECT_EQ(word(104), 111u);
    EXPECT_EQ(word(108), 9u);
    EXPECT_EQ(word(116), 6u);  // AngleTableCount
    EXPECT_EQ(word(120), 6u);
    EXPECT_TRUE(module.Contains(record.AngleTable));
    ExpectZeroExcept(record, {FIELD(NeedleElement, Header.Kind), FIELD(NeedleElement, Header.ResourceId),
                              FIELD(NeedleElement, Header.Position), FIELD(NeedleElement, Header.Offset),
                              FIELD(NeedleElement, Header.Gauge), FIELD(NeedleElement, Header.Failures),
                              FIELD(NeedleElement, Header.DrawFlags), FIELD(NeedleElement, Variable.TokenId),
                              FIELD(NeedleElement, Callback), FIELD(NeedleElement, Word104),
                              FIELD(NeedleElement, Word108), FIELD(NeedleElement, AngleTable),
                              FIELD(NeedleElement, AngleTableCount), FIELD(NeedleElement, Word120)});
}

// Dial number n: the point on its major tick, and the value n x 4096 stored bit for bit.
TEST_P(HydpressTest, AngleTableNamesEachDialNumbersPointAndValue)
{
    struct Entry {
        int32_t x, y;
        uint64_t value;
    };
    // The patterns are IEEE doubles: 0x40B0000000000000 is 4096.0, and entry 3,
    // 0x40C8000000000000, is 12288.0, or 3 x 4096. Entry 5 gives 20480, the upper limit of the
    // needle's clamp.
    const Entry entries[6] = {
        {31, 150, 0x0000000000000000}, {53, 81, 0x40B0000000000000},  {117, 39, 0x40C0000000000000},
        {193, 41, 0x40C8000000000000}, {250, 88, 0x40D0000000000000}, {269, 150, 0x40D4000000000000},
    };
    const gauge::AngleTableEntry* table = Needle().AngleTable;
    // Stops the test before the loop reads entries through a pointer that leads outside the
    // module.
    ASSERT_TRUE(module.Contains(table + 5));
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE("dial number " + std::to_string(n));
        EXPECT_EQ(table[n].X, entries[n].x);
        EXPECT_EQ(table[n].Y, entries[n].y);
        EXPECT_EQ(gauge_test::Bits(table[n].Value), entries[n].value);
        EXPECT_EQ(table[n].Value, n * 4096.0);
        ExpectZeroExcept(table[n], {FIELD(gauge::AngleTableEntry, X), FIELD(gauge::AngleTableEntry, Y),
                                    FIELD(gauge::AngleTableEntry, Value)});
    }
}

TEST_P(HydpressTest, MouseListCarriesOnlyTheHelpText)
{
    // No kActiveArea row stands between the open and the close, so the list holds no callback and
    // no key event.
    const gauge_test::MouseRow rows[] = {
        {gauge::kOpenGroup, {0, 0, 0, 0}, -1, 0xA41B, 0, 0, false},
        {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, 0, false},
        {gauge::kEndOfList, {0, 0, 0, 0}, -1, 0, 0, 0, false},
    };
    gauge_test::ExpectMouseList(module, MouseList(), rows);
}

// The tests in HydpressBitmapsTest.cpp belong to this same suite and have no such line of their
// own, so this one serves them too. Clamp is a separate fixture and needs its own.
GAUGE_TEST_BOTH_PLACEMENTS(HydpressTest);

}  // namespace
}  // namespace hydpress_test
