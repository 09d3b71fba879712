// flipbar.gau mapped at its preferred base or relocated, with a recording host connected.
#pragma once

#include "tests/gauges/loader/GaugeFixture.h"

namespace flipbar_test {

using gauge_test::in_module;

class FlipbarTest : public gauge_test::GaugeModuleTest {
protected:
    gauge::IconElement& lamp() { return follower<gauge::IconElement>(0); }
};

}  // namespace flipbar_test
