/*
 * Draws a container's ground and frame, and gives its child controls matching colours. Create
 * settles the frame kind and the brush, and HandleMessage sends both screen painting and printing
 * to Paint. The brush in ground_ ties these together: Paint fills with it, and colour requests
 * from static controls and buttons are answered with it, so the children blend into the panel.
 */
#include "ballastra/win32/controls/Panel.h"

#include "ballastra/win32/FormStyle.h"
#include "ballastra/win32/Text.h"

namespace win32 {

void TPanel::Create(HWND parent, int id, const std::string& caption, Frame frame,
                    std::optional<core::design::Colour> ground)
{
    frame_ = frame;
    // Both fields are set before the window exists, so its first paint finds them. The system
    // colour brush belongs to Windows and must not be deleted.
    ground_ = ground ? DesignedBrush(*ground) : ::GetSysColorBrush(COLOR_BTNFACE);
    CreateOwn(L"BallastraPanel", Wide(caption), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
              WS_EX_CONTROLPARENT, parent, id);
}

void TPanel::SetFrameWidth(int pixels)
{
    frameWidth_ = pixels;
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

HBRUSH TPanel::BackgroundBrush() const
{
    return ground_;
}

void TPanel::Paint(HDC dc)
{
    RECT area;
    ::GetClientRect(Handle(), &area);
    ::FillRect(dc, &area, ground_);
    if (frame_ == Frame::Raised) {
        DrawRaisedFrame(dc, area, frameWidth_);
        return;
    }
    // A group box: an etched frame from the middle of the caption's height, the caption on it at the left.
    const HGDIOBJ previous = ::SelectObject(dc, font_ ? font_ : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    RECT edge = area;
    edge.top += metrics.tmHeight / 2;
    ::DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
    const std::wstring caption = WindowText(Handle());
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    const int indent = metrics.tmAveCharWidth * 2;
    // Clears the etched line behind the caption, 2 pixels wider on both sides: with an indent of
    // 12 and a caption 40 wide it covers 10 to 54.
    RECT text{area.left + indent - 2, area.top, area.left + indent + extent.cx + 2, area.top + metrics.tmHeight};
    ::FillRect(dc, &text, ground_);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    ::TextOutW(dc, area.left + indent, area.top, caption.c_str(), static_cast<int>(caption.size()));
    ::SelectObject(dc, previous);
}

LRESULT TPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Reports the erasing as done, since Paint fills the whole client area itself; a separate
        // erase would flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = ::BeginPaint(Handle(), &paint);
        Paint(dc);
        ::EndPaint(Handle(), &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            ::InvalidateRect(Handle(), nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_SETTEXT: {
        // The text must change before the repaint, as Paint reads the caption back from the
        // window.
        const LRESULT result = Window::HandleMessage(message, wParam, lParam);
        ::InvalidateRect(Handle(), nullptr, TRUE);
        return result;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        LRESULT result = 0;
        // The child's own object may answer first; the panel's colours are the fallback.
        if (NotifyChild(message, wParam, lParam, result))
            return result;
        // The children's text stands on the panel's ground.
        const HDC dc = reinterpret_cast<HDC>(wParam);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
        LOGBRUSH brush{};
        ::GetObjectW(ground_, sizeof brush, &brush);
        ::SetBkColor(dc, brush.lbColor);
        return reinterpret_cast<LRESULT>(ground_);
    }
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace win32
