#pragma once

// A picture in the middle of its area, drawn at the screen's scale. Where the picture is see-through (a
// transparent ground, or pure black in a panel picture) the parent's ground shows, and a gauge lying
// beneath it shows through.

#include "ballastra/win32/Window.h"
#include "ballastra/win32/pictures/Pictures.h"

#include <functional>

namespace win32 {

class TGauge;

class TImage : public Window {
public:
    void Create(HWND parent, int id, core::design::Picture picture);
    // The gauge beneath the picture; it lies wholly inside the picture's area.
    void ShowThrough(TGauge& gauge);
    void SetCursor(HCURSOR cursor) { cursor_ = cursor; }

    // The pixels drawn now, at the window's dpi.
    const Pixels& Shown();

    // A press of a mouse button on the picture.
    std::function<void()> OnMouseDown;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);

    core::design::Picture picture_ = core::design::Picture::Logo;
    TGauge* gauge_ = nullptr;
    HCURSOR cursor_ = nullptr;
    int dpi_ = 0;  // of the pixels below
    Pixels shown_;
    Bitmap bitmap_;
};

}  // namespace win32
