// format_temperature: token 350's value becomes a six-character readout in °C or °F and the shown
// temperature comes back, clamped to -99 to 999 and not truncated.
#include "tests/gauges/tempdial/TempdialFixture.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace tempdial_test {
namespace {

using gauge_test::Bits;
using gauge_test::FromBits;

constexpr double kCelsius = 1.0;  // any value of token 335 but 0.0
constexpr double kFahrenheit = 0.0;
constexpr unsigned char kUntouched = 0xAA;

// Points the readout's Text at a buffer in the fixture, so that a test can call the module through
// Show and read the result through Shown. Refill the buffer with kUntouched before checking a
// further call, or bytes left by an earlier one could pass for new output.
class Readout : public TempdialTest {
protected:
    void SetUp() override
    {
        std::memset(buffer, kUntouched, sizeof buffer);
        ReadoutElement().Text = buffer;
    }

    // Calls format_temperature with token 350's value v while token 335 holds `unit`.
    double Show(double v, double unit)
    {
        // The callback gets the temperature as its argument but takes the unit from the record, so
        // the unit has to be stored before the call.
        ReadoutElement().Variables[1].Value = unit;
        return InModule([&] { return ReadoutElement().Callback(v); });
    }

    // The text up to its NUL, after checking that the callback wrote six characters and a NUL and
    // nothing beyond.
    std::string Shown() const
    {
        // The search stays within the buffer, so a missing NUL cannot lead past its end; the whole
        // buffer is then returned, with the expectation already failed.
        const void* nul = std::memchr(buffer, '\0', sizeof buffer);
        EXPECT_EQ(nul, buffer + 6);
        for (size_t i = 7; i < sizeof buffer; ++i)
            EXPECT_EQ(static_cast<unsigned char>(buffer[i]), kUntouched) << "byte " << i;
        return nul ? std::string(buffer, static_cast<const char*>(nul)) : std::string(buffer, sizeof buffer);
    }

    char buffer[32];
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Case {
    const char* name;
    // The temperature is v * 256, so 0.0625 stands for 16 degrees Celsius. Scaling by a power of
    // two changes only the exponent, so 21.9 / 256 comes back as exactly 21.9.
    double v;     // token 350: the temperature / 256
    double unit;  // token 335
    const char* text;
    double returned;
};

// The unit letter is a separate literal because C and F are hex digits and would be read as part
// of the \xB0 escape. Traced for 0.0625 in Fahrenheit: 0.0625 * 256 = 16 and 32 + 1.8 * 16 = 60.8,
// shown as 60 but returned as 60.8.
const Case kCases[] = {
    {"0.0625 in Celsius", 0.0625, kCelsius,
     " 16 \xB0"
     "C",
     16.0},
    {"0.0625 in Fahrenheit", 0.0625, kFahrenheit,
     " 60 \xB0"
     "F",
     60.8},
    {"0 in Celsius", 0.0, kCelsius,
     "  0 \xB0"
     "C",
     0.0},
    {"0 in Fahrenheit", 0.0, kFahrenheit,
     " 32 \xB0"
     "F",
     32.0},
    {"21.9 truncated, not rounded", 21.9 / 256, kCelsius,
     " 21 \xB0"
     "C",
     21.9},
    {"-2.56 truncated toward zero", -2.56 / 256, kCelsius,
     " -2 \xB0"
     "C",
     -2.56},
    {"-0.256 shows no minus sign", -0.256 / 256, kCelsius,
     "  0 \xB0"
     "C",
     -0.256},
    {"-0.0 passes as it is", -0.0, kCelsius,
     "  0 \xB0"
     "C",
     -0.0},
    {"-40 is -40 in Fahrenheit", -40.0 / 256, kFahrenheit,
     "-40 \xB0"
     "F",
     -40.0},
    {"1024 clamps to 999", 4.0, kCelsius,
     "999 \xB0"
     "C",
     999.0},
    {"v 0.5 converts to 262.4 before clamping", 0.5, kFahrenheit,
     "262 \xB0"
     "F",
     262.4},
    {"555 converts to 1031 and clamps", 555.0 / 256, kFahrenheit,
     "999 \xB0"
     "F",
     999.0},
    {"-128 clamps to -99", -0.5, kCelsius,
     "-99 \xB0"
     "C",
     -99.0},
    {"-80 converts to -112 and clamps", -80.0 / 256, kFahrenheit,
     "-99 \xB0"
     "F",
     -99.0},
    {"exactly 999", 999.0 / 256, kCelsius,
     "999 \xB0"
     "C",
     999.0},
    {"exactly -99", -99.0 / 256, kCelsius,
     "-99 \xB0"
     "C",
     -99.0},
    {"999.9 clamps", 999.9 / 256, kCelsius,
     "999 \xB0"
     "C",
     999.0},
    {"-99.9 clamps", -99.9 / 256, kCelsius,
     "-99 \xB0"
     "C",
     -99.0},
    {"+infinity clamps to 999", kInfinity, kFahrenheit,
     "999 \xB0"
     "F",
     999.0},
    {"-infinity clamps to -99", -kInfinity, kCelsius,
     "-99 \xB0"
     "C",
     -99.0},
    {"the largest double overflows to infinity", DBL_MAX, kCelsius,
     "999 \xB0"
     "C",
     999.0},
    {"the largest double, negative, in Fahrenheit", -DBL_MAX, kFahrenheit,
     "-99 \xB0"
     "F",
     -99.0},
    // Not a number reads as 0.
    {"NaN in Celsius", kNaN, kCelsius,
     "  0 \xB0"
     "C",
     0.0},
    {"NaN in Fahrenheit", kNaN, kFahrenheit,
     " 32 \xB0"
     "F",
     32.0},
    {"negative NaN with a payload", FromBits(0xFFF0000000000001), kFahrenheit,
     " 32 \xB0"
     "F",
     32.0},
};

TEST_P(Readout, ShowsAndReturnsTheClampedTemperature)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::memset(buffer, kUntouched, sizeof buffer);
        const double returned = Show(c.v, c.unit);
        EXPECT_EQ(Shown(), c.text);
        // Comparing bits tells -0.0 from 0.0, which == would not.
        EXPECT_EQ(Bits(returned), Bits(c.returned)) << returned;
    }
    EXPECT_TRUE(host.calls.empty());
}

// The unit is compared for equality with 0.0, so -0.0 selects Fahrenheit too, while NaN, which
// equals nothing, and the smallest double select Celsius.
TEST_P(Readout, OnlyZeroInTheUnitVariableSelectsFahrenheit)
{
    struct Unit {
        const char* name;
        double value;
        const char* text;
    };
    const Unit units[] = {
        {"0.0", 0.0,
         " 60 \xB0"
         "F"},
        {"-0.0, which equals 0.0", -0.0,
         " 60 \xB0"
         "F"},
        {"1.0", 1.0,
         " 16 \xB0"
         "C"},
        {"-1.0", -1.0,
         " 16 \xB0"
         "C"},
        {"the smallest double", FromBits(1),
         " 16 \xB0"
         "C"},
        {"NaN", kNaN,
         " 16 \xB0"
         "C"},
        {"-infinity", -kInfinity,
         " 16 \xB0"
         "C"},
    };
    for (const Unit& unit : units) {
        SCOPED_TRACE(unit.name);
        Show(0.0625, unit.value);
        EXPECT_EQ(Shown(), unit.text);
    }
}

// The module writes only the host's buffer: no record changes, whatever it shows.
TEST_P(Readout, WritesNothingButTheText)
{
    ReadoutElement().Variables[1].Value = kFahrenheit;
    // The copy is taken after the test's own writes to Text and the unit, which lie in the
    // module's image and would otherwise show up as changes. The text buffer belongs to the
    // fixture, outside that image.
    std::vector<unsigned char> before(module.Base(), module.Base() + module.Size());
    for (double v : {0.0, 1.0, -1.0, kNaN, kInfinity})
        InModule([&] { return ReadoutElement().Callback(v); });
    EXPECT_TRUE(std::equal(before.begin(), before.end(), module.Base()));
}

TEST_P(Readout, WritesIntoTheBufferTextNamesAtEachCall)
{
    char other[8] = {};
    Show(0.0625, kCelsius);
    ReadoutElement().Text = other;
    Show(-0.5, kCelsius);
    // The first buffer must still hold the first text; a callback that kept the old pointer would
    // have overwritten it.
    EXPECT_EQ(Shown(), " 16 \xB0"
                       "C");
    EXPECT_STREQ(other, "-99 \xB0"
                        "C");
}

// Any bit pattern in either unit: six characters and a NUL, the number being the returned value
// truncated toward zero, and the value clamped, computed as documented.
TEST_P(Readout, AnyValueGivesSixCharactersMatchingTheReturnedValue)
{
    // A fixed seed gives the same values in every run, so a failure can be repeated.
    std::mt19937_64 random(1998);
    for (int i = 0; i < 20000; ++i) {
        // For three values in four, the shift by 44 leaves a signed 20-bit number, so v runs from
        // -128 to just under 128 in steps of 1/4096, each step being a sixteenth of a degree
        // Celsius.
        const uint64_t pattern = random();
        // Mostly temperatures near the readout's range, also any bit pattern at all.
        const double v =
            i % 4 == 0 ? FromBits(pattern) : static_cast<double>(static_cast<int64_t>(pattern) >> 44) / 4096;
        const bool fahrenheit = i % 2;
        std::memset(buffer, kUntouched, sizeof buffer);
        const double returned = Show(v, fahrenheit ? kFahrenheit : kCelsius);

        // Computed under the same control word as the callback, so that x87 arithmetic rounds
        // alike and the results can be compared bit for bit. The clamp follows the conversion: 555
        // Celsius becomes 1031 Fahrenheit and ends at 999.
        const double expected = InModule([&] {
            double t = std::isnan(v) ? 0.0 : v * 256.0;
            if (fahrenheit)
                t = 32.0 + 1.8 * t;
            return t > 999.0 ? 999.0 : t < -99.0 ? -99.0 : t;
        });
        // Once clamped, the number takes at most three characters, so with the space, degree sign,
        // letter and NUL seven bytes are used.
        char expected_text[8];
        std::snprintf(expected_text, sizeof expected_text, "%3d%s", static_cast<int>(expected),
                      fahrenheit ? " \xB0"
                                   "F"
                                 : " \xB0"
                                   "C");
        ASSERT_EQ(Bits(returned), Bits(expected)) << "v bits " << std::hex << Bits(v);
        ASSERT_EQ(Shown(), expected_text) << "v bits " << std::hex << Bits(v);
    }
}

GAUGE_TEST_BOTH_PLACEMENTS(Readout);

}  // namespace
}  // namespace tempdial_test
