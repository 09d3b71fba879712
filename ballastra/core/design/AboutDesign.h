#pragma once

// The About window as designed: the logo at the left, a column of lines at the right, a line and the OK
// button below. Places are relative to the window area; the lines' texts are in core/Texts.h.

#include "ballastra/core/design/Design.h"

namespace core::design::about {

inline constexpr Size kClientSize{339, 184};

inline constexpr Rect kImage1{8, 16, 103, 84};
inline constexpr Rect kLabel1{136, 8, 195, 30};  // the program's name in kTitleFont
inline constexpr Font kTitleFont{"Serpentine", 24, true};
inline constexpr Rect kLabel2{136, 40, 195, 16};
inline constexpr Rect kLabel3{136, 56, 195, 16};
inline constexpr Rect kLabel4{136, 72, 195, 16};
inline constexpr Rect kLabel5{136, 88, 195, 16};
inline constexpr Rect kLabel7{136, 104, 195, 16};
inline constexpr Rect kLabel6{136, 120, 195, 16};  // the home page address: blue, underlined, a link
inline constexpr Rect kBevel1{8, 136, 321, 2};
inline constexpr Caption kButton1{"OK", {256, 152, 75, 25}};

}  // namespace core::design::about
