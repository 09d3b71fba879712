/*
 * Shows system message boxes with fixed button captions and turns their results into the program's
 * answers. The boxes go through RunBox, which installs a hook on the current thread for as long as
 * the box is open, and NameButtons rewrites the captions when the box is activated. The beep is a
 * replaceable function pointer, and MessageBoxes forwards to the free functions with its owner's
 * handle.
 */
#include "ballastra/win32/Dialogs.h"

#include "ballastra/core/ControlRules.h"
#include "ballastra/core/Texts.h"
#include "ballastra/win32/Text.h"

namespace win32 {

namespace {

BeepSound beepSound = [] { ::MessageBeep(MB_OK); };

// The box's buttons as the program names them, set while the box is being activated.
HHOOK buttonTextHook = nullptr;

LRESULT CALLBACK NameButtons(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        ::GetClassNameW(box, className, 16);
        // The hook sees each activation in the thread; #32770 is the system's dialog class, so
        // other windows keep their texts.
        if (std::wstring_view(className) == L"#32770") {
            static constexpr std::pair<int, const wchar_t*> kNames[] = {
                {IDYES, L"&Yes"}, {IDNO, L"&No"}, {IDCANCEL, L"Cancel"}, {IDOK, L"OK"}};
            for (const auto& [id, name] : kNames)
                if (const HWND button = ::GetDlgItem(box, id))
                    ::SetWindowTextW(button, name);
        }
    }
    return ::CallNextHookEx(buttonTextHook, code, wParam, lParam);
}

int RunBox(HWND owner, const std::string& text, const std::string& title, UINT type)
{
    // Without an owner the box holds up every window of the program.
    if (!owner)
        type |= MB_TASKMODAL;
    // A box runs its own message loop, in which another box can open; the outer hook's handle is
    // put back afterwards.
    const HHOOK outer = buttonTextHook;
    buttonTextHook = ::SetWindowsHookExW(WH_CBT, &NameButtons, nullptr, ::GetCurrentThreadId());
    const int answer = ::MessageBoxW(owner, Wide(text).c_str(), Wide(title).c_str(), type);
    ::UnhookWindowsHookEx(buttonTextHook);
    buttonTextHook = outer;
    return answer;
}

}  // namespace

Answer Confirm(HWND owner, const std::string& question)
{
    switch (RunBox(owner, question, core::kConfirmTitle, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1)) {
    case IDYES:
        return Answer::Yes;
    case IDNO:
        return Answer::No;
    // A box that could not be shown returns 0 and so counts as Cancel too.
    default:
        return Answer::Cancel;
    }
}

void ShowMessage(HWND owner, const std::string& text)
{
    RunBox(owner, text, core::kApplicationTitle, MB_OK);
}

void ShowException(const std::exception& e)
{
    RunBox(::GetActiveWindow(), core::ErrorReportText(e.what()), core::kApplicationTitle, MB_OK | MB_ICONERROR);
}

void Beep()
{
    beepSound();
}

BeepSound SetBeepSound(BeepSound sound)
{
    return std::exchange(beepSound, sound);
}

MessageBoxes::MessageBoxes(const Window& owner)
    : owner_(owner)
{}

Answer MessageBoxes::Confirm(const std::string& question)
{
    return win32::Confirm(owner_.Handle(), question);
}

void MessageBoxes::ShowMessage(const std::string& text)
{
    win32::ShowMessage(owner_.Handle(), text);
}

void MessageBoxes::Beep()
{
    // Without the qualifier this would call itself without end.
    win32::Beep();
}

}  // namespace win32
