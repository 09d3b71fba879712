// Waits for a window of another program by its caption, saves a picture of it as the screen shows it, and
// may close it: how the run command photographs Ballastra.exe under Wine.
//
//   window_shot.exe CAPTION PICTURE.bmp [--close]
//
// Exits with 0 once the picture is saved, 1 when no such window showed within 30 seconds or the picture could
// not be written.

#include <windows.h>

#include "tests/win32/app/Capture.h"

#include <cstdio>
#include <string_view>

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_shot.exe CAPTION PICTURE.bmp [--close]\n");
        return 2;
    }
    const bool close = argc > 3 && std::wstring_view(argv[3]) == L"--close";
    HWND window = nullptr;
    for (int waited = 0; waited < 30000; waited += 20) {
        window = ::FindWindowW(nullptr, argv[1]);
        if (window && ::IsWindowVisible(window))
            break;
        window = nullptr;
        ::Sleep(20);
    }
    if (!window) {
        std::fprintf(stderr, "window_shot: no window \"%ls\"\n", argv[1]);
        return 1;
    }
    // Drawn now, by its own program, before the picture is taken.
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const bool saved = SaveWindowPicture(window, argv[2]);
    if (close)
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    return saved ? 0 : 1;
}
