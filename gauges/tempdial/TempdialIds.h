// tempdial's numbers in the simulator: the variables its readout reads. Read by the module and by
// gaugebench.
#pragma once

#include <cstdint>

namespace tempdial {

enum Token : uint32_t {
    kTemperatureToken = 350,  // the outside air temperature; x 256 gives degrees Celsius
    kUnitToken = 335,         // 0.0 asks for Fahrenheit
};

}  // namespace tempdial
