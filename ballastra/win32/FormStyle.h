#pragma once

// Look and placement shared by the program's windows: the designed fonts and colours at a dpi, and the
// raised frames of the panels.

#include <windows.h>

#include "ballastra/core/design/Design.h"

namespace win32 {

// A designed font at `dpi`. Created once per font and dpi, kept for the program's life.
HFONT DesignedFont(const core::design::Font& font, int dpi, bool underline = false);

COLORREF ToColorRef(const core::design::Colour& colour);

// A brush of a designed colour, kept for the program's life.
HBRUSH DesignedBrush(const core::design::Colour& colour);

// A raised frame `width` pixels wide just inside `rect`: light at the top and left, shadow at the bottom and
// right.
void DrawRaisedFrame(HDC dc, const RECT& rect, int width);

// The program's icon at `size` pixels, kept for the program's life.
HICON ProgramIcon(int size);

}  // namespace win32
