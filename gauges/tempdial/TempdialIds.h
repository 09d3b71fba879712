// tempdial's numbers: the variables its readout reads in the simulator, and its bitmap. Read by the
// module, by the art program that draws its bitmap, and by gaugebench.
#pragma once

#include <cstdint>

namespace tempdial {

enum Token : uint32_t {
    kTemperatureToken = 350,  // the outside air temperature; x 256 gives degrees Celsius
    kUnitToken = 335,         // 0.0 asks for Fahrenheit
};

// The module's bitmap resources, by resource id.
enum Bitmap : int32_t {
    kBackgroundBitmap = 100,
};

}  // namespace tempdial
