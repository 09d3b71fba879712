#pragma once

// The controls the load planner's rules work on, as each front end provides them. Setting a value runs the
// control's own change reaction when, and only when, the value really changes; the rules rely on that to
// end their chains of reactions.

#include <cstdint>
#include <string>

namespace core {

// A whole-number edit box with up and down buttons.
class SpinEdit {
public:
    // The text read as SpinEditValue reads it: a decimal number, one beyond int32 as the nearest int32; any
    // other text reads as the lower limit, 0 here. Never clamped.
    virtual std::int32_t Value() const = 0;
    // Clamps by ClampedSpinValue and shows the result in decimal.
    virtual void SetValue(std::int32_t value) = 0;
    // Only the limit changes, never the value.
    virtual void SetMaxValue(std::int32_t max) = 0;

protected:
    ~SpinEdit() = default;
};

// A horizontal percentage bar from 0.
class Gauge {
public:
    // Cuts a larger progress down to max; a negative max is refused by CheckGaugeMaximum.
    virtual void SetMaxValue(std::int32_t max) = 0;
    // Kept within 0..max.
    virtual void SetProgress(std::int32_t progress) = 0;

protected:
    ~Gauge() = default;
};

// A horizontal scroll bar from 0.
class ScrollBar {
public:
    virtual std::int32_t Position() const = 0;
    virtual void SetPosition(std::int32_t position) = 0;
    // A position above max moves down to it, which is a change; a negative max is refused by
    // CheckScrollBarMaximum.
    virtual void SetMax(std::int32_t max) = 0;

protected:
    ~ScrollBar() = default;
};

// A line of text.
class Label {
public:
    virtual void SetText(const std::string& text) = 0;  // UTF-8

protected:
    ~Label() = default;
};

// The start screen's timer.
class Timer {
public:
    virtual void SetInterval(std::int32_t milliseconds) = 0;

protected:
    ~Timer() = default;
};

enum class Answer {
    Yes,
    No,
    Cancel
};

// The program's modal message boxes and its beep.
class Prompts {
public:
    // A confirmation titled "Confirm" with the question icon and "&Yes", "&No" and "Cancel". Closing the box
    // without a button answers Cancel.
    virtual Answer Confirm(const std::string& question) = 0;
    // A plain message titled "Ballastra" with an OK button and no icon.
    virtual void ShowMessage(const std::string& text) = 0;
    // The system's default sound.
    virtual void Beep() = 0;

protected:
    ~Prompts() = default;
};

}  // namespace core
