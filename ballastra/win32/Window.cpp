/*
 * Ties window handles to their C++ objects and routes messages to them. Attach stores the object's
 * address in the window's GWLP_USERDATA and Of reads it back, which lets a parent offer a
 * notification to the child it concerns before default handling. Windows of the program's own
 * classes enter through WindowProcedure, subclassed system controls through SubclassProcedure.
 * Both catch standard exceptions and show them, since an exception must not unwind through the
 * system code that called the procedure.
 */
#include "ballastra/win32/Window.h"

#include <commctrl.h>

#include "ballastra/win32/Dialogs.h"
#include "ballastra/win32/Dpi.h"

#include <exception>
#include <set>
#include <stdexcept>

namespace win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

void RegisterOwnClass(const wchar_t* className, WNDPROC procedure)
{
    // Registering a name twice in one module fails, so a known name returns early and keeps the
    // procedure it was first given.
    static std::set<std::wstring> registered;
    if (!registered.insert(className).second)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = className;
    if (!::RegisterClassExW(&windowClass))
        throw std::runtime_error("cannot register a window class");
}

// The child a notification is about.
HWND ChildOf(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The place of the child's handle depends on the message. A menu command has lParam 0, so it
    // yields null and no child is asked.
    switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case kDeferredNotification:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    case WM_SETCURSOR:
        return reinterpret_cast<HWND>(wParam);
    default:
        return nullptr;
    }
}

}  // namespace

Window::~Window()
{
    // A subclassed control destroyed with its parent keeps its old hwnd_, hence the test that the
    // handle still exists and still leads to this object. Clearing the pointer first keeps
    // WindowProcedure from calling into the object while DestroyWindow sends its messages.
    if (hwnd_ && ::IsWindow(hwnd_) && Of(hwnd_) == this) {
        ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        ::DestroyWindow(hwnd_);
    }
}

int Window::Id() const
{
    return ::GetDlgCtrlID(hwnd_);
}

Window* Window::Of(HWND window)
{
    return window ? reinterpret_cast<Window*>(::GetWindowLongPtrW(window, GWLP_USERDATA)) : nullptr;
}

bool Window::Notified(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

void Window::Place(const core::design::Rect& rect, int dpi)
{
    ::SetWindowPos(hwnd_, nullptr, Scaled(rect.x, dpi), Scaled(rect.y, dpi), Scaled(rect.width, dpi),
                   Scaled(rect.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

void Window::SetBounds(int x, int y, int width, int height)
{
    ::SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Window::SetFont(HFONT font)
{
    ::SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Window::SetVisible(bool visible)
{
    ::ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
}

bool Window::Visible() const
{
    // Reads the window's own style bit, so a control shown on a hidden panel still counts as
    // visible; IsWindowVisible would also look at the parents.
    return (::GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
}

HBRUSH Window::BackgroundBrush() const
{
    return ::GetSysColorBrush(COLOR_BTNFACE);
}

void Window::CreateSystem(const wchar_t* className, const std::wstring& text, DWORD style, DWORD exStyle, HWND parent,
                          int id)
{
    const HWND window =
        ::CreateWindowExW(exStyle, className, text.c_str(), style, 0, 0, 0, 0, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throw std::runtime_error("cannot create a window");
    // The object is attached only after creation, so notifications the control sends its parent
    // before this find no child object.
    Attach(window);
}

void Window::CreateOwn(const wchar_t* className, const std::wstring& text, DWORD style, DWORD exStyle, HWND parent,
                       int id)
{
    RegisterOwnClass(className, &Window::WindowProcedure);
    // Windows reads this one parameter as a control id for child windows and as a menu handle for
    // others, so the id of a top-level window is dropped.
    const HMENU menuOrId = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)) : nullptr;
    // The returned handle is only tested: WM_NCCREATE has already attached the object passed as
    // the last argument.
    if (!::CreateWindowExW(exStyle, className, text.c_str(), style, 0, 0, 0, 0, parent, menuOrId,
                           ::GetModuleHandleW(nullptr), this))
        throw std::runtime_error("cannot create a window");
}

void Window::Subclass()
{
    ::SetWindowSubclass(hwnd_, &Window::SubclassProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void Window::Attach(HWND window)
{
    hwnd_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

bool Window::NotifyChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    Window* child = Of(ChildOf(message, wParam, lParam));
    return child && child->Notified(message, wParam, lParam, result);
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // A child that takes the notification also decides the result; otherwise the default procedure
    // answers.
    if (NotifyChild(message, wParam, lParam, result))
        return result;
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT Window::SubclassMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultSubclassMessage(message, wParam, lParam);
}

LRESULT Window::DefaultSubclassMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefSubclassProc(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->Attach(window);
    }
    Window* self = Of(window);
    // A top-level window can receive WM_GETMINMAXINFO before WM_NCCREATE, when no object is
    // attached yet.
    if (!self)
        return ::DefWindowProcW(window, message, wParam, lParam);
    // The last message a window gets. Both links are cut here, so the destructor will not destroy
    // the window again; HandleMessage does not see this message.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        ShowException(error);
        return 0;
    }
}

LRESULT CALLBACK Window::SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR self)
{
    // The subclass must be removed before the window is gone, and the message still has to travel
    // on to the control's own procedure.
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(window, &Window::SubclassProcedure, kSubclassId);
        return ::DefSubclassProc(window, message, wParam, lParam);
    }
    try {
        return reinterpret_cast<Window*>(self)->SubclassMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        ShowException(error);
        return 0;
    }
}

}  // namespace win32
