#pragma once

// Push buttons and radio buttons. A radio button's click reaction runs when it becomes selected, by a
// click or by the program, and not when it already was.

#include "ballastra/win32/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace win32 {

class TButton : public Window {
public:
    // A default button is the one Enter presses.
    void Create(HWND parent, int id, const std::string& caption, bool isDefault = false);
    void Click();  // as a click of the user

    std::function<void()> OnClick;

    bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

class TRadioButton : public Window {
public:
    // The first button of a group starts it; the group runs to the next button that starts one.
    void Create(HWND parent, int id, const std::string& caption, bool startsGroup);
    // The buttons of which exactly one is selected.
    void SetGroup(std::vector<TRadioButton*> group) { group_ = std::move(group); }

    bool Checked() const;
    void Click();  // as a click of the user

    // The width the button needs to show its indicator and its whole caption in its font.
    int NeededWidth() const;
    // Selects this button and clears the others of its group; the click reaction runs if it was not selected.
    void SetChecked();

    std::function<void()> OnClick;

    bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Selected();

    std::vector<TRadioButton*> group_;
    bool checked_ = false;  // as last seen, to tell a new selection from a repeated click
};

}  // namespace win32
