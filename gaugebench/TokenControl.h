// A control for one token variable: its number with, for a variable of the kit, its name and unit;
// a slider over its range and a number box that takes any value.
#pragma once

#include <QWidget>

#include "gaugebench/TokenRanges.h"

class QDoubleSpinBox;
class QSlider;

namespace gaugebench {

class TokenControl : public QWidget {
    Q_OBJECT
public:
    TokenControl(uint32_t token, const TokenRange& range, double value, QWidget* parent = nullptr);

    uint32_t Token() const { return token_; }
    double value() const;
    // Shows a value the variable took otherwise (a key event's effect), without ValueChanged.
    void ShowValue(double value);

signals:
    // The user set a new value.
    void ValueChanged(uint32_t token, double value);

private:
    void SliderMoved(int position);
    void NumberChanged(double value);
    int Position(double value) const;

    uint32_t token_;
    TokenRange range_;
    QSlider* slider_;
    QDoubleSpinBox* number_;
};

}  // namespace gaugebench
