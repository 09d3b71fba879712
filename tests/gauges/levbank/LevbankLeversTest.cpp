// The twelve drag callbacks: the pointer's height over the background becomes a lever position
// from 0 (bottom) to 16384 (top), sent as the lever's key event.
#include "tests/gauges/levbank/LevbankFixture.h"

#include <climits>
#include <random>

namespace levbank_test {
namespace {

// The drag areas in list order: throttles, propellers, mixtures, engines 1 to 4 (as kLevers).
std::vector<gauge::MouseCallback> DragCallbacks(const gauge::MouseArea* list)
{
    std::vector<gauge::MouseCallback> callbacks;
    for (; list->Type != gauge::kEndOfList; ++list)
        if (list->Type == gauge::kActiveArea)
            callbacks.push_back(list->Callback);
    return callbacks;
}

// The lever position in plain integer arithmetic: the difference and product wrap in 32 bits,
// the division truncates toward zero, and only the top is clamped.
int32_t ExpectedPosition(int32_t height, int32_t y)
{
    const auto d = static_cast<int32_t>(static_cast<uint32_t>(height) - static_cast<uint32_t>(y));
    const auto n = static_cast<int32_t>(static_cast<uint32_t>(d) * 16384u);
    return std::min(n / height, 16384);
}

class Levers : public LevbankTest {
protected:
    void SetUp() override { callbacks = DragCallbacks(MouseList()); }

    // Drags with `callback` at height y; returns the value it sent, checking it sent one event, of
    // `key`, and returned 0.
    int32_t Drag(gauge::MouseCallback callback, int32_t y, uint32_t key = 65820, uint32_t flags = 0)
    {
        host.calls.clear();
        gauge::Point pointer{14, y};
        const uint32_t result = InModule([&] { return callback(&pointer, flags); });
        EXPECT_EQ(result, 0u);
        EXPECT_EQ(host.calls.size(), 1u);
        if (host.calls.size() != 1)
            return INT32_MAX;
        EXPECT_EQ(host.calls[0].operation, "send_key_event");
        EXPECT_EQ(host.calls[0].args.at(0), key);
        return static_cast<int32_t>(host.calls[0].args.at(1));
    }

    std::vector<gauge::MouseCallback> callbacks;
};

TEST_P(Levers, EachAreaSendsItsOwnLeversKeyEvent)
{
    ASSERT_EQ(callbacks.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(kLevers[i].name);
        EXPECT_EQ(Drag(callbacks[i], 125, kLevers[i].key), 8224);
    }
}

TEST_P(Levers, PointerHeightBecomesLeverPosition)
{
    struct Case {
        int32_t y;
        int32_t sent;
    };
    const Case cases[] = {
        {0, 16384},    // top of the background
        {-1, 16384},   // above it: clamped
        {251, 0},      // bottom
        {125, 8224},   //
        {175, 4960},   //
        {252, -65},    // below the bottom: truncated toward zero, not -66
        {300, -3198},  // no lower bound
    };
    host.image.Size.Height = 251;
    for (const Case& c : cases) {
        SCOPED_TRACE("y = " + std::to_string(c.y));
        EXPECT_EQ(Drag(callbacks[0], c.y), c.sent);
    }
}

TEST_P(Levers, FlagsDoNotMatter)
{
    for (uint32_t flags : {0u, 1u, 0x00800000u, 0xFFFFFFFFu})
        EXPECT_EQ(Drag(callbacks[5], 175, 65924, flags), 4960) << "flags " << flags;
}

TEST_P(Levers, BackgroundHeightIsReadAtEveryCall)
{
    host.image.Size.Height = 251;
    EXPECT_EQ(Drag(callbacks[11], 125, 65922), 8224);
    host.image.Size.Height = 502;
    EXPECT_EQ(Drag(callbacks[11], 125, 65922), 12304);
    host.image.Size.Height = 125;
    EXPECT_EQ(Drag(callbacks[11], 125, 65922), 0);
}

// The quotient is formed in floating point under the x87's Windows precision; truncated, it must
// equal integer division everywhere, including where the 32-bit product wraps.
TEST_P(Levers, FloatingPointQuotientMatchesIntegerDivision)
{
    const int32_t heights[] = {1, 2, 3, 7, 251, 600, 65535, 131072, 1 << 24, INT32_MAX};
    const int32_t ys[] = {INT32_MIN, INT32_MIN + 1, -131073, -131072,       -1,       0, 1, 124, 131071, 131072,
                          131073,    262144,        1 << 24, INT32_MAX - 1, INT32_MAX};
    for (int32_t height : heights)
        for (int32_t y : ys) {
            host.image.Size.Height = height;
            EXPECT_EQ(Drag(callbacks[0], y), ExpectedPosition(height, y)) << "H " << height << ", y " << y;
        }

    std::mt19937 random(2024);
    std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 20000; ++i) {
        const int32_t height = std::max(1, static_cast<int32_t>(random() >> (1 + random() % 31)));
        const int32_t y = i % 2 ? any(random) : height - static_cast<int32_t>(random() % 3 * height) / 2;
        host.image.Size.Height = height;
        ASSERT_EQ(Drag(callbacks[0], y), ExpectedPosition(height, y)) << "H " << height << ", y " << y;
    }
}

// A host that hands over a background of height 0 breaks the callbacks' contract; they still send
// a defined value: the top for +infinity, INT32_MIN (the FPU's answer) for -infinity and 0/0.
TEST_P(Levers, ZeroHeightSendsADefinedValue)
{
    host.image.Size.Height = 0;
    EXPECT_EQ(Drag(callbacks[0], -5), 16384);
    EXPECT_EQ(Drag(callbacks[0], 5), INT32_MIN);
    EXPECT_EQ(Drag(callbacks[0], 0), INT32_MIN);
}

// The callbacks keep no state and write nothing: the sliders and the list stay as they were.
TEST_P(Levers, CallbacksWriteNoRecord)
{
    std::vector<unsigned char> before(module.Base(), module.Base() + module.Size());
    for (int i = 0; i < 12; ++i)
        Drag(callbacks[i], 40 * i - 20, kLevers[i].key);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), module.Base()));
}

GAUGE_TEST_BOTH_PLACEMENTS(Levers);

}  // namespace
}  // namespace levbank_test
