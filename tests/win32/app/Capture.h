#pragma once

// Pictures of windows as the screen shows them, for people to look at.

#include <windows.h>

#include <string>

// Writes what the screen shows of `window` (frame included) as a 24-bit bitmap file; false on failure.
bool SaveWindowPicture(HWND window, const std::wstring& path);

// The folder the GUI test runner collects pictures from (%BALLASTRA_SCREENSHOTS%), or "" when not set.
std::wstring ScreenshotFolder();
