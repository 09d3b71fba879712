/*
 * Drives one window timer: SetEnabled starts, restarts or kills it, SetInterval restarts an
 * enabled one through it, and Elapsed ignores a WM_TIMER still queued after disabling.
 */
#include "ballastra/win32/controls/Timer.h"

namespace win32 {

void TTimer::Create(HWND window, UINT_PTR id)
{
    window_ = window;
    id_ = id;
}

void TTimer::SetInterval(std::int32_t milliseconds)
{
    interval_ = milliseconds;
    if (enabled_)
        SetEnabled(true);
}

void TTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    // An interval of 0 runs nothing.
    if (enabled_ && interval_ > 0)
        ::SetTimer(window_, id_, static_cast<UINT>(interval_), nullptr);
    else
        ::KillTimer(window_, id_);
}

void TTimer::Elapsed()
{
    if (enabled_ && OnTimer)
        OnTimer();
}

}  // namespace win32
