/*
 * Pumps the thread's messages. RunMessageLoop and HandleNextMessage both pass what they fetch to
 * DispatchOne, so a form's PreTranslate comes first in nested loops too.
 */
#include "ballastra/win32/MessageLoop.h"

#include "ballastra/win32/Form.h"

namespace win32 {

void DispatchOne(MSG& message)
{
    if (message.hwnd)
        if (auto* form = dynamic_cast<Form*>(Window::Of(::GetAncestor(message.hwnd, GA_ROOT))))
            if (form->PreTranslate(message))
                return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

bool HandleNextMessage()
{
    MSG message;
    const BOOL result = ::GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW has already taken WM_QUIT, so it is posted again with its code: 3 stays 3. A
    // failed wait (-1) posts 1.
    if (result == 0 || result == -1) {
        ::PostQuitMessage(result == 0 ? static_cast<int>(message.wParam) : 1);
        return false;
    }
    DispatchOne(message);
    return true;
}

int RunMessageLoop()
{
    MSG message;
    BOOL result;
    while ((result = ::GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (result == -1)
            return 1;
        DispatchOne(message);
    }
    return static_cast<int>(message.wParam);
}

void Terminate()
{
    ::PostQuitMessage(0);
}

}  // namespace win32
