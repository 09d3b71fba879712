// levbank.gau mapped at its preferred base or relocated, with a recording host connected, and
// the documented lever table the tests compare against.
#pragma once

#include "tests/gauges/loader/GaugeFixture.h"

namespace levbank_test {

using gauge_test::InModule;

struct Lever {
    const char* name;
    int32_t knob;     // bitmap resource
    int32_t x;        // knob Position x; y is 153
    uint32_t token;   // vertical binding
    gauge::Box area;  // drag area in background pixels
    uint32_t key;     // key event its drag sends
};

// In the order of the background's NextList.
inline const Lever kLevers[12] = {
    {"throttle 1", 8192, 432, 128, {432, 33, 28, 175}, 65820},
    {"throttle 2", 8192, 464, 163, {464, 33, 28, 175}, 65821},
    {"throttle 3", 8192, 497, 198, {497, 33, 28, 175}, 65822},
    {"throttle 4", 8192, 529, 233, {529, 33, 28, 175}, 65823},
    {"propeller 1", 12288, 44, 129, {44, 33, 28, 175}, 65923},
    {"propeller 2", 12288, 77, 164, {77, 33, 28, 175}, 65924},
    {"propeller 3", 12288, 109, 199, {109, 33, 28, 175}, 65925},
    {"propeller 4", 12288, 142, 234, {143, 33, 28, 175}, 65926},
    {"mixture 1", 16384, 278, 130, {278, 33, 28, 175}, 65919},
    {"mixture 2", 16384, 310, 165, {310, 33, 28, 175}, 65920},
    {"mixture 3", 16384, 343, 200, {343, 33, 28, 175}, 65921},
    {"mixture 4", 16384, 375, 235, {375, 33, 28, 175}, 65922},
};

class LevbankTest : public gauge_test::GaugeModuleTest {
protected:
    gauge::SliderElement& Slider(int index) { return Follower<gauge::SliderElement>(index); }
};

}  // namespace levbank_test
