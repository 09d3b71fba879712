/*
 * Keeps each control's value in a field, logs changes and limits, and calls onChange once the new
 * value is stored. FakeWindows ties a spin edit and its scroll bar through these calls, so a
 * change to one sets the other, which sets the first again; a value equal to the current one
 * returns early, and that ends the loop.
 */
#include "tests/ballastra/core/FakeControls.h"

#include "ballastra/core/ControlRules.h"

#include <algorithm>
#include <utility>

namespace core::test {

FakeSpinEdit::FakeSpinEdit(std::string name, Log& log)
    : name_(std::move(name)),
      log_(log)
{}

void FakeSpinEdit::SetValue(std::int32_t value)
{
    Change(ClampedSpinValue(value, 0, max_));
}

void FakeSpinEdit::SetMaxValue(std::int32_t max)
{
    // Leaves value_ as it is, even above the new limit; FakeScrollBar::SetMax does pull its
    // position back.
    log_.push_back(name_ + ".max=" + std::to_string(max));
    max_ = max;
}

void FakeSpinEdit::Type(std::int32_t value)
{
    Change(value);
}

void FakeSpinEdit::Change(std::int32_t value)
{
    if (value == value_)
        return;
    log_.push_back(name_ + "=" + std::to_string(value));
    value_ = value;
    if (onChange)
        onChange();
}

FakeGauge::FakeGauge(std::string name, Log& log)
    : name_(std::move(name)),
      log_(log)
{}

void FakeGauge::SetMaxValue(std::int32_t max)
{
    // Checked first: a refused maximum throws and leaves log and gauge as they were.
    CheckGaugeMaximum(max);
    log_.push_back(name_ + ".max=" + std::to_string(max));
    this->max = max;
    progress = std::min(progress, max);
}

void FakeGauge::SetProgress(std::int32_t progress)
{
    this->progress = std::clamp(progress, 0, max);
}

FakeScrollBar::FakeScrollBar(std::string name, Log& log)
    : name_(std::move(name)),
      log_(log)
{}

void FakeScrollBar::SetPosition(std::int32_t position)
{
    position = std::clamp(position, 0, max_);
    if (position == position_)
        return;
    log_.push_back(name_ + "=" + std::to_string(position));
    position_ = position;
    if (onChange)
        onChange();
}

void FakeScrollBar::SetMax(std::int32_t max)
{
    CheckScrollBarMaximum(max);
    log_.push_back(name_ + ".max=" + std::to_string(max));
    max_ = max;
    SetPosition(position_);
}

Answer FakePrompts::Confirm(const std::string& question)
{
    questions.push_back(question);
    if (answers.empty())
        return Answer::Cancel;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

FakeWindows::FakeWindows()
{
    // The reactions hold this object's address, so it must not be copied or moved.
    spinEdit1.onChange = [this] { SpinEditChange(state, Passengers()); };
    scrollBar1.onChange = [this] { ScrollBarChange(Passengers()); };
    spinEdit2.onChange = [this] { SpinEditChange(state, Fuel()); };
    scrollBar2.onChange = [this] { ScrollBarChange(Fuel()); };
}

}  // namespace core::test
