#pragma once

// A line that divides a window: etched, horizontal or vertical by its designed shape.

#include "ballastra/win32/Window.h"

namespace win32 {

class TBevel : public Window {
public:
    void Create(HWND parent, int id, bool vertical);
};

}  // namespace win32
