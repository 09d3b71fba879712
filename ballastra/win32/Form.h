#pragma once

// A top-level window of the program: created once, hidden and shown again as needed, laid out in the
// designed pixels at the dpi of its screen, and shown modally with its own nested loop.

#include "ballastra/win32/Window.h"

namespace win32 {

class Form : public Window {
public:
    int Dpi() const { return dpi_; }

    // Shows the form centred on the screen and runs a nested loop until EndModal(); meanwhile the
    // program's other windows take no input. The form is hidden again afterwards.
    void ShowModal();
    void EndModal();

    // Handles the keys that belong to the form as a whole before their window sees them: moves between
    // controls, Enter for the default button, Esc. True when the message was used up.
    virtual bool PreTranslate(MSG& message);

    HBRUSH BackgroundBrush() const override;

protected:
    // Creates the form, hidden, with the program's icon, at the dpi of its screen. An owned form stays above
    // its owner and shares its task bar button.
    void CreateForm(const wchar_t* className, const char* caption, DWORD style, DWORD exStyle, HWND owner);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Sizes and places every control for Dpi(); runs once the controls exist and again when the dpi changes.
    virtual void Layout() = 0;
    // The close button, Alt+F4 or the system menu's Close, and Esc in a modal form: ends a modal showing.
    virtual void CloseRequested();
    // Runs once the form is on the screen, shown modally.
    virtual void FormShow() {}

    // Gives the form a window area of `size` designed pixels.
    void SetClientSize(core::design::Size size);
    void CentreOnScreen();
    // The button Enter presses, by id (0: none).
    void SetDefaultButton(int id) { defaultButton_ = id; }

private:
    void SetIcons();

    int dpi_ = 96;
    bool modal_ = false;
    bool modalDone_ = false;
    HWND focus_ = nullptr;  // the control that had the focus when the form was last active
    int defaultButton_ = 0;
};

}  // namespace win32
