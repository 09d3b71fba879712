#pragma once

// Controls in memory that behave as the planner relies on (a change reaction only on a real change, clamping,
// limits), record every call in one shared log, and a window of them wired as the main window wires its own.

#include "ballastra/core/Controls.h"
#include "ballastra/core/LoadRoutines.h"
#include "ballastra/core/WeightSettings.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace core::test {

using Log = std::vector<std::string>;

class FakeSpinEdit : public SpinEdit {
public:
    FakeSpinEdit(std::string name, Log& log);
    std::int32_t Value() const override { return value_; }
    void SetValue(std::int32_t value) override;
    void SetMaxValue(std::int32_t max) override;
    // What typing does: the text changes without clamping.
    void Type(std::int32_t value);

    std::function<void()> onChange;

private:
    void Change(std::int32_t value);
    std::string name_;
    Log& log_;
    std::int32_t value_ = 0;
    std::int32_t max_ = 0;
};

class FakeGauge : public Gauge {
public:
    FakeGauge(std::string name, Log& log);
    void SetMaxValue(std::int32_t max) override;
    void SetProgress(std::int32_t progress) override;
    std::int32_t progress = 0;
    std::int32_t max = 100;

private:
    std::string name_;
    Log& log_;
};

class FakeScrollBar : public ScrollBar {
public:
    FakeScrollBar(std::string name, Log& log);
    std::int32_t Position() const override { return position_; }
    void SetPosition(std::int32_t position) override;
    void SetMax(std::int32_t max) override;
    std::function<void()> onChange;

private:
    std::string name_;
    Log& log_;
    std::int32_t position_ = 0;
    std::int32_t max_ = 100;
};

class FakeLabel : public Label {
public:
    void SetText(const std::string& text) override { this->text = text; }
    std::string text;
};

class FakeTimer : public Timer {
public:
    void SetInterval(std::int32_t milliseconds) override { interval = milliseconds; }
    std::int32_t interval = 2000;
};

// Answers confirmations from a queue (Cancel when it is empty) and records what was shown.
class FakePrompts : public Prompts {
public:
    Answer Confirm(const std::string& question) override;
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void Beep() override { ++beeps; }
    std::deque<Answer> answers;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    int beeps = 0;
};

// The main window's two panels and the dialog's fields, wired as the program wires its controls.
struct FakeWindows {
    FakeWindows();
    LoadPanel Passengers() { return {Load::Passengers, spinEdit1, gauge1, scrollBar1, label5}; }
    LoadPanel Fuel() { return {Load::Fuel, spinEdit2, gauge2, scrollBar2, label6}; }
    WeightFields Dialog() { return {emptyWeight, maxTakeOffWeight, seats, fuelCapacity}; }

    Log log;
    LoadState state;
    FakeSpinEdit spinEdit1{"SpinEdit1", log};
    FakeGauge gauge1{"Gauge1", log};
    FakeScrollBar scrollBar1{"ScrollBar1", log};
    FakeLabel label5;
    FakeSpinEdit spinEdit2{"SpinEdit2", log};
    FakeGauge gauge2{"Gauge2", log};
    FakeScrollBar scrollBar2{"ScrollBar2", log};
    FakeLabel label6;
    FakeSpinEdit emptyWeight{"empty", log};
    FakeSpinEdit maxTakeOffWeight{"takeoff", log};
    FakeSpinEdit seats{"seats", log};
    FakeSpinEdit fuelCapacity{"fuel", log};
    FakeTimer timer;
};

}  // namespace core::test
