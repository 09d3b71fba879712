/*
 * Copies a window's rectangle from the screen into a memory bitmap and writes it out as file
 * header, info header and pixel rows. The source is the screen, so anything covering the window is
 * in the picture too. The target folder comes from the environment.
 */
#include "tests/win32/app/Capture.h"

#include <cstdint>
#include <fstream>
#include <vector>

bool SaveWindowPicture(HWND window, const std::wstring& path)
{
    RECT outer;
    if (!::GetWindowRect(window, &outer))
        return false;
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // A positive height stores the bottom row first, as the file does, so the pixels are written
    // unchanged.
    info.bmiHeader = {sizeof info.bmiHeader, width, height, 1, 24, BI_RGB, 0, 3780, 3780, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = ::SelectObject(memory, bitmap);
    const bool copied = ::BitBlt(memory, 0, 0, width, height, screen, outer.left, outer.top, SRCCOPY) != 0;
    ::GdiFlush();
    // Rows are padded to four bytes: a width of 101 gives 303, rounded up to 304.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t pixels = stride * static_cast<std::uint32_t>(height);
    BITMAPFILEHEADER file{0x4D42, 14 + 40 + pixels, 0, 0, 14 + 40};
    std::ofstream out(path.c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(static_cast<const char*>(bits), pixels);
    ::SelectObject(memory, previous);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return copied && out.good();
}

std::wstring ScreenshotFolder()
{
    wchar_t folder[MAX_PATH] = {};
    // For a value that doesn't fit, the length returned is the size needed, so it counts as not
    // set.
    const DWORD length = ::GetEnvironmentVariableW(L"BALLASTRA_SCREENSHOTS", folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(folder) : std::wstring();
}
