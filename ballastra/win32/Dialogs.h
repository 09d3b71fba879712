#pragma once

// The program's message boxes, its beep and its error report. Every box is a modal system message box
// whose buttons read exactly "&Yes", "&No", "Cancel" and "OK", whatever the system's language.

#include <windows.h>

#include "ballastra/core/Controls.h"
#include "ballastra/win32/Window.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace win32 {

using core::Answer;

// Asks `question` in a box titled "Confirm" with the question icon and "&Yes" (default), "&No" and
// "Cancel". Closing the box without a button answers Cancel.
Answer Confirm(HWND owner, const std::string& question);

// Shows `text` in a box titled with the application's title, without icon, with an "OK" button.
void ShowMessage(HWND owner, const std::string& text);

// The error report: a box titled with the application's title, with the error icon, an "OK" button and
// core::ErrorReportText(e.what()), over the program's active window.
void ShowException(const std::exception& e);

// The system's default sound.
void Beep();

// What Beep() sounds; tests count beeps with their own. Returns the sound it replaces.
using BeepSound = void (*)();
BeepSound SetBeepSound(BeepSound sound);

// The program's message boxes and beep as the planner's rules use them, owned by a window.
class MessageBoxes : public core::Prompts {
public:
    explicit MessageBoxes(const Window& owner);
    Answer Confirm(const std::string& question) override;
    void ShowMessage(const std::string& text) override;
    void Beep() override;

private:
    const Window& owner_;
};

// Wraps a reaction for the place where a control calls it, so no exception goes further: the callable
// runs f and shows any escaped std::exception through ShowException.
template <typename F>
std::function<void()> Guarded(F f)
{
    return [f = std::move(f)]() mutable {
        try {
            f();
        } catch (const std::exception& e) {
            ShowException(e);
        }
    };
}

}  // namespace win32
