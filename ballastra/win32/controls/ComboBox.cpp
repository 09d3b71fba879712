/*
 * Wraps an editable system combo box and turns its notifications into calls of OnChange. Typing
 * and SetText go through TextChanged, which compares the text with last_. A choice from the list
 * is only noted in choicePending_ and posted to the parent as kDeferredNotification; when that
 * comes back through Notified, Chosen completes it.
 */
#include "ballastra/win32/controls/ComboBox.h"

#include "ballastra/win32/Text.h"

namespace win32 {

void TComboBox::Create(HWND parent, int id, const std::vector<const char*>& entries, const std::string& text)
{
    CreateSystem(L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0,
                 parent, id);
    for (const char* entry : entries)
        ::SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry).c_str()));
    // Recorded as already seen, so that the initial text does not count as a change.
    last_ = Wide(text);
    ::SetWindowTextW(Handle(), last_.c_str());
}

std::string TComboBox::Text() const
{
    return Narrow(WindowText(Handle()));
}

void TComboBox::SetText(const std::string& text)
{
    const std::wstring wide = Wide(text);
    if (wide == WindowText(Handle()))
        return;
    ::SetWindowTextW(Handle(), wide.c_str());
    // Called directly, without relying on a notification from the box. Should one arrive too, the
    // comparison with last_ drops it.
    TextChanged();
}

HWND TComboBox::Editor() const
{
    return ::FindWindowExW(Handle(), nullptr, L"EDIT", nullptr);
}

void TComboBox::TextChanged()
{
    std::wstring text = WindowText(Handle());
    if (text == last_)
        return;
    last_ = std::move(text);
    if (OnChange)
        OnChange();
}

void TComboBox::Chosen()
{
    // Cleared before the reaction runs, so that a choice made during it can post a message of its
    // own.
    choicePending_ = false;
    const LRESULT index = ::SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
    if (index == CB_ERR)
        return;
    // CB_GETLBTEXTLEN does not count the terminating null that CB_GETLBTEXT writes, hence one
    // more. For "12 kg" the buffer holds 6 characters, and resizing to the returned 5 drops the
    // null again.
    std::wstring entry(static_cast<std::size_t>(::SendMessageW(Handle(), CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    entry.resize(static_cast<std::size_t>(
        ::SendMessageW(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data()))));
    if (entry != WindowText(Handle()))
        ::SetWindowTextW(Handle(), entry.c_str());
    // Updated before the reaction, so that a later CBN_EDITCHANGE with the same text does not run
    // it a second time.
    last_ = entry;
    if (OnChange)
        OnChange();
}

bool TComboBox::Notified(UINT message, WPARAM wParam, LPARAM, LRESULT&)
{
    if (message == kDeferredNotification) {
        Chosen();
        return true;
    }
    if (message != WM_COMMAND)
        return false;
    switch (HIWORD(wParam)) {
    case CBN_EDITCHANGE:
        TextChanged();
        break;
    case CBN_SELCHANGE:
        // While the list is open the selection only follows the pointer or the keys; closing it with an
        // entry (CBN_SELENDOK) chooses.
        if (::SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0))
            break;
        [[fallthrough]];
    case CBN_SELENDOK:
        // The box reports a choice before it shows the entry's text, sometimes twice: one choice, handled
        // once the box is done.
        if (!choicePending_) {
            choicePending_ = true;
            ::PostMessageW(::GetParent(Handle()), kDeferredNotification, 0, reinterpret_cast<LPARAM>(Handle()));
        }
        break;
    default:
        break;
    }
    return true;
}

}  // namespace win32
