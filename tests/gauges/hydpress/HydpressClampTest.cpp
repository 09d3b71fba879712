// pressure_clamp_callback: variable 150 limited to the dial, 0 to 20480, in the value returned and
// in Value alike.
#include "tests/gauges/hydpress/HydpressFixture.h"

#include <limits>

namespace hydpress_test {
namespace {

using gauge_test::Bits;
using gauge_test::FromBits;

// Runs the needle's callback on chosen doubles and compares the results by bit pattern, because
// 0.0 and -0.0 compare equal as doubles. SetUp connects the host before a test touches the
// needle's record; a test then stores a value, calls through InModule, and checks both the double
// returned and the Value left behind. One test hands over a separate variable to show that the
// module's own bytes stay unchanged.
class Clamp : public HydpressTest {
protected:
    void SetUp() override { Connect(); }

    double Call()
    {
        return InModule([&] { return Needle().Callback(&Needle().Variable); });
    }
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Case {
    const char* name;
    uint64_t value;  // Value before the call, as stored
    uint64_t after;  // the value returned and left in Value
};

// Adding 1 to the bits of a positive finite double gives the next larger one, so Bits(20480.0) + 1
// is the closest input above the upper limit.
const Case kCases[] = {
    {"0 passes", Bits(0.0), Bits(0.0)},
    {"20480 passes", Bits(20480.0), Bits(20480.0)},
    {"10240 passes", Bits(10240.0), Bits(10240.0)},
    {"the smallest positive double passes", 1, 1},
    {"25000 becomes 20480", Bits(25000.0), Bits(20480.0)},
    {"20480.5 becomes 20480", Bits(20480.5), Bits(20480.0)},
    {"the double after 20480 becomes 20480", Bits(20480.0) + 1, Bits(20480.0)},
    {"-1 becomes 0", Bits(-1.0), Bits(0.0)},
    {"the smallest negative double becomes 0", 0x8000000000000001, Bits(0.0)},
    {"-0.0 passes with its sign", Bits(-0.0), Bits(-0.0)},
    {"a quiet NaN becomes 0", 0x7FF8000000000000, Bits(0.0)},
    {"a negative NaN becomes 0", 0xFFF8000000000000, Bits(0.0)},
    {"a signalling NaN becomes 0", 0x7FF0000000000001, Bits(0.0)},
    {"+infinity becomes 20480", Bits(kInfinity), Bits(20480.0)},
    {"-infinity becomes 0", Bits(-kInfinity), Bits(0.0)},
};

TEST_P(Clamp, LimitsTheValueToTheDialAndStoresItBack)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Copied as bytes, since loading a signalling NaN as a double can quiet it before the
        // callback sees it.
        std::memcpy(&Needle().Variable.Value, &c.value, 8);
        const double returned = Call();
        uint64_t stored;
        std::memcpy(&stored, &Needle().Variable.Value, 8);
        EXPECT_EQ(Bits(returned), c.after);
        EXPECT_EQ(stored, c.after);
    }
    EXPECT_TRUE(host.calls.empty());
}

// The callback writes Value alone, and reads the variable it is handed.
TEST_P(Clamp, WritesOnlyTheVariableItIsHanded)
{
    // Out of range on purpose: a callback that clamped the record instead of its argument would
    // turn 30000 into 20480 and fail the byte comparison below. The snapshot has to follow this
    // store.
    Needle().Variable.Value = 30000.0;
    std::vector<unsigned char> before(module.Base(), module.Base() + module.Size());
    gauge::TokenVariable other{};
    other.Value = -5.0;
    EXPECT_EQ(InModule([&] { return Needle().Callback(&other); }), 0.0);
    EXPECT_EQ(Bits(other.Value), Bits(0.0));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), module.Base()));
}

GAUGE_TEST_BOTH_PLACEMENTS(Clamp);

}  // namespace
}  // namespace hydpress_test
