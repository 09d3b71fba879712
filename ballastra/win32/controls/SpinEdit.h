#pragma once

// A whole-number edit box with up and down buttons at its right (an edit box and an up-down control). The
// text is the working value: the program and the user both change it, and every real change of it runs
// the change reaction once. The up-down control only reports presses; it never counts, wraps or clamps on
// its own, and its repeat follows the program's timing.

#include "ballastra/core/Controls.h"
#include "ballastra/win32/Window.h"

#include <functional>
#include <string>

namespace win32 {

class TSpinEdit : public Window, public core::SpinEdit {
public:
    // Holding a button repeats its step, first after the delay, then at the interval.
    static constexpr UINT kRepeatDelayMs = 400;
    static constexpr UINT kRepeatIntervalMs = 100;

    TSpinEdit();
    // Text "0", both limits 0, no length limit.
    void Create(HWND parent, int id);

    // The text as a decimal number, one beyond int32 read as the nearest int32 (core::SpinEditValue); any
    // other text reads as the lower limit. Never clamped.
    std::int32_t Value() const override;
    // Clamps by core::ClampedSpinValue and shows the result in decimal, through SetText.
    void SetValue(std::int32_t value) override;
    // Limits alone never touch the text.
    void SetMaxValue(std::int32_t max) override { max_ = max; }
    void SetMinValue(std::int32_t min) { min_ = min; }
    std::int32_t MinValue() const { return min_; }
    std::int32_t MaxValue() const { return max_; }

    std::string Text() const;
    // The change reaction runs when the text differs from the one shown, else nothing happens.
    void SetText(const std::string& text);

    // Limits what the user types or pastes to n characters (0: no limit): an edit that would leave the
    // text longer is refused unless it shortens the text, so a longer text the program set stays in full.
    void SetMaxLength(int n) { maxLength_ = n; }

    HWND Editor() const { return editor_.Handle(); }
    HWND Buttons() const { return buttons_.Handle(); }

    std::function<void()> OnChange;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The edit box: the typing filter, the length limit, the arrow keys, clamping when the focus leaves.
    class EditBox : public Window {
    public:
        explicit EditBox(TSpinEdit& spinEdit)
            : spinEdit_(spinEdit)
        {}
        void Create(HWND parent);

    protected:
        LRESULT SubclassMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    private:
        bool Fits(std::size_t inserted) const;
        TSpinEdit& spinEdit_;
    };

    // The up-down control: a press steps at once, holding it repeats at the program's timing.
    class UpDown : public Window {
    public:
        explicit UpDown(TSpinEdit& spinEdit)
            : spinEdit_(spinEdit)
        {}
        void Create(HWND parent);

    protected:
        LRESULT SubclassMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    private:
        int StepAt(POINT point) const;  // +1 over the upper button, -1 over the lower, 0 elsewhere
        TSpinEdit& spinEdit_;
        int held_ = 0;     // the step of the button held down, 0 when none
        POINT pointer_{};  // where the mouse is while a button is held
    };

    void TextChanged();
    void Step(int delta);
    void ClampOnLeaving();

    EditBox editor_;
    UpDown buttons_;
    std::int32_t min_ = 0;
    std::int32_t max_ = 0;
    int maxLength_ = 0;
    std::wstring last_ = L"0";  // the text the last reaction saw
};

}  // namespace win32
