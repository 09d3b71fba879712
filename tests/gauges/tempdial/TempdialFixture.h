// tempdial.dll mapped at its preferred base or relocated, its sprintf import bound to the test
// host's, with a recording host connected.
#pragma once

#include "tests/gauges/loader/GaugeFixture.h"
#include "tests/gauges/loader/Msvcrt.h"

namespace tempdial_test {

using gauge_test::InModule;

class TempdialTest : public gauge_test::GaugeModuleTest {
protected:
    TempdialTest()
        : GaugeModuleTest(gauge_test::MsvcrtImports())
    {}

    gauge::StringElement& ReadoutElement() { return Follower<gauge::StringElement>(0); }
};

}  // namespace tempdial_test
