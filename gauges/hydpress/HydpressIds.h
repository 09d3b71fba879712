// hydpress's number in the simulator: the variable its needle shows. Read by the module and by
// gaugebench.
#pragma once

#include <cstdint>

namespace hydpress {

// The hydraulic pressure: dial number n stands for n x 4096.
inline constexpr uint32_t kPressureToken = 150;

}  // namespace hydpress
