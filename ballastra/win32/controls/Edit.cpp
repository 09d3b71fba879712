/*
 * Wraps a system EDIT box. Typing and SetText both lead to EN_CHANGE, and Notified runs OnChange
 * if the text then differs from last_.
 */
#include "ballastra/win32/controls/Edit.h"

#include "ballastra/win32/Text.h"

namespace win32 {

void TEdit::Create(HWND parent, int id, const std::string& text, bool visible)
{
    // Set before the window exists, so that an EN_CHANGE sent for the initial text would find no
    // difference.
    last_ = Wide(text);
    CreateSystem(L"EDIT", last_, WS_CHILD | (visible ? WS_VISIBLE | WS_TABSTOP : 0) | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                 parent, id);
}

std::string TEdit::Text() const
{
    return Narrow(WindowText(Handle()));
}

void TEdit::SetText(const std::string& text)
{
    const std::wstring wide = Wide(text);
    if (wide != WindowText(Handle()))
        ::SetWindowTextW(Handle(), wide.c_str());
}

bool TEdit::Notified(UINT message, WPARAM wParam, LPARAM, LRESULT&)
{
    if (message != WM_COMMAND)
        return false;
    if (HIWORD(wParam) == EN_CHANGE) {
        std::wstring text = WindowText(Handle());
        if (text != last_) {
            last_ = std::move(text);
            if (OnChange)
                OnChange();
        }
    }
    return true;
}

}  // namespace win32
