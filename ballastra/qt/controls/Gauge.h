#pragma once

#include <QColor>
#include <QWidget>

#include "ballastra/core/Controls.h"
#include "ballastra/core/design/Design.h"

namespace controls {

// A horizontal percentage bar: white background, single black border, navy fill, and the
// percentage written centred, readable over the fill and the background alike. Minimum 0.
class TGauge : public QWidget, public core::Gauge {
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int percentDone READ percentDone)

public:
    // Progress 0, maximum 100.
    explicit TGauge(QWidget* parent = nullptr);

    int progress() const;
    // Keeps the progress within 0..maxValue().
    void setProgress(int v);

    int maxValue() const;
    // Cuts a larger progress down to v. Below 0 throws std::runtime_error
    // "Value must be between 1 and 2147483647" and changes nothing.
    void setMaxValue(int v);

    // progress * 100 / maxValue, truncated (exact for every int), 0 when the maximum is 0.
    int percentDone() const;

    void setForeColor(QColor color);
    void setBackColor(QColor color);

    // The same, as the planner's rules use it.
    void SetMaxValue(std::int32_t v) override { setMaxValue(v); }
    void SetProgress(std::int32_t v) override { setProgress(v); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Sets both values and asks for a repaint only when the percentage shown changes.
    void SetState(int progress, int max);

    int progress_ = 0;
    int max_ = 100;
    QColor fore_{core::design::kNavy.red, core::design::kNavy.green, core::design::kNavy.blue};
    QColor back_{core::design::kWhite.red, core::design::kWhite.green, core::design::kWhite.blue};
};

}  // namespace controls
