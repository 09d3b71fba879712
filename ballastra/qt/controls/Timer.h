#pragma once

#include <QTimer>

#include "ballastra/core/Controls.h"

namespace controls {

// A timer whose interval the planner's rules set (the start screen's display time).
class TTimer : public QTimer, public core::Timer {
    Q_OBJECT

public:
    using QTimer::QTimer;

    void SetInterval(std::int32_t milliseconds) override { setInterval(milliseconds); }
};

}  // namespace controls
