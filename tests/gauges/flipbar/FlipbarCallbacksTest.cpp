// The lamp's picture from the first four bytes of variable 307's Value, and the FUEL click, which
// chooses its key event from all eight bytes taken as a double.
#include "tests/gauges/flipbar/FlipbarFixture.h"

namespace flipbar_test {
namespace {

using gauge_test::Bits;

constexpr uint32_t kFuelOn = 65955;
constexpr uint32_t kFuelOff = 65956;

class Callbacks : public FlipbarTest {
protected:
    void SetUp() override
    {
        const gauge::MouseArea* list = MouseList();  // connects the host
        fuelButton = list[5].Callback;
        ASSERT_TRUE(module.Contains(reinterpret_cast<void*>(fuelButton)));
    }

    void Store(uint64_t pattern) { std::memcpy(&Lamp().Variable.Value, &pattern, 8); }

    double LampPicture(gauge::TokenVariable* variable)
    {
        return InModule([&] { return Lamp().Callback(variable); });
    }

    // Clicks FUEL; checks that exactly one event was sent, with value 0, and that the callback
    // handed back send_key_event's result. Returns the event sent.
    uint32_t Click(gauge::Point* pointer = nullptr, uint32_t flags = kClickFlags)
    {
        gauge::Point inside{20, 12};
        host.keyEventResult += 0x01010101;
        host.calls.clear();
        const uint32_t result = InModule([&] { return fuelButton(pointer ? pointer : &inside, flags); });
        EXPECT_EQ(result, host.keyEventResult);
        EXPECT_EQ(host.calls.size(), 1u);
        if (host.calls.size() != 1)
            return 0;
        EXPECT_EQ(host.calls[0].operation, "send_key_event");
        EXPECT_EQ(host.calls[0].args.at(1), 0u);
        return static_cast<uint32_t>(host.calls[0].args.at(0));
    }

    static constexpr uint32_t kClickFlags = 0x20000000;
    gauge::MouseCallback fuelButton = nullptr;
};

struct Pattern {
    const char* name;
    uint64_t value;  // the 8 bytes of Value, lowest first in memory
    double picture;
    uint32_t event;
};

const Pattern kPatterns[] = {
    {"all zero", 0, 0.0, kFuelOff},
    {"the integer 1", 0x0000000000000001, 1.0, kFuelOn},
    {"the integer -1", 0x00000000FFFFFFFF, 1.0, kFuelOn},
    {"the double 1.0", 0x3FF0000000000000, 0.0, kFuelOn},
    {"the double -1.0", 0xBFF0000000000000, 0.0, kFuelOn},
    {"the double -0.0", 0x8000000000000000, 0.0, kFuelOff},
    {"a quiet NaN", 0x7FF8000000000000, 0.0, kFuelOff},
    {"a negative NaN", 0xFFF8000000000000, 0.0, kFuelOff},
    {"a NaN with a low payload", 0x7FF0000000000001, 1.0, kFuelOff},
    {"+infinity", 0x7FF0000000000000, 0.0, kFuelOn},
};

TEST_P(Callbacks, LampAndFuelClickFollowTheValue)
{
    for (const Pattern& p : kPatterns) {
        SCOPED_TRACE(p.name);
        Store(p.value);
        EXPECT_EQ(Bits(LampPicture(&Lamp().Variable)), Bits(p.picture));
        EXPECT_EQ(Click(), p.event);
    }
}

// The lamp reads the variable it is handed; the button reads the lamp's record.
TEST_P(Callbacks, LampReadsTheVariableItIsHanded)
{
    Store(0);
    gauge::TokenVariable other{};
    other.Value = gauge_test::FromBits(1);
    EXPECT_EQ(LampPicture(&other), 1.0);
    other.Value = 0.0;
    Store(1);
    EXPECT_EQ(LampPicture(&other), 0.0);
}

TEST_P(Callbacks, TwoClicksWithoutAChangeSendTheSameEventTwice)
{
    Store(0x0000000000000001);
    EXPECT_EQ(Click(), kFuelOn);
    EXPECT_EQ(Click(), kFuelOn);
    Store(0);
    EXPECT_EQ(Click(), kFuelOff);
    EXPECT_EQ(Click(), kFuelOff);
}

TEST_P(Callbacks, PointerAndFlagsDoNotMatter)
{
    gauge::Point pointers[] = {{0, 0}, {36, 23}, {-5, 1000}, {INT32_MIN, INT32_MAX}};
    for (uint64_t value : {uint64_t{0}, uint64_t{1}})
        for (gauge::Point& pointer : pointers)
            for (uint32_t flags : {0u, 1u, 0x20000000u, 0xFFFFFFFFu}) {
                Store(value);
                EXPECT_EQ(Click(&pointer, flags), value ? kFuelOn : kFuelOff) << pointer.X << ", " << flags;
            }
}

// Neither callback writes a record: the lamp leaves Value as the host stored it.
TEST_P(Callbacks, WriteNoRecord)
{
    Store(0x7FF0000000000001);
    std::vector<unsigned char> before(module.Base(), module.Base() + module.Size());
    LampPicture(&Lamp().Variable);
    Click();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), module.Base()));
}

GAUGE_TEST_BOTH_PLACEMENTS(Callbacks);

}  // namespace
}  // namespace flipbar_test
