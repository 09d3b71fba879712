// tempdial's own records, field by field with every other byte zero; the frame's records and
// routines are checked by the shared frame tests from the facts below.
#include "tests/gauges/loader/FrameTests.h"
#include "tests/gauges/tempdial/TempdialFixture.h"

// Supplies what the shared frame tests compare this module with. The facts are built on the first
// call and live until the program ends, so the returned reference stays valid. versionMs packs two
// 16-bit numbers: 0x00010000 has 1 in the high half and 0 in the low.
const gauge_test::ModuleFacts& gauge_test::TheModuleFacts()
{
    static const ModuleFacts facts{
        .fileName = "tempdial.dll",
        .imports = {"msvcrt.dll!sprintf"},
        .bindings = MsvcrtImports(),
        .sharedStartStop = true,
        .gaugeName = "Outside Air Temp Gauge",
        .sizeMm = 152,
        .background = {.bitmap = 100, .drawFlags = 0x11, .followers = 1, .failures = {}},
        .bitmaps = {{100, 128, 59}},
        .versionMs = 0x00010000,
        .versionLs = 0,
        .versionStrings = {{"FileDescription", "Flight Simulator 98 Gauge"},
                           {"FileVersion", "1.0.0"},
                           {"ProductVersion", "1.0.0"}},
    };
    return facts;
}

namespace tempdial_test {
namespace {

using gauge::StringElement;
using gauge_test::ExpectZeroExcept;

TEST_P(TempdialTest, ReadoutIsAStringElementOfSixAmberCharacters)
{
    const StringElement& record = ReadoutElement();
    EXPECT_EQ(record.Header.Kind, gauge::kString);
    EXPECT_EQ(record.Header.ResourceId, -1);
    EXPECT_EQ(record.Header.Position.X, 15);
    EXPECT_EQ(record.Header.Position.Y, 15);
    EXPECT_EQ(record.Header.Gauge, &Header());
    EXPECT_EQ(record.Header.DrawFlags, 0x6u);
    // The order of the two variables matters to the readout tests, which store the unit through
    // Variables[1].
    EXPECT_EQ(record.Variables[0].TokenId, 350u);
    EXPECT_EQ(record.Variables[1].TokenId, 335u);
    // The record holds the callback as an absolute address, so in a relocated module it lies
    // inside the image only if the relocation was applied to it.
    EXPECT_TRUE(module.Contains(reinterpret_cast<void*>(record.Callback)));
    EXPECT_EQ(record.BoxSize.Width, 98);
    EXPECT_EQ(record.BoxSize.Height, 29);
    // Red is the lowest byte: 0xC3 is 195, 0x63 is 99, and the blue byte above them is 0.
    EXPECT_EQ(record.TextColour, 0x63C3u);     // red 195, green 99, blue 0
    EXPECT_EQ(record.ThirdColour, 0x5C5C5Cu);  // grey 92, 92, 92
    // The initializer zeroes the rest of the array, so the comparison also covers the bytes after
    // the name.
    const char font[32] = "ARIAL";
    EXPECT_EQ(0, std::memcmp(record.FontName, font, sizeof font));
    EXPECT_EQ(record.FontWeight, 700u);
    EXPECT_EQ(record.CharSet, 1u);
    EXPECT_EQ(record.FormatFlags, 0x25u);
    // As many characters as the callback writes: three for the number, then a space, the degree
    // sign and the unit letter.
    EXPECT_EQ(record.MaxChars, 6u);

    // Ends the test here if the pointer lies outside the module, since the next lines read through
    // it.
    ASSERT_TRUE(module.Contains(record.Header.Failures));
    EXPECT_EQ(record.Header.Failures[0].FailureId, 1u);
    EXPECT_EQ(record.Header.Failures[0].ActionId, 3u);
    EXPECT_EQ(record.Header.Failures[1].FailureId, 0u);
    EXPECT_EQ(record.Header.Failures[1].ActionId, 0u);

    // Offset, NextList, the third variable, Text, the black BackColour and every host-owned byte
    // stay zero.
    ExpectZeroExcept(
        record, {FIELD(StringElement, Header.Kind), FIELD(StringElement, Header.ResourceId),
                 FIELD(StringElement, Header.Position), FIELD(StringElement, Header.Gauge),
                 FIELD(StringElement, Header.Failures), FIELD(StringElement, Header.DrawFlags),
                 FIELD(StringElement, Variables[0].TokenId), FIELD(StringElement, Variables[1].TokenId),
                 FIELD(StringElement, Callback), FIELD(StringElement, BoxSize), FIELD(StringElement, TextColour),
                 FIELD(StringElement, ThirdColour), FIELD(StringElement, FontName), FIELD(StringElement, FontWeight),
                 FIELD(StringElement, CharSet), FIELD(StringElement, FormatFlags), FIELD(StringElement, MaxChars)});
}

TEST_P(TempdialTest, MouseListCarriesOnlyTheHelpText)
{
    // The group is closed straight after it is opened, so no mouse area lies inside it.
    const gauge_test::MouseRow rows[] = {
        {gauge::kOpenGroup, {0, 0, 0, 0}, -1, 0xA00E, 0, 0, false},
        {gauge::kCloseGroup, {0, 0, 0, 0}, -1, 0, 0, 0, false},
        {gauge::kEndOfList, {0, 0, 0, 0}, -1, 0, 0, 0, false},
    };
    gauge_test::ExpectMouseList(module, MouseList(), rows);
}

GAUGE_TEST_BOTH_PLACEMENTS(TempdialTest);

}  // namespace
}  // namespace tempdial_test
