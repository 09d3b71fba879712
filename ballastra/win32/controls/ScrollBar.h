#pragma once

// A horizontal scroll bar from 0 with page size 0. Its arrows and the clicks beside its thumb move it by 1,
// and each position the dragged thumb reaches is a change. Every change of the position, by the user or by
// the program, runs the change reaction; setting the position it has runs nothing.

#include "ballastra/core/Controls.h"
#include "ballastra/win32/Window.h"

#include <functional>

namespace win32 {

class TScrollBar : public Window, public core::ScrollBar {
public:
    // Range 0 to 100, position 0.
    void Create(HWND parent, int id);

    std::int32_t Position() const override { return position_; }
    // Kept within 0 to the maximum.
    void SetPosition(std::int32_t position) override;
    // A position above `max` moves down to it, which is a change; a negative `max` is refused by
    // core::CheckScrollBarMaximum and changes nothing.
    void SetMax(std::int32_t max) override;
    std::int32_t Max() const { return max_; }

    std::function<void()> OnChange;

    bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    std::int32_t position_ = 0;
    std::int32_t max_ = 100;
};

}  // namespace win32
