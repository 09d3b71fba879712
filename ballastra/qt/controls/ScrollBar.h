#pragma once

#include <QScrollBar>

#include "ballastra/core/Controls.h"

namespace controls {

// A horizontal scroll bar from 0, range 0..100 until setMax(). Arrows and clicks beside the
// thumb move by 1 (page step 1, so the thumb keeps its minimum size over any real range).
// Tracking is on: each position the dragged thumb reaches emits valueChanged.
class TScrollBar : public QScrollBar, public core::ScrollBar {
    Q_OBJECT

public:
    explicit TScrollBar(QWidget* parent = nullptr);

    // Sets the maximum; a position above v moves down to it, emitting valueChanged.
    // Below 0 throws std::runtime_error "Scrollbar property out of range" and changes nothing.
    void setMax(int v);

    // The same, as the planner's rules use it.
    std::int32_t Position() const override { return value(); }
    void SetPosition(std::int32_t v) override { setValue(v); }
    void SetMax(std::int32_t v) override { setMax(v); }
};

}  // namespace controls
