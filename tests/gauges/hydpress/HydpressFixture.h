// hydpress.gau mapped at its preferred base or relocated, with a recording host connected.
#pragma once

#include "tests/gauges/loader/GaugeFixture.h"

namespace hydpress_test {

using gauge_test::InModule;

class HydpressTest : public gauge_test::GaugeModuleTest {
protected:
    gauge::NeedleElement& Needle() { return Follower<gauge::NeedleElement>(0); }
};

}  // namespace hydpress_test
