#pragma once

#include <QString>

#include "ballastra/core/Controls.h"

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QWidget;

namespace controls {

// Message boxes and the error report. Every box is a modal QMessageBox run with exec(), in
// plain text (a message is never read as markup).

using core::Answer;

// Asks text in a box titled "Confirm" with the question icon and the buttons "&Yes" (default),
// "&No" and "Cancel". Closing the box without a button (Esc, close button) answers Cancel.
Answer Confirm(QWidget* owner, const QString& text);

// Shows text in a box titled ApplicationTitle(), without icon, with an "OK" button.
void ShowMessage(QWidget* owner, const QString& text);

// The error report: a box titled ApplicationTitle() with the critical icon, an "OK" button and
// core::ErrorReportText(e.what()), over the active (modal) window.
void ShowException(const std::exception& e);

// The default beep.
void Beep();

// What Beep() sounds; tests count beeps with their own. Returns the sound it replaces.
using BeepSound = void (*)();
BeepSound SetBeepSound(BeepSound sound);

// The program's message boxes and beep as the planner's rules use them, owned by a window.
class MessageBoxes : public core::Prompts {
public:
    explicit MessageBoxes(QWidget* owner);
    Answer Confirm(const std::string& question) override;
    void ShowMessage(const std::string& text) override;
    void Beep() override;

private:
    QWidget* owner_;
};

// The application's display name, set by the program entry ("Ballastra").
QString ApplicationTitle();

// Wraps a reaction for the place where Qt calls our code, so no exception crosses Qt's event
// loop: the callable runs f, passing the signal's arguments when f takes them and none
// otherwise, and shows any escaped std::exception through ShowException.
template <typename F>
auto Guarded(F f)
{
    return [f = std::move(f)](auto&&... args) mutable -> void {
        try {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                std::invoke(f, std::forward<decltype(args)>(args)...);
            else
                std::invoke(f);
        } catch (const std::exception& e) {
            ShowException(e);
        }
    };
}

}  // namespace controls
