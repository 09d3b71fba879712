// flipbar.gau mapped at its preferred base or relocated, with a recording host connected.
#pragma once

#include "tests/gauges/loader/GaugeFixture.h"

namespace flipbar_test {

using gauge_test::InModule;

class FlipbarTest : public gauge_test::GaugeModuleTest {
protected:
    gauge::IconElement& Lamp() { return Follower<gauge::IconElement>(0); }
};

}  // namespace flipbar_test
