/*
 * Answers at which dpi a window is drawn and converts designed lengths, system metrics and window
 * rectangles to it. Drawing follows WindowDpi, which a test can override, while OuterRect follows
 * FrameDpi, because the system frames the window at its real dpi in either case. Newer system
 * functions are looked up once by name, with older calls as the fallback.
 */
#include "ballastra/win32/Dpi.h"

namespace win32 {

namespace {

int testDpi = 0;

// Functions of newer Windows versions, looked up so that the program still starts on Windows 7.
template <typename Function>
Function User32Function(const char* name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name)));
}

int SystemDpi()
{
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignedDpi;
}

// The dpi the system frames the window at, whatever the tests ask for.
int FrameDpi(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    // Without the newer function, without a window or on a result of 0, the system's dpi stands
    // in.
    if (getDpiForWindow && window)
        if (const UINT dpi = getDpiForWindow(window))
            return static_cast<int>(dpi);
    return SystemDpi();
}

}  // namespace

int WindowDpi(HWND window)
{
    return testDpi != 0 ? testDpi : FrameDpi(window);
}

int Scaled(int designed, int dpi)
{
    // MulDiv rounds to the nearest pixel: 13 at 144 dpi is 19.5 and gives 20.
    return ::MulDiv(designed, dpi, kDesignedDpi);
}

int SystemMetric(int index, int dpi)
{
    using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
    static const auto forDpi = User32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (forDpi)
        return forDpi(index, static_cast<UINT>(dpi));
    // The plain metric is for the system's dpi, so it is scaled from there: 16 at a system dpi of
    // 96 becomes 24 for 144.
    return ::MulDiv(::GetSystemMetrics(index), dpi, SystemDpi());
}

RECT OuterRect(HWND window, const RECT& client, bool withMenu)
{
    using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    RECT outer = client;
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(::GetWindowLongW(window, GWL_EXSTYLE));
    if (adjustForDpi)
        adjustForDpi(&outer, style, withMenu, exStyle, static_cast<UINT>(FrameDpi(window)));
    else
        ::AdjustWindowRectEx(&outer, style, withMenu, exStyle);
    return outer;
}

void SetDpiForTesting(int dpi)
{
    testDpi = dpi;
}

}  // namespace win32
