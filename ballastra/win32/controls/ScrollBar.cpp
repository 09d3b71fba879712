/*
 * Keeps a scroll bar's stored position, its thumb and its listener in step. Notified turns
 * WM_HSCROLL requests into target positions and SetMax lowers a position that is too high, both
 * through SetPosition, which clamps, moves the thumb and then runs OnChange.
 */
#include "ballastra/win32/controls/ScrollBar.h"

#include "ballastra/core/ControlRules.h"

#include <algorithm>

namespace win32 {

void TScrollBar::Create(HWND parent, int id)
{
    CreateSystem(L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | SBS_HORZ, 0, parent, id);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, max_, 0, 0, 0};
    ::SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
}

void TScrollBar::SetPosition(std::int32_t position)
{
    position = std::clamp(position, 0, max_);
    // Ends repeats: the SB_THUMBPOSITION that closes a drag brings the position the last
    // SB_THUMBTRACK already set.
    if (position == position_)
        return;
    position_ = position;
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, position_, 0};
    ::SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
    if (OnChange)
        OnChange();
}

void TScrollBar::SetMax(std::int32_t max)
{
    core::CheckScrollBarMaximum(max);
    max_ = max;
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_DISABLENOSCROLL, 0, max_, 0, 0, 0};
    ::SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
    // max_ is already the new limit here: position 80 with a maximum of 50 becomes 50, and
    // OnChange runs once.
    if (position_ > max_)
        SetPosition(max_);
}

bool TScrollBar::Notified(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (message != WM_HSCROLL)
        return false;
    result = 0;
    switch (LOWORD(wParam)) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
        // At position 0 this asks for -1, which SetPosition turns back into 0.
        SetPosition(position_ - 1);
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        SetPosition(position_ + 1);
        break;
    case SB_LEFT:
        SetPosition(0);
        break;
    case SB_RIGHT:
        SetPosition(max_);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The thumb's full 32-bit position; the message carries only 16 bits of it.
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        ::GetScrollInfo(Handle(), SB_CTL, &info);
        SetPosition(info.nTrackPos);
        break;
    }
    default:
        break;
    }
    return true;
}

}  // namespace win32
