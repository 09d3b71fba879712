// flipbar's numbers: the fuel variable its lamp shows and the key events its two buttons send in the
// simulator, and its bitmaps. Read by the module, by the art program that draws its bitmaps, and by
// gaugebench, which plays the simulator's side of them.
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

// The module's bitmap resources, by resource id. The lamp is an icon: its picture 0 is the dark lamp's
// bitmap, its picture 1 the lit lamp's.
enum Bitmap : int32_t {
    kBackgroundBitmap = 4096,
    kLampDarkBitmap = 8192,
    kLampLitBitmap = 8195,
};

}  // namespace flipbar
