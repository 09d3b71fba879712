// The emulated host and the 32-bit loader (under qemu-i386) run each module's callbacks over the
// same few thousand inputs and must agree call for call: results bit for bit, texts, what the
// callbacks leave in the records, the key events sent and the results handed back.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/gaugebench/BenchFixture.h"
#include "tests/gaugebench/sweep/Sweep.h"

namespace gaugebench_test {
namespace {

// Lets the sweep drive a module inside PanelHost's emulator: addresses are the module's 32-bit
// ones, so records are copied in and out with Read and Write. It keeps a reference, so the
// PanelHost must outlive it.
class EmulatedHost : public gauge_sweep::SweepHost {
public:
    // One block the size of a gauge::Point is allocated here, and Scratch() returns it on every
    // call, so a later write replaces an earlier one.
    explicit EmulatedHost(gauge_host::PanelHost& host)
        : host_(host),
          scratch_(host.Emulator().Allocate(sizeof(gauge::Point)))
    {}
    void Read(uint32_t address, void* out, uint32_t size) override { host_.Emulator().Read(address, out, size); }
    void Write(uint32_t address, const void* data, uint32_t size) override
    {
        host_.Emulator().Write(address, data, size);
    }
    double CallValue(uint32_t callback, uint32_t variable) override
    {
        return host_.Emulator().CallDouble(callback, {variable});
    }
    double CallString(uint32_t callback, double value) override
    {
        // A double argument takes two 32-bit stack words, low word first: 1.0 goes as 0x00000000,
        // 0x3FF00000. Swapping them would hand the callback another number.
        uint32_t words[2];
        std::memcpy(words, &value, sizeof words);
        return host_.Emulator().CallDouble(callback, {words[0], words[1]});
    }
    uint32_t CallMouse(uint32_t callback, uint32_t pointer, uint32_t flags) override
    {
        return host_.Emulator().CallWord(callback, {pointer, flags});
    }
    uint32_t Scratch() override { return scratch_; }
    std::vector<std::pair<uint32_t, int32_t>> TakeKeyEvents() override
    {
        std::vector<std::pair<uint32_t, int32_t>> events;
        for (const gauge_host::KeyEvent& event : host_.TakeKeyEvents())
            events.emplace_back(event.id, event.value);
        return events;
    }
    void SetKeyEventResult(uint32_t result) override { host_.keyEventResult = result; }

private:
    gauge_host::PanelHost& host_;
    uint32_t scratch_;
};

std::vector<std::string> Lines(const std::string& text)
{
    // A newline at the very end adds no empty line, while empty lines in between are kept, so
    // indexes stay aligned between the two outputs.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class Agreement : public testing::TestWithParam<const char*> {};

TEST_P(Agreement, EmulatedHostAndLoaderAgreeCallForCall)
{
    const std::string module = KitModule(GetParam());
    const Finished loader = RunProgram(QEMU_I386, {"-L", "/", LOADER_SWEEP, QString::fromStdString(module)});
    ASSERT_EQ(loader.exitCode, 0) << loader.err;

    StartedGauge started(module);
    EmulatedHost host(*started.host);
    std::ostringstream emulated;
    gauge_sweep::Sweep(host, started.gauge->HeaderAddress(), started.gauge->MouseAreas().front().address, emulated);

    const std::vector<std::string> expected = Lines(loader.out);
    const std::vector<std::string> found = Lines(emulated.str());
    // Without this floor, two outputs that were both empty or cut short alike would count as
    // agreement.
    EXPECT_GE(expected.size(), 2000u);
    // The loop below indexes `found` by the length of `expected`, so unequal lengths must end the
    // test here.
    ASSERT_EQ(found.size(), expected.size());
    // Counts every differing line, but only the first five are printed: the increment runs only
    // after a mismatch, so one early slip does not flood the log.
    int differences = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        if (found[i] != expected[i] && ++differences <= 5)
            ADD_FAILURE() << "call " << i << "\n  loader:   " << expected[i] << "\n  emulated: " << found[i];
    EXPECT_EQ(differences, 0);
}

INSTANTIATE_TEST_SUITE_P(KitModules, Agreement,
                         testing::Values("tempdial.dll", "levbank.gau", "flipbar.gau", "hydpress.gau"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the part from the dot on is dropped: "levbank.gau"
                             // becomes "levbank".
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
}  // namespace gaugebench_test
