/*
 * Wraps a STATIC control and answers in Notified what the system asks or tells its parent:
 * colours, pointer and clicks. Once FitTo has stored a designed font, SetText measures the text
 * anew, and Fit picks the size to show it in.
 */
#include "ballastra/win32/controls/Label.h"

#include "ballastra/win32/FormStyle.h"
#include "ballastra/win32/Text.h"

namespace win32 {

void TLabel::Create(HWND parent, int id, const std::string& text)
{
    // Without SS_NOTIFY a static control reports no clicks, and OnClick would never run.
    // SS_NOPREFIX shows an ampersand as it is.
    CreateSystem(L"STATIC", Wide(text), WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, 0, parent,
                 id);
}

void TLabel::SetColour(core::design::Colour colour)
{
    colour_ = ToColorRef(colour);
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

std::string TLabel::Text() const
{
    return Narrow(WindowText(Handle()));
}

void TLabel::SetText(const std::string& text)
{
    ::SetWindowTextW(Handle(), Wide(text).c_str());
    Fit();
}

void TLabel::FitTo(const core::design::Font& font, int dpi)
{
    fitted_ = font;
    dpi_ = dpi;
    Fit();
}

void TLabel::Fit()
{
    if (!fitted_)
        return;
    const std::wstring text = WindowText(Handle());
    RECT area;
    ::GetClientRect(Handle(), &area);
    const HDC dc = ::GetDC(Handle());
    // Starts from the designed size each time, not from the current one, so that a shorter text
    // grows back.
    core::design::Font font = *fitted_;
    // Needed for a designed size of 1 or less, where the loop below does not run.
    HFONT chosen = DesignedFont(font, dpi_);
    // A pixel of the designed size at a time.
    for (; font.pixelSize > 1; --font.pixelSize) {
        chosen = DesignedFont(font, dpi_);
        const HGDIOBJ previous = ::SelectObject(dc, chosen);
        SIZE extent{};
        ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        ::SelectObject(dc, previous);
        // The first size that fits is the largest. Designed at 20 and fitting at 17, the text is
        // measured at 20, 19, 18 and 17. If none fits, the font of size 2 remains, because the
        // loop stops before trying 1.
        if (extent.cx <= area.right)
            break;
    }
    ::ReleaseDC(Handle(), dc);
    if (reinterpret_cast<HFONT>(::SendMessageW(Handle(), WM_GETFONT, 0, 0)) != chosen)
        SetFont(chosen);
}

bool TLabel::Notified(UINT message, WPARAM wParam, LPARAM, LRESULT& result)
{
    switch (message) {
    // The text is drawn without a ground of its own, and the returned brush fills the area behind
    // it, so both must agree with the parent for the label to blend in.
    case WM_CTLCOLORSTATIC: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, colour_ ? *colour_ : ::GetSysColor(COLOR_BTNTEXT));
        const Window* parent = Window::Of(::GetParent(Handle()));
        result = reinterpret_cast<LRESULT>(parent ? parent->BackgroundBrush() : ::GetSysColorBrush(COLOR_BTNFACE));
        return true;
    }
    case WM_SETCURSOR:
        // Returning false leaves the pointer to the default handling.
        if (!cursor_)
            return false;
        ::SetCursor(cursor_);
        result = TRUE;
        return true;
    case WM_COMMAND:
        if (HIWORD(wParam) == STN_CLICKED && OnClick)
            OnClick();
        return true;
    default:
        return false;
    }
}

}  // namespace win32
