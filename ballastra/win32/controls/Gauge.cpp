/*
 * Keeps a progress and its maximum and paints them as a percentage bar. Both setters bring their
 * values into range and hand them to SetState, which stores them and refreshes the window. All
 * drawing is in PaintTo: WM_PAINT calls it for the gauge's own window, and a window lying over the
 * gauge can call it with an offset for its own canvas.
 */
#include "ballastra/win32/controls/Gauge.h"

#include "ballastra/core/ControlRules.h"
#include "ballastra/win32/FormStyle.h"

#include <algorithm>
#include <string>

namespace win32 {

namespace {

std::wstring PercentText(std::int32_t percent)
{
    return std::to_wstring(percent) + L"%";
}

}  // namespace

void TGauge::Create(HWND parent, int id)
{
    CreateOwn(L"BallastraGauge", PercentText(0), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, parent, id);
}

std::int32_t TGauge::PercentDone() const
{
    return core::GaugePercent(progress_, max_);
}

void TGauge::SetProgress(std::int32_t progress)
{
    // std::clamp needs a maximum of at least 0, which holds because SetMaxValue refuses a negative
    // one.
    SetState(std::clamp(progress, 0, max_), max_);
}

void TGauge::SetMaxValue(std::int32_t max)
{
    core::CheckGaugeMaximum(max);
    // Progress 80 of 100 with a new maximum of 50 becomes 50 of 50.
    SetState(std::min(progress_, max), max);
}

void TGauge::SetState(std::int32_t progress, std::int32_t max)
{
    // Must be read before the fields change. The new values are stored even if the percentage
    // stays the same, so small steps still add up.
    const std::int32_t before = PercentDone();
    progress_ = progress;
    max_ = max;
    if (PercentDone() == before)
        return;
    ::SetWindowTextW(Handle(), PercentText(PercentDone()).c_str());
    ::InvalidateRect(Handle(), nullptr, FALSE);
    // The covering window paints the gauge into its own picture, so it would go on showing the old
    // bar if only the gauge were invalidated.
    if (coveredBy_)
        ::InvalidateRect(coveredBy_, nullptr, FALSE);
}

void TGauge::PaintTo(HDC dc, POINT origin) const
{
    RECT area;
    ::GetClientRect(Handle(), &area);
    ::OffsetRect(&area, origin.x, origin.y);
    const HBRUSH ground = DesignedBrush(core::design::kWhite);
    const HBRUSH fill = DesignedBrush(core::design::kNavy);
    ::FillRect(dc, &area, ground);
    ::FrameRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));

    RECT inner = area;
    ::InflateRect(&inner, -1, -1);
    // Multiplied before dividing, as percent / 100 alone would be 0 below 100. An inner width of
    // 200 at 43 percent gives 8600 / 100 = 86 pixels.
    const int fillWidth = (inner.right - inner.left) * PercentDone() / 100;
    const RECT filled{inner.left, inner.top, inner.left + fillWidth, inner.bottom};
    const RECT rest{filled.right, inner.top, inner.right, inner.bottom};
    ::FillRect(dc, &filled, fill);

    // The text in the colour it stands out against on each side of the fill's edge.
    const std::wstring text = PercentText(PercentDone());
    const HGDIOBJ previousFont = ::SelectObject(dc, font_ ? font_ : ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    // Each call draws the whole text centred in the same box but clipped to one side, so a
    // character lying across the fill's edge changes colour within itself. Clip regions only
    // shrink under IntersectClipRect; without RestoreDC the second side would have nothing left to
    // draw in.
    auto write = [&](const RECT& clip, const core::design::Colour& colour) {
        const int saved = ::SaveDC(dc);
        ::IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
        ::SetTextColor(dc, ToColorRef(colour));
        RECT box = inner;
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        ::RestoreDC(dc, saved);
    };
    write(rest, core::design::kNavy);
    write(filled, core::design::kWhite);
    ::SelectObject(dc, previousFont);
}

LRESULT TGauge::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Reports the ground as erased, because PaintTo covers the whole client area and an extra
        // erase would flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = ::BeginPaint(Handle(), &paint);
        PaintTo(dc, POINT{0, 0});
        ::EndPaint(Handle(), &paint);
        return 0;
    }
    case WM_SETFONT:
        // The font is borrowed: the gauge never deletes it, so it has to stay valid while the
        // gauge uses it.
        font_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            ::InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace win32
