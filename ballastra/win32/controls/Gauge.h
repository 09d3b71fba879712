#pragma once

// A horizontal percentage bar from 0: white ground, single black border, navy fill, and the percentage
// written in the middle, readable over the fill and the ground alike. The window's text is the percentage
// shown ("43%"). It is redrawn only when the percentage changes.

#include "ballastra/core/Controls.h"
#include "ballastra/win32/Window.h"

namespace win32 {

class TGauge : public Window, public core::Gauge {
public:
    // Progress 0, maximum 100.
    void Create(HWND parent, int id);

    std::int32_t Progress() const { return progress_; }
    std::int32_t MaxValue() const { return max_; }
    // core::GaugePercent of progress and maximum.
    std::int32_t PercentDone() const;

    // Kept within 0 to the maximum.
    void SetProgress(std::int32_t progress) override;
    // Cuts a larger progress down to `max`; a negative `max` is refused by core::CheckGaugeMaximum and changes
    // nothing.
    void SetMaxValue(std::int32_t max) override;

    // The window drawn over the gauge, which shows the gauge through its see-through parts and is redrawn
    // with it.
    void SetCoveredBy(HWND window) { coveredBy_ = window; }

    // Draws the gauge into `dc` with its top left corner at `origin`.
    void PaintTo(HDC dc, POINT origin) const;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SetState(std::int32_t progress, std::int32_t max);

    std::int32_t progress_ = 0;
    std::int32_t max_ = 100;
    HFONT font_ = nullptr;
    HWND coveredBy_ = nullptr;
};

}  // namespace win32
