/*
 * Paints a picture over its parent's ground and, once ShowThrough has been called, over a gauge
 * that it draws itself. WM_PAINT has Paint lay down ground, gauge and picture in that order on a
 * memory bitmap, then copies the result to the screen. Shown supplies the pixels and keeps them
 * until the window's dpi changes.
 */
#include "ballastra/win32/controls/Image.h"

#include "ballastra/win32/Dpi.h"
#include "ballastra/win32/controls/Gauge.h"

namespace win32 {

void TImage::Create(HWND parent, int id, core::design::Picture picture)
{
    picture_ = picture;
    CreateOwn(L"BallastraImage", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, parent, id);
}

void TImage::ShowThrough(TGauge& gauge)
{
    // The link runs both ways: the image draws the gauge, and the gauge invalidates the image when
    // its percentage changes. Only a plain pointer is kept, so the gauge must outlive the image's
    // painting.
    gauge_ = &gauge;
    gauge.SetCoveredBy(Handle());
    ::SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

const Pixels& TImage::Shown()
{
    const int dpi = WindowDpi(Handle());
    // dpi_ starts at 0, which is no real dpi, so the first call loads the pixels.
    if (dpi != dpi_) {
        shown_ = PictureAt(picture_, dpi, core::design::BlackIsSeeThrough(picture_));
        bitmap_ = Bitmap(shown_);
        dpi_ = dpi;
    }
    return shown_;
}

void TImage::Paint(HDC dc)
{
    RECT area;
    ::GetClientRect(Handle(), &area);
    const Window* parent = Window::Of(::GetParent(Handle()));
    ::FillRect(dc, &area, parent ? parent->BackgroundBrush() : ::GetSysColorBrush(COLOR_BTNFACE));
    if (gauge_) {
        // The gauge's corner in the image's coordinates. With the gauge at (40, 30) and the image
        // at (10, 10) in the parent, origin becomes (30, 20).
        POINT origin{0, 0};
        ::MapWindowPoints(gauge_->Handle(), Handle(), &origin, 1);
        gauge_->PaintTo(dc, origin);
    }
    // Must come before bitmap_ is drawn, as Shown rebuilds the bitmap after a change of dpi.
    const Pixels& pixels = Shown();
    // A client area starts at 0, so right and bottom are its size. A picture 60 wide in an area of
    // 100 starts at 20; a wider one starts at a negative place and is cut on both sides.
    bitmap_.Draw(dc, (area.right - pixels.width) / 2, (area.bottom - pixels.height) / 2);
}

LRESULT TImage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        // Drawn off the screen first, so the gauge beneath never flickers through.
        PAINTSTRUCT paint;
        const HDC dc = ::BeginPaint(Handle(), &paint);
        RECT area;
        ::GetClientRect(Handle(), &area);
        const HDC memory = ::CreateCompatibleDC(dc);
        // Made from the window's DC, since a new memory DC holds a monochrome bitmap and would
        // yield another one.
        const HBITMAP canvas = ::CreateCompatibleBitmap(dc, area.right, area.bottom);
        const HGDIOBJ previous = ::SelectObject(memory, canvas);
        Paint(memory);
        ::BitBlt(dc, 0, 0, area.right, area.bottom, memory, 0, 0, SRCCOPY);
        ::SelectObject(memory, previous);
        ::DeleteObject(canvas);
        ::DeleteDC(memory);
        ::EndPaint(Handle(), &paint);
        return 0;
    }
    case WM_SETCURSOR:
        if (cursor_) {
            ::SetCursor(cursor_);
            // TRUE ends the handling here, so the default procedure does not put the class's
            // pointer back.
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (OnMouseDown)
            OnMouseDown();
        return 0;
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace win32
