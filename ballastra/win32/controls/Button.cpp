/*
 * Wraps the system's BUTTON class as push and radio buttons. A user's click arrives as WM_COMMAND
 * in Notified, and Click sends BM_CLICK so that a click by the program takes the same path. A
 * radio button selected by a click or by SetChecked ends in Selected, which consults checked_ to
 * tell a new selection from a repeated one.
 */
#include "ballastra/win32/controls/Button.h"

#include "ballastra/win32/Dpi.h"
#include "ballastra/win32/Text.h"

namespace win32 {

void TButton::Create(HWND parent, int id, const std::string& caption, bool isDefault)
{
    CreateSystem(L"BUTTON", Wide(caption),
                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0, parent, id);
}

void TButton::Click()
{
    ::SendMessageW(Handle(), BM_CLICK, 0, 0);
}

bool TButton::Notified(UINT message, WPARAM wParam, LPARAM, LRESULT&)
{
    if (message != WM_COMMAND)
        return false;
    if (HIWORD(wParam) == BN_CLICKED && OnClick)
        OnClick();
    return true;
}

void TRadioButton::Create(HWND parent, int id, const std::string& caption, bool startsGroup)
{
    CreateSystem(L"BUTTON", Wide(caption),
                 WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (startsGroup ? WS_GROUP | WS_TABSTOP : 0), 0, parent, id);
}

bool TRadioButton::Checked() const
{
    return ::SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int TRadioButton::NeededWidth() const
{
    const std::wstring caption = WindowText(Handle());
    const HDC dc = ::GetDC(Handle());
    // A fresh DC holds the system's default font, so the button's own font is selected for
    // measuring, and the previous one goes back before the DC is released.
    const HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    ::SelectObject(dc, previous);
    ::ReleaseDC(Handle(), dc);
    // The indicator, and the gap after it about half a character wide.
    const int dpi = WindowDpi(Handle());
    return SystemMetric(SM_CXMENUCHECK, dpi) + Scaled(4, dpi) + extent.cx;
}

void TRadioButton::Click()
{
    ::SendMessageW(Handle(), BM_CLICK, 0, 0);
}

void TRadioButton::SetChecked()
{
    // BM_SETCHECK sends no BN_CLICKED, so the other buttons are cleared here by hand. Their
    // checked_ must follow, or a later selection of one of them would pass for a repeat and skip
    // its OnClick.
    for (TRadioButton* other : group_)
        if (other != this) {
            ::SendMessageW(other->Handle(), BM_SETCHECK, BST_UNCHECKED, 0);
            other->checked_ = false;
        }
    ::SendMessageW(Handle(), BM_SETCHECK, BST_CHECKED, 0);
    Selected();
}

void TRadioButton::Selected()
{
    if (checked_)
        return;
    // Set before the reaction runs, so that a reaction which selects this button again returns at
    // once.
    checked_ = true;
    if (OnClick)
        OnClick();
}

bool TRadioButton::Notified(UINT message, WPARAM wParam, LPARAM, LRESULT&)
{
    if (message != WM_COMMAND)
        return false;
    if (HIWORD(wParam) == BN_CLICKED) {
        // The button has already selected itself and cleared the rest of its group.
        for (TRadioButton* other : group_)
            if (other != this)
                other->checked_ = other->Checked();
        if (Checked())
            Selected();
    }
    return true;
}

}  // namespace win32
