#pragma once

// A container of controls: a panel with a raised frame, or a group box with its caption, filled with one
// colour. Its children's notifications go to the children's objects.

#include "ballastra/win32/Window.h"

#include <optional>
#include <string>

namespace win32 {

class TPanel : public Window {
public:
    enum class Frame {
        Raised,
        GroupBox,
    };

    // Filled with `ground`, or with the colour of the system's buttons when there is none.
    void Create(HWND parent, int id, const std::string& caption, Frame frame,
                std::optional<core::design::Colour> ground = std::nullopt);
    // The frame's width in pixels (a raised frame only).
    void SetFrameWidth(int pixels);
    HBRUSH BackgroundBrush() const override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);

    Frame frame_ = Frame::Raised;
    int frameWidth_ = 1;
    HBRUSH ground_ = nullptr;
    HFONT font_ = nullptr;
};

}  // namespace win32
