#pragma once

// The start screen as designed: one picture filling a borderless window, and its timer.

#include "ballastra/core/design/Design.h"

namespace core::design::startscreen {

inline constexpr Size kClientSize{462, 321};

// Until the configuration sets the display time.
inline constexpr int kTimer1Interval = 2000;

}  // namespace core::design::startscreen
