#pragma once

// A window of the program: a form, a control of the program's own class, or a control of one of the
// system's classes (EDIT, BUTTON ...) that the program wraps. Its object is found from its handle, so
// that a parent hands each child's notifications to the child's own object, and an exception never
// leaves a window procedure (it goes to the error report).

#include <windows.h>

#include "ballastra/core/design/Design.h"

#include <string>

namespace win32 {

// A notification the program posts to a control's parent for the control itself to handle later, once
// the system has finished what it is doing; lParam is the control's handle.
inline constexpr UINT kDeferredNotification = WM_APP + 1;

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // Destroys the window, if it is still there.
    virtual ~Window();

    HWND Handle() const { return hwnd_; }
    int Id() const;

    // The object of a window of the program, or null.
    static Window* Of(HWND window);

    // A notification about this window as its parent received it (WM_COMMAND, WM_NOTIFY, WM_HSCROLL,
    // WM_CTLCOLOR..., WM_SETCURSOR, kDeferredNotification). Returns whether it was handled, and the result.
    virtual bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Puts the window at a designed place of its parent, at `dpi`.
    void Place(const core::design::Rect& rect, int dpi);
    // Puts the window at a place of its parent in pixels.
    void SetBounds(int x, int y, int width, int height);
    void SetFont(HFONT font);
    void SetVisible(bool visible);
    bool Visible() const;  // shown, whether or not its parent is

    // What the window's area is filled with; its child controls show their text on it.
    virtual HBRUSH BackgroundBrush() const;

protected:
    // Creates a window of one of the system's classes.
    void CreateSystem(const wchar_t* className, const std::wstring& text, DWORD style, DWORD exStyle, HWND parent,
                      int id);
    // Creates a window of the program's class `className`, whose messages reach HandleMessage.
    void CreateOwn(const wchar_t* className, const std::wstring& text, DWORD style, DWORD exStyle, HWND parent, int id);
    // Sends the messages of a system window through SubclassMessage first.
    void Subclass();

    // The messages of a window of the program's class. By default the notifications of child windows go to
    // the children's objects (Notified), the rest to DefWindowProc.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The messages of a subclassed system window; by default they go on to the window's own procedure.
    virtual LRESULT SubclassMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultSubclassMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Hands a child's notification to the child's object; true when the child handled it.
    static bool NotifyChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                              DWORD_PTR self);
    void Attach(HWND window);

    HWND hwnd_ = nullptr;
};

}  // namespace win32
