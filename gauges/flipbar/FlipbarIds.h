// flipbar's numbers in the simulator: the fuel variable its lamp shows and the key events its two
// buttons send. Read by the module and by gaugebench, which plays the simulator's side of them.
#pragma once

#include <cstdint>

namespace flipbar {

// The fuel state: zero while off. The simulator keeps it as a 32-bit integer.
inline constexpr uint32_t kFuelToken = 307;

enum KeyEvent : uint32_t {
    kFuelOn = 65955,   // FUEL, sent while variable 307 is non-zero
    kFuelOff = 65956,  // FUEL, sent while it is zero
    kAutoStart = 66224,
};

}  // namespace flipbar
