#pragma once

// A timer on a window: when enabled it runs its reaction once per interval until it is disabled.

#include <windows.h>

#include "ballastra/core/Controls.h"

#include <functional>

namespace win32 {

class TTimer : public core::Timer {
public:
    // The window whose WM_TIMER messages carry this timer, and the timer's id among them.
    void Create(HWND window, UINT_PTR id);

    std::int32_t Interval() const { return interval_; }
    void SetInterval(std::int32_t milliseconds) override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled with an interval above 0: only then does it run.
    bool Running() const { return enabled_ && interval_ > 0; }

    // Called by the window for its WM_TIMER with this timer's id.
    void Elapsed();

    std::function<void()> OnTimer;

private:
    HWND window_ = nullptr;
    UINT_PTR id_ = 0;
    std::int32_t interval_ = 0;
    bool enabled_ = false;
};

}  // namespace win32
