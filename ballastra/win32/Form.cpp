/*
 * Gives the program's windows their common behaviour: creation at the right dpi, modal showing,
 * dialog keys, focus memory and dpi changes. ShowModal disables the thread's other windows and
 * pumps messages until EndModal sets a flag, then enables exactly the windows it disabled.
 * CreateForm must run before anything that uses the handle or dpi_. Derived forms supply Layout,
 * which also runs on each dpi change.
 */
#include "ballastra/win32/Form.h"

#include "ballastra/win32/Dpi.h"
#include "ballastra/win32/FormStyle.h"
#include "ballastra/win32/MessageLoop.h"
#include "ballastra/win32/Text.h"

#include <vector>

namespace win32 {

namespace {

// Disables the thread's other enabled top-level windows and returns them, to be enabled again.
std::vector<HWND> DisableOthers(HWND keep)
{
    struct Search {
        HWND keep;
        std::vector<HWND> disabled;
    } search{keep, {}};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            // Windows already disabled are not recorded, so a nested modal form does not enable
            // what an outer one holds disabled.
            if (window != s.keep && ::IsWindowEnabled(window) && ::IsWindowVisible(window)) {
                ::EnableWindow(window, FALSE);
                s.disabled.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    // Hidden windows of the program are held too: a modal form shown before the main window appears.
    for (HWND window = ::GetWindow(keep, GW_OWNER); window; window = ::GetWindow(window, GW_OWNER))
        if (::IsWindowEnabled(window)) {
            ::EnableWindow(window, FALSE);
            // A visible owner was disabled by the enumeration above and fails the test, so no
            // window is listed twice.
            search.disabled.push_back(window);
        }
    return search.disabled;
}

// The first control a Tab reaches: visible, enabled, a tab stop, in the order of the controls.
HWND FirstTabStop(HWND form)
{
    HWND found = nullptr;
    ::EnumChildWindows(
        form,
        [](HWND window, LPARAM result) -> BOOL {
            const LONG style = ::GetWindowLongW(window, GWL_STYLE);
            // Returning FALSE ends the enumeration at the first match; if nothing matches, the
            // result stays null.
            if ((style & WS_TABSTOP) && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
                *reinterpret_cast<HWND*>(result) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

void Form::CreateForm(const wchar_t* className, const char* caption, DWORD style, DWORD exStyle, HWND owner)
{
    // WS_EX_CONTROLPARENT lets the dialog keys move into the form's child windows.
    CreateOwn(className, Wide(caption), style, exStyle | WS_EX_CONTROLPARENT, owner, 0);
    // The dpi can be asked only once the window exists, and SetIcons needs it for the icon sizes.
    dpi_ = WindowDpi(Handle());
    SetIcons();
}

void Form::SetIcons()
{
    ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(ProgramIcon(SystemMetric(SM_CXSMICON, dpi_))));
    ::SendMessageW(Handle(), WM_SETICON, ICON_BIG,
                   reinterpret_cast<LPARAM>(ProgramIcon(SystemMetric(SM_CXICON, dpi_))));
}

void Form::ShowModal()
{
    std::vector<HWND> disabled = DisableOthers(Handle());
    const HWND previous = ::GetActiveWindow();
    modal_ = true;
    // Cleared before the form appears, so that an EndModal during FormShow counts and the loop
    // below is never entered.
    modalDone_ = false;
    CentreOnScreen();
    ::ShowWindow(Handle(), SW_SHOW);
    ::SetForegroundWindow(Handle());
    FormShow();
    while (!modalDone_ && HandleNextMessage()) {
    }
    modal_ = false;
    // Enabled again before the form hides, so that the activation returns to them.
    for (HWND window : disabled)
        ::EnableWindow(window, TRUE);
    ::ShowWindow(Handle(), SW_HIDE);
    // The window that was active before may have been hidden meanwhile; then the activation stays
    // where the system put it.
    if (previous && ::IsWindowVisible(previous))
        ::SetActiveWindow(previous);
}

void Form::EndModal()
{
    modalDone_ = true;
    // Wakes the nested loop, which may be waiting for a message.
    ::PostMessageW(Handle(), WM_NULL, 0, 0);
}

bool Form::PreTranslate(MSG& message)
{
    // This also works for windows that are not dialogs. It turns Tab, Enter and Esc into focus
    // moves and commands, and asks for the default button with DM_GETDEFID.
    return ::IsDialogMessageW(Handle(), &message) != 0;
}

HBRUSH Form::BackgroundBrush() const
{
    return ::GetSysColorBrush(COLOR_BTNFACE);
}

void Form::CloseRequested()
{
    // Outside a modal showing nothing happens here; a form that closes differently overrides this.
    if (modal_)
        EndModal();
}

void Form::SetClientSize(core::design::Size size)
{
    const RECT client{0, 0, Scaled(size.width, dpi_), Scaled(size.height, dpi_)};
    // The outer rectangle can start below zero, so its size is a difference: edges at -3 and 303
    // make a width of 306.
    const RECT outer = OuterRect(Handle(), client, ::GetMenu(Handle()) != nullptr);
    ::SetWindowPos(Handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::CentreOnScreen()
{
    RECT outer;
    ::GetWindowRect(Handle(), &outer);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    // The work area leaves out the task bar and need not start at 0. With a work area from 0 to
    // 1920 and a width of 800, the left edge is 560.
    const RECT& work = monitor.rcWork;
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    ::SetWindowPos(Handle(), nullptr, work.left + (work.right - work.left - width) / 2,
                   work.top + (work.bottom - work.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        CloseRequested();
        return 0;
    case WM_COMMAND:
        // Esc, as the dialog keys deliver it, closes a modal form.
        if (lParam == 0 && LOWORD(wParam) == IDCANCEL && modal_) {
            CloseRequested();
            return 0;
        }
        break;
    // DC_HASDEFID marks the id as valid; 0 says that there is no default button.
    case DM_GETDEFID:
        return defaultButton_ ? MAKELRESULT(defaultButton_, DC_HASDEFID) : 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Returning without the default handling is deliberate here: on activation it would
            // put the focus on the form itself and not on a control.
            const HWND focus = ::GetFocus();
            if (focus && ::IsChild(Handle(), focus))
                focus_ = focus;
            return 0;
        } else {
            // The remembered control may have been destroyed or hidden since, for example with its
            // group box; then the first tab stop takes the focus, or the form if there is none.
            const HWND focus = focus_ && ::IsWindow(focus_) && ::IsChild(Handle(), focus_) && ::IsWindowVisible(focus_)
                                   ? focus_
                                   : FirstTabStop(Handle());
            ::SetFocus(focus ? focus : Handle());
            return 0;
        }
    case WM_DPICHANGED: {
        // The dpi must be renewed first, since SetIcons and Layout both read it. It comes from
        // WindowDpi and not from the message, so a test's dpi stays in force.
        dpi_ = WindowDpi(Handle());
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        ::SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                       suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SetIcons();
        Layout();
        ::InvalidateRect(Handle(), nullptr, TRUE);
        return 0;
    }
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace win32
