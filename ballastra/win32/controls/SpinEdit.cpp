/*
 * Joins an edit box and an up-down control into one number field whose state is the edit box's
 * text. Arrow keys, button presses and the repeat timer all lead to Step, which reads Value, steps
 * it and writes it back through SetValue and SetText. Typed and programmed changes alike come back
 * as EN_CHANGE to TextChanged, the one place that runs OnChange. Both children are subclassed, so
 * their filters see a message before the system control does.
 */
#include "ballastra/win32/controls/SpinEdit.h"

#include <commctrl.h>

#include "ballastra/core/ControlRules.h"
#include "ballastra/win32/Dialogs.h"
#include "ballastra/win32/Dpi.h"
#include "ballastra/win32/Text.h"

namespace win32 {

namespace {

// Tells the repeat timer apart from the up-down control's own timers, which arrive at the same
// window.
constexpr UINT_PTR kRepeatTimer = 0xBA11;

// The decimal separator of the user's locale, which typing accepts.
char32_t DecimalSeparator()
{
    wchar_t separator[8] = {};
    // The count includes the closing null, so 2 means a separator of exactly one character; a
    // longer one or a failed call falls back to the point.
    if (::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 2)
        return separator[0];
    return U'.';
}

// Whether the window's form has a button that Enter presses.
bool FormHasDefaultButton(HWND window)
{
    const LRESULT id = ::SendMessageW(::GetAncestor(window, GA_ROOT), DM_GETDEFID, 0, 0);
    return HIWORD(id) == DC_HASDEFID;
}

std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    // A clipboard that cannot be opened, or holds no text, gives an empty string.
    if (!::OpenClipboard(owner))
        return text;
    if (const HANDLE data = ::GetClipboardData(CF_UNICODETEXT))
        if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
            // Copied before the unlock, because the memory belongs to the clipboard.
            text = chars;
            ::GlobalUnlock(data);
        }
    ::CloseClipboard();
    return text;
}

}  // namespace

TSpinEdit::TSpinEdit()
    : editor_(*this),
      buttons_(*this)
{}

void TSpinEdit::Create(HWND parent, int id)
{
    CreateOwn(L"BallastraSpinEdit", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent, id);
    editor_.Create(Handle());
    buttons_.Create(Handle());
}

std::int32_t TSpinEdit::Value() const
{
    return core::SpinEditValue(Text(), min_);
}

void TSpinEdit::SetValue(std::int32_t value)
{
    SetText(std::to_string(core::ClampedSpinValue(value, min_, max_)));
}

std::string TSpinEdit::Text() const
{
    return Narrow(WindowText(editor_.Handle()));
}

void TSpinEdit::SetText(const std::string& text)
{
    const std::wstring wide = Wide(text);
    if (wide == WindowText(editor_.Handle()))
        return;
    ::SetWindowTextW(editor_.Handle(), wide.c_str());  // its change notice runs the reaction
    // Replacing the text puts the caret at the start. While the user is in the box it moves to the
    // end, so typing goes on after the last character.
    if (::GetFocus() == editor_.Handle())
        ::SendMessageW(editor_.Handle(), EM_SETSEL, wide.size(), static_cast<LPARAM>(wide.size()));
}

void TSpinEdit::TextChanged()
{
    std::wstring text = WindowText(editor_.Handle());
    // A change notice can arrive with the same text, as when a selected 5 is typed over with 5.
    if (text == last_)
        return;
    // Stored before the reaction runs, so a SetText made inside OnChange is compared with the
    // current text and not with the one before it.
    last_ = std::move(text);
    if (OnChange)
        OnChange();
}

void TSpinEdit::Step(int delta)
{
    // Text that is no number counts as the lower limit, so a step from it starts there.
    SetValue(core::SteppedValue(Value(), delta));
}

void TSpinEdit::ClampOnLeaving()
{
    if (core::SpinEditSetsAgainOnLeaving(Text(), min_, max_))
        SetValue(Value());
}

LRESULT TSpinEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: {
        const int width = LOWORD(lParam);
        const int height = HIWORD(lParam);
        // The buttons take a scroll bar's width at the window's own DPI and the editor the rest:
        // of 100 pixels with a metric of 17, the editor gets 83 and the buttons start at 83.
        const int buttons = SystemMetric(SM_CXVSCROLL, WindowDpi(Handle()));
        ::MoveWindow(editor_.Handle(), 0, 0, width - buttons, height, TRUE);
        ::MoveWindow(buttons_.Handle(), width - buttons, 0, buttons, height, TRUE);
        return 0;
    }
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) == editor_.Handle()) {
            if (HIWORD(wParam) == EN_CHANGE)
                TextChanged();
            return 0;
        }
        break;
    case WM_NOTIFY:
        if (reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS) {
            // Only the sign of iDelta counts, so an accelerated press that reports several units
            // still steps by 1.
            Step(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta > 0 ? +1 : -1);
            return TRUE;  // the up-down control keeps its own position unchanged
        }
        break;
    case WM_VSCROLL:
        return 0;
    // Font and text live in the edit box, so whoever asks the outer window gets the edit box's
    // answer.
    case WM_SETFONT:
    case WM_GETFONT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        return ::SendMessageW(editor_.Handle(), message, wParam, lParam);
    case WM_SETFOCUS:
        ::SetFocus(editor_.Handle());
        return 0;
    case WM_ENABLE:
        ::EnableWindow(editor_.Handle(), static_cast<BOOL>(wParam));
        ::EnableWindow(buttons_.Handle(), static_cast<BOOL>(wParam));
        return 0;
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

void TSpinEdit::EditBox::Create(HWND parent)
{
    // The starting text equals the initial last_, so a change notice for it would run no reaction.
    CreateSystem(L"EDIT", L"0", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent, 1);
    Subclass();
}

bool TSpinEdit::EditBox::Fits(std::size_t inserted) const
{
    if (spinEdit_.maxLength_ <= 0)
        return true;
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::size_t before = static_cast<std::size_t>(::GetWindowTextLengthW(Handle()));
    // The selection is replaced by what comes in. With a limit of 3 and the text 12345, typing
    // over two selected characters gives 4: above the limit, but shorter than 5, so it is let
    // through.
    const std::size_t after = before - (end - start) + inserted;
    return after <= static_cast<std::size_t>(spinEdit_.maxLength_) || after < before;
}

LRESULT TSpinEdit::EditBox::SubclassMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        LRESULT code = DefaultSubclassMessage(message, wParam, lParam);
        // Enter is refused here with a beep, unless the form has a button that Enter presses.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        // lParam is null when the query concerns no particular message. DLGC_WANTMESSAGE keeps the
        // dialog manager from using up the key, so it goes on to the edit box.
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN && !FormHasDefaultButton(Handle()))
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_CHAR: {
        const auto typed = static_cast<wchar_t>(wParam);
        if (!core::SpinEditAccepts(typed, DecimalSeparator())) {
            Beep();
            return 0;
        }
        // Codes below 0x20, such as Backspace, add no visible character and skip the length check.
        if (typed >= 0x20 && !Fits(1))
            return 0;
        break;
    }
    case WM_PASTE:
        if (!Fits(ClipboardText(Handle()).size()))
            return 0;
        break;
    case WM_KEYDOWN:
        // Handled here completely, otherwise the edit box would also move its caret.
        if (wParam == VK_UP || wParam == VK_DOWN) {
            spinEdit_.Step(wParam == VK_UP ? +1 : -1);
            return 0;
        }
        break;
    case WM_KILLFOCUS: {
        const LRESULT result = DefaultSubclassMessage(message, wParam, lParam);
        // Only a move to another control of the same window counts, not the window losing activation.
        const HWND next = reinterpret_cast<HWND>(wParam);
        if (next && ::GetAncestor(next, GA_ROOT) == ::GetAncestor(Handle(), GA_ROOT))
            spinEdit_.ClampOnLeaving();
        return result;
    }
    default:
        break;
    }
    return DefaultSubclassMessage(message, wParam, lParam);
}

void TSpinEdit::UpDown::Create(HWND parent)
{
    CreateSystem(UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, parent, 2);
    // A position in the middle of a range, so that the control always has room to report a press.
    ::SendMessageW(Handle(), UDM_SETRANGE32, 0, 2);
    ::SendMessageW(Handle(), UDM_SETPOS32, 0, 1);
    Subclass();
}

int TSpinEdit::UpDown::StepAt(POINT point) const
{
    RECT area;
    ::GetClientRect(Handle(), &area);
    if (!::PtInRect(&area, point))
        return 0;
    // In a control 20 pixels high, y from 0 to 9 is the upper button and 10 to 19 the lower.
    return point.y < (area.bottom - area.top) / 2 ? +1 : -1;
}

LRESULT TSpinEdit::UpDown::SubclassMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        pointer_ = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        held_ = StepAt(pointer_);
        // The control reports the press as UDN_DELTAPOS, which the outer window turns into Step.
        const LRESULT result = DefaultSubclassMessage(message, wParam, lParam);  // the first step
        ::SetTimer(Handle(), kRepeatTimer, kRepeatDelayMs, nullptr);
        return result;
    }
    case WM_MOUSEMOVE:
        // The casts to short keep the sign: with the mouse captured, a pointer left of or above
        // the control has negative coordinates.
        pointer_ = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        break;
    case WM_TIMER:
        // A timer message still queued after the release finds held_ at 0 and steps nothing.
        // Setting the same timer id again replaces the long first delay with the short interval,
        // so steps fall due at about 400, 500 and 600 ms.
        if (wParam == kRepeatTimer && held_ != 0) {
            // The step repeats while the pointer stays over the button held down.
            if (StepAt(pointer_) == held_)
                spinEdit_.Step(held_);
            ::SetTimer(Handle(), kRepeatTimer, kRepeatIntervalMs, nullptr);
        }
        return 0;  // the control's own repeat never runs
    // Losing the capture or a cancelled mode ends the hold too, otherwise the steps would go on
    // without a button held.
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        held_ = 0;
        ::KillTimer(Handle(), kRepeatTimer);
        break;
    default:
        break;
    }
    return DefaultSubclassMessage(message, wParam, lParam);
}

}  // namespace win32
