#pragma once

#include <QLabel>

#include "ballastra/core/Controls.h"

namespace controls {

// A label whose text the planner's rules set (the weight displays).
class TLabel : public QLabel, public core::Label {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void SetText(const std::string& text) override { setText(QString::fromStdString(text)); }
};

}  // namespace controls
