// hydpress's numbers: the variable its needle shows in the simulator, and its bitmaps. Read by the
// module, by the art program that draws its bitmaps, and by gaugebench.
#pragma once

#include <cstdint>

namespace hydpress {

// The hydraulic pressure: dial number n stands for n x 4096.
inline constexpr uint32_t kPressureToken = 150;

// The module's bitmap resources, by resource id.
enum Bitmap : int32_t {
    kDialBitmap = 4096,
    kNeedleBitmap = 8192,  // points towards +x; its pivot is (6, 8)
};

}  // namespace hydpress
