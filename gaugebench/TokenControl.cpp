/*
 * Keeps a slider and a number box on the same variable. The number box holds the value that
 * counts; the slider is a coarse view of it, limited to the range. When the user changes one, its
 * handler updates the other with signals blocked and emits ValueChanged once. ShowValue blocks
 * both, so a value coming from the gauge is not reported back as the user's.
 */
#include "gaugebench/TokenControl.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "gaugebench/KitVariables.h"
#include "gauges/host/Tokens.h"

namespace gaugebench {

namespace {
constexpr int kSteps = 1000;  // slider positions over a range of real values
// Bounds the number box for real values, far beyond the slider's range.
constexpr double kLargest = 1e12;
}  // namespace

TokenControl::TokenControl(uint32_t token, const TokenRange& range, double value, QWidget* parent)
    : QWidget(parent),
      token_(token),
      range_(range),
      slider_(new QSlider(Qt::Horizontal, this)),
      number_(new QDoubleSpinBox(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(0);
    const KitVariable* variable = FindKitVariable(token);
    auto* title = new QLabel(QString("<b>%1</b> %2")
                                 .arg(token)
                                 .arg(variable ? QString::fromStdString(variable->name).toHtmlEscaped() : QString()),
                             this);
    layout->addWidget(title);
    if (variable) {
        auto* unit = new QLabel(QString::fromStdString(variable->unit), this);
        unit->setWordWrap(true);
        unit->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(unit);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(slider_, 1);
    row->addWidget(number_);
    layout->addLayout(row);

    // A whole-number range gets one position per value, so 0 to 4 gives positions 0 to 4; other
    // ranges are divided into kSteps.
    slider_->setRange(0, range.integer ? static_cast<int>(range.high - range.low) : kSteps);
    // Asks for the variable's type, not range.integer: a variable of type double can have a
    // whole-number range, as an icon's does, and its box must still take fractions.
    const bool integer = gauge_host::TypeOfToken(token) == gauge_host::TokenType::Int32;
    number_->setDecimals(integer ? 0 : 6);
    // Decimals and range are set before the value, because the box rounds and clamps what it is
    // given to the settings in force.
    number_->setRange(integer ? -2147483648.0 : -kLargest, integer ? 2147483647.0 : kLargest);
    number_->setSingleStep(range.integer ? 1.0 : (range.high - range.low) / 100);
    number_->setMinimumWidth(number_->fontMetrics().horizontalAdvance("-00000.000000") + 24);
    number_->setValue(value);
    slider_->setValue(Position(value));
    setToolTip(QString("token %1: %2 to %3").arg(token).arg(range.low).arg(range.high));

    // Connected last, so that filling in the first value emits no ValueChanged.
    connect(slider_, &QSlider::valueChanged, this, &TokenControl::SliderMoved);
    connect(number_, &QDoubleSpinBox::valueChanged, this, &TokenControl::NumberChanged);
}

double TokenControl::value() const
{
    return number_->value();
}

void TokenControl::ShowValue(double value)
{
    const QSignalBlocker number_blocker(number_);
    const QSignalBlocker slider_blocker(slider_);
    number_->setValue(value);
    slider_->setValue(Position(value));
}

int TokenControl::Position(double value) const
{
    // Needs high > low. Over 0 to 16384, the value 4096 gives 0.25 and position 250 of 1000. A
    // value outside the range puts the slider at its nearer end while the number box keeps the
    // value.
    const double fraction = (value - range_.low) / (range_.high - range_.low);
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * slider_->maximum()));
}

void TokenControl::SliderMoved(int position)
{
    const double value = range_.low + (range_.high - range_.low) * position / slider_->maximum();
    const QSignalBlocker blocker(number_);
    number_->setValue(value);
    // Sends what the box holds after rounding to its decimals, so the value reported is the one
    // shown.
    emit ValueChanged(token_, number_->value());
}

void TokenControl::NumberChanged(double value)
{
    // Unblocked, the slider would answer through SliderMoved and replace the typed number by its
    // nearest step: over 0 to 16384, a typed 100 gives position 6, which stands for 98.304.
    const QSignalBlocker blocker(slider_);
    slider_->setValue(Position(value));
    emit ValueChanged(token_, value);
}

}  // namespace gaugebench
