// The emulator's engine is made once per process: modules opened one after another share it, each
// running its own code though they all load at the same address.
#include <gtest/gtest.h>

#include "gauges/host/Machine.h"
#include "tests/gaugebench/BenchFixture.h"

namespace gaugebench_test {
namespace {

using gauge_host::KeyEvent;
using gauge_host::Machine;

// Opens the module, clicks at (x, y) and returns the key events sent.
std::vector<KeyEvent> ClickOn(const std::string& module, int32_t x, int32_t y)
{
    StartedGauge started(KitModule(module));
    started.gauge->Click(x, y);
    return started.host->TakeKeyEvents();
}

TEST(Engine, ModulesOpenedOneAfterAnotherShareOneAndRunTheirOwnCode)
{
    ClickOn("flipbar.gau", 50, 10);  // this process's engine is made by now
    const int made = Machine::EnginesMade();
    struct Case {
        const char* module;
        int32_t x, y;
        std::vector<KeyEvent> sent;
    };
    const Case cases[] = {
        {"levbank.gau", 440, 125, {{65820, 8224}}}, {"flipbar.gau", 50, 10, {{65956, 0}}},
        {"levbank.gau", 50, 175, {{65923, 4960}}},  {"hydpress.gau", 151, 151, {}},
        {"flipbar.gau", 10, 10, {{66224, 0}}},      {"levbank.gau", 500, 40, {{65822, 13773}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        EXPECT_EQ(ClickOn(c.module, c.x, c.y), c.sent);
    }
    EXPECT_EQ(Machine::EnginesMade(), made);

    {  // two modules open at once need an engine each
        StartedGauge levbank(KitModule("levbank.gau"));
        StartedGauge flipbar(KitModule("flipbar.gau"));
        flipbar.gauge->Click(50, 10);
        levbank.gauge->Click(440, 125);
        EXPECT_EQ(flipbar.host->TakeKeyEvents(), (std::vector<KeyEvent>{{65956, 0}}));
        EXPECT_EQ(levbank.host->TakeKeyEvents(), (std::vector<KeyEvent>{{65820, 8224}}));
    }
    EXPECT_LE(Machine::EnginesMade(), made + 1);
    EXPECT_EQ(ClickOn("levbank.gau", 440, 125), (std::vector<KeyEvent>{{65820, 8224}}));
    EXPECT_LE(Machine::EnginesMade(), made + 1);
}

}  // namespace
}  // namespace gaugebench_test
