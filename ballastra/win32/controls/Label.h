#pragma once

// One line of text, never wrapped (cut at the label's end), in a real text control, so that what it shows can
// be read back; in a colour of its own if designed so, on its parent's ground.

#include "ballastra/core/Controls.h"
#include "ballastra/win32/Window.h"

#include <functional>
#include <optional>
#include <string>

namespace win32 {

class TLabel : public Window, public core::Label {
public:
    void Create(HWND parent, int id, const std::string& text);
    void SetColour(core::design::Colour colour);
    // A pointer shown over the label.
    void SetCursor(HCURSOR cursor) { cursor_ = cursor; }

    std::string Text() const;
    void SetText(const std::string& text) override;

    // Shows the text in `font` at `dpi`, or, where it is wider than the label, in the largest smaller size of
    // that font in which it fits: a weight has no upper limit, a label's width has.
    void FitTo(const core::design::Font& font, int dpi);

    // A click on the label: a press and release of the left button over it.
    std::function<void()> OnClick;

    bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Fit();

    std::optional<core::design::Font> fitted_;
    int dpi_ = 96;
    std::optional<COLORREF> colour_;
    HCURSOR cursor_ = nullptr;
};

}  // namespace win32
