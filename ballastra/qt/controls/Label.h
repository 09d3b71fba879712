#pragma once

#include <QFont>
#include <QLabel>

#include "ballastra/core/Controls.h"

namespace controls {

// A line of plain text whose text the program sets (the weight displays). A text wider than the
// label is drawn in full in a smaller size of its font rather than cut off: a weight has no upper
// limit, a label's width has.
class TLabel : public QLabel, public core::Label {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void SetText(const std::string& text) override { setText(QString::fromStdString(text)); }

    // The font the text is drawn in: the label's own, or the largest smaller size of it in which the
    // whole text fits the label's width.
    QFont FittedFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace controls
