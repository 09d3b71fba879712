#pragma once

// Pixels per inch. The windows are laid out in pixels of the designed 96-dpi layout and shown at the
// scale of the monitor they are on (per-monitor awareness from the manifest; on Windows 7 the system's).

#include <windows.h>

namespace win32 {

inline constexpr int kDesignedDpi = 96;

// The dpi a window's contents are drawn at.
int WindowDpi(HWND window);

// A designed length at `dpi`.
int Scaled(int designed, int dpi);

// Windows 10's per-dpi system metric, or the system's one where it is missing.
int SystemMetric(int index, int dpi);

// The outer rectangle of a window of `style` whose window area is `client`, as the system frames it.
RECT OuterRect(HWND window, const RECT& client, bool withMenu);

// For tests: draws every window at this dpi instead of the monitor's (0: the monitor's).
void SetDpiForTesting(int dpi);

}  // namespace win32
