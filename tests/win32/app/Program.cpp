/*
 * Runs the program's windows inside the test process, feeds them input as window messages and
 * reads back what they show. A hidden driver window carries queued steps and box answers; any loop
 * on the thread dispatches its messages, so it keeps working while a modal box holds up the test.
 * An answer therefore has to be queued before the action that opens its box. Keys are posted and
 * pass through the program's own dispatching, while typed characters go straight to the window.
 * Program prepares folder and forms, Start brings them up, and the destructor takes everything
 * down again.
 */
#include "tests/win32/app/Program.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "ballastra/win32/About.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/MessageLoop.h"
#include "ballastra/win32/StartScreen.h"
#include "ballastra/win32/Text.h"
#include "ballastra/win32/WeightS.h"
#include "tests/ballastra/SampleFolder.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>

namespace {

using win32::Narrow;
using win32::Wide;

constexpr UINT kRunSteps = WM_APP + 10;
// Delayed steps use heap addresses as their timer ids, which cannot be 1, so the two kinds of
// timer never mix.
constexpr UINT_PTR kAnswerTimer = 1;

// The record is shared with the test that queued the answer, so either side may let go of it
// first.
struct PendingAnswer {
    std::string button;
    std::shared_ptr<BoxSeen> seen;
};

// A window of the tests' own, outside the program: it runs queued steps and answers message boxes from
// whatever loop handles its messages.
class Driver {
public:
    // The window belongs to the thread that makes the first call, and only that thread's loops
    // dispatch its messages. Everything here has to be called from the thread the forms live on.
    static Driver& Get()
    {
        static Driver driver;
        return driver;
    }

    void Post(std::function<void()> steps, unsigned delayMs)
    {
        // A message can carry only a number, so the steps move to the heap and travel as a
        // pointer. Whoever handles the message or timer takes ownership and frees them.
        auto* owned = new std::function<void()>(std::move(steps));
        if (delayMs == 0) {
            ::PostMessageW(window_, kRunSteps, 0, reinterpret_cast<LPARAM>(owned));
            return;
        }
        // The address doubles as the timer's id, which is unique as long as the steps exist.
        delayed_.push_back(owned);
        ::SetTimer(window_, reinterpret_cast<UINT_PTR>(owned), delayMs, nullptr);
    }

    void Answer(PendingAnswer answer)
    {
        // Setting a timer whose id is already running just restarts it, so a single timer serves
        // the whole queue however many answers wait.
        pending_.push_back(std::move(answer));
        ::SetTimer(window_, kAnswerTimer, 5, nullptr);
    }

private:
    Driver()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &Driver::Procedure;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"BallastraTestDriver";
        ::RegisterClassW(&windowClass);
        // A message-only window is never shown or activated, so it cannot disturb the active
        // window that Start waits for.
        window_ = ::CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    windowClass.hInstance, nullptr);
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Messages of the window's creation arrive while the driver is still being made.
        if (message != kRunSteps && message != WM_TIMER)
            return ::DefWindowProcW(window, message, wParam, lParam);
        // Entering Get() again while its static is still being initialised is undefined behaviour,
        // so it may be called only after the check above has turned the creation messages away.
        Driver& driver = Get();
        if (message == kRunSteps) {
            // Ownership is taken before the call, so the steps are freed even if they throw.
            std::unique_ptr<std::function<void()>> steps(reinterpret_cast<std::function<void()>*>(lParam));
            (*steps)();
            return 0;
        }
        if (message == WM_TIMER && wParam == kAnswerTimer) {
            driver.AnswerBox();
            return 0;
        }
        // A timer repeats until it is killed. That has to happen before the steps run, because
        // they may open a modal loop in which the same timer would fire again on the same pointer.
        if (message == WM_TIMER) {
            ::KillTimer(window, wParam);
            auto* steps = reinterpret_cast<std::function<void()>*>(wParam);
            std::erase(driver.delayed_, steps);
            std::unique_ptr<std::function<void()>> owned(steps);
            (*owned)();
            return 0;
        }
        return 0;
    }

    static HWND OpenBox()
    {
        HWND box = nullptr;
        ::EnumThreadWindows(
            ::GetCurrentThreadId(),
            [](HWND window, LPARAM found) -> BOOL {
                wchar_t name[16] = {};
                ::GetClassNameW(window, name, 16);
                // #32770 is the window class of dialogs, message boxes included. The property
                // marks a box that has its answer but has not closed yet; without it, the next
                // queued answer would be spent on the same box.
                if (std::wstring_view(name) == L"#32770" && ::IsWindowVisible(window)
                    && !::GetPropW(window, L"BallastraAnswered")) {
                    *reinterpret_cast<HWND*>(found) = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&box));
        return box;
    }

    static BoxIcon IconOf(HWND box)
    {
        for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            if ((::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON || !::IsWindowVisible(child))
                continue;
            const auto icon = reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0));
            if (!icon)
                continue;
            // With no module given, LoadIconW returns the system's shared icon, so comparing
            // handles is enough to recognise it.
            if (icon == ::LoadIconW(nullptr, IDI_QUESTION))
                return BoxIcon::Question;
            if (icon == ::LoadIconW(nullptr, IDI_ERROR))
                return BoxIcon::Error;
            return BoxIcon::Other;
        }
        return BoxIcon::None;
    }

    void AnswerBox()
    {
        // The timer usually ticks before the box is up. Nothing is taken from the queue then, and
        // the next tick tries again.
        const HWND box = OpenBox();
        if (!box || pending_.empty())
            return;
        ::SetPropW(box, L"BallastraAnswered", reinterpret_cast<HANDLE>(1));
        const PendingAnswer answer = pending_.front();
        pending_.pop_front();
        // While further answers wait, the timer keeps running for the boxes still to come.
        if (pending_.empty())
            ::KillTimer(window_, kAnswerTimer);

        BoxSeen& seen = *answer.seen;
        seen.title = TextOf(box);
        // The message itself is the static control with the id 0xFFFF.
        seen.text = TextOf(::GetDlgItem(box, 0xFFFF));
        seen.icon = IconOf(box);
        HWND pressed = nullptr;
        for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            wchar_t name[16] = {};
            ::GetClassNameW(child, name, 16);
            if (_wcsicmp(name, L"Button") != 0 || !::IsWindowVisible(child))
                continue;
            seen.buttons.push_back(TextOf(child));
            if (seen.buttons.back() == answer.button)
                pressed = child;
        }
        // Everything has been read by now, while the box still exists. The closing messages below
        // are posted, not sent, so the box ends only after this handler has returned.
        seen.answered = true;
        if (answer.button.empty()) {
            ::PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else if (answer.button == kEscapeKey) {
            // The low word of lParam is the repeat count and the scan code starts at bit 16. With
            // scan code 1 for Escape, the press carries 0x00010001, and the release adds the two
            // top bits that mark a key going up.
            const UINT scan = ::MapVirtualKeyW(VK_ESCAPE, MAPVK_VK_TO_VSC);
            ::PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 1 | static_cast<LPARAM>(scan) << 16);
            ::PostMessageW(box, WM_KEYUP, VK_ESCAPE, 1 | static_cast<LPARAM>(scan) << 16 | 0xC0000000);
        } else if (pressed) {
            ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(pressed), BN_CLICKED),
                           reinterpret_cast<LPARAM>(pressed));
        } else {
            // The missing button is noted among the texts, where a failed comparison will show it.
            // The box is closed all the same, since the test would otherwise wait in its loop
            // forever.
            seen.buttons.push_back("(no button " + answer.button + ")");
            ::PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    }

    HWND window_ = nullptr;
    std::deque<PendingAnswer> pending_;
    std::vector<std::function<void()>*> delayed_;
};

// Removes everything waiting, the end of the program (WM_QUIT) among it, so that the next test starts clean.
void DropMessages()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // The other messages are dispatched, not discarded, so steps still queued for the driver
        // run and free their memory.
        if (message.message != WM_QUIT)
            win32::DispatchOne(message);
    }
}

std::wstring UniqueFolder()
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // Creating the folder is itself the test for a free name: it fails when the folder exists, and
    // the next number is tried. Two test processes can therefore never share one.
    for (unsigned attempt = ::GetTickCount();; ++attempt) {
        std::wstring folder = std::wstring(temp) + L"ballastra-app-" + std::to_wstring(::GetCurrentProcessId()) + L"-"
                              + std::to_wstring(attempt);
        if (::CreateDirectoryW(folder.c_str(), nullptr))
            return folder;
    }
}

void RemoveFolder(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Following these two entries would recurse into the same folder without end or climb
            // out of it.
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            // Files lose their attributes before deletion because DeleteFileW refuses a read-only
            // file, which MakeReadOnly may have left.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveFolder(path);
            } else {
                ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(path.c_str());
            }
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(folder.c_str());
}

}  // namespace

std::shared_ptr<BoxSeen> AnswerNextBox(const std::string& button)
{
    auto seen = std::make_shared<BoxSeen>();
    Driver::Get().Answer({button, seen});
    return seen;
}

std::vector<std::string> Sorted(std::vector<std::string> texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

void Later(std::function<void()> steps, unsigned delayMs)
{
    Driver::Get().Post(std::move(steps), delayMs);
}

bool WaitUntil(const std::function<bool()>& condition, unsigned timeoutMs)
{
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    for (;;) {
        // Tested before the clock, so a condition that already holds succeeds even with a timeout
        // of 0.
        if (condition())
            return true;
        // The wait ends early when a message arrives and lasts 20 ms at most, so a condition that
        // changes without any message is still noticed. With 7 ms left it waits only those 7.
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 20)),
                                    QS_ALLINPUT);
        ProcessMessages();
    }
}

void ProcessMessages()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            continue;  // the program asked to end; the test goes on looking at it
        win32::DispatchOne(message);
    }
}

void Type(HWND window, std::wstring_view text)
{
    ::SetFocus(window);
    // Sent straight to the window procedure, so the characters bypass the message loop and cannot
    // trigger menu shortcuts.
    for (wchar_t c : text)
        ::SendMessageW(window, WM_CHAR, c, 1);
}

void PressKey(HWND window, UINT key, bool withCtrl)
{
    // Posted key messages do not change the thread's key state, yet shortcuts look there for Ctrl.
    // The state is therefore set by hand, with 0x80 meaning held down, and put back afterwards.
    BYTE saved[256];
    ::GetKeyboardState(saved);
    BYTE held[256];
    std::copy(std::begin(saved), std::end(saved), held);
    if (withCtrl)
        held[VK_CONTROL] = held[VK_LCONTROL] = 0x80;
    ::SetKeyboardState(held);
    ::SetFocus(window);
    const UINT scan = ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    ::PostMessageW(window, WM_KEYDOWN, key, 1 | static_cast<LPARAM>(scan) << 16);
    ::PostMessageW(window, WM_KEYUP, key, 1 | static_cast<LPARAM>(scan) << 16 | 0xC0000000);
    // Has to come before the old state returns, because Ctrl is looked up when the key message is
    // handled and not when it is posted.
    ProcessMessages();
    ::SetKeyboardState(saved);
}

void Choose(win32::TComboBox& comboBox, const std::string& entry)
{
    const HWND box = comboBox.Handle();
    const LRESULT index =
        ::SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Wide(entry).c_str()));
    // A fatal assertion leaves only this function, so the calling test runs on and its own checks
    // fail as well.
    ASSERT_NE(index, CB_ERR) << entry;
    ::SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
    ::SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL moves the selection without notifying the program. Enter in the open list is
    // what makes the choice count.
    PressKey(comboBox.Editor(), VK_RETURN);
    ASSERT_TRUE(WaitUntil([box] { return !::SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0); }));
    ProcessMessages();
}

void MenuCommand(int id)
{
    ::SendMessageW(win32::Form1->Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void DragThumb(HWND scrollBar, const std::vector<int>& positions)
{
    // Where a position's thumb stands: the thumb's span, from the scroll bar's own report.
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    ::GetScrollBarInfo(scrollBar, OBJID_CLIENT, &bar);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(scrollBar, SB_CTL, &info);
    RECT window;
    ::GetWindowRect(scrollBar, &window);
    const int arrow = bar.dxyLineButton;
    // The way the thumb can travel is the bar's length less both arrows and the thumb itself. A
    // bar of 200 pixels with arrows and thumb of 17 leaves 149; in a range of 0 to 100, position
    // 50 puts the thumb's middle at 17 + 8 + 74 = 99.
    const int track = (bar.rcScrollBar.right - bar.rcScrollBar.left) - 2 * arrow - (bar.xyThumbBottom - bar.xyThumbTop);
    // At least 1, because an empty range would otherwise divide by zero.
    const int span = std::max(1, info.nMax - info.nMin);
    auto xOf = [&](int position) {
        return arrow + (bar.xyThumbBottom - bar.xyThumbTop) / 2 + track * (position - info.nMin) / span;
    };
    const int y = (bar.rcScrollBar.bottom - bar.rcScrollBar.top) / 2;
    // The scroll bar follows the mouse in a loop of its own from the press on: the moves and the release
    // wait in the queue for it.
    for (int position : positions)
        ::PostMessageW(scrollBar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(xOf(position), y));
    ::PostMessageW(scrollBar, WM_LBUTTONUP, 0, MAKELPARAM(xOf(positions.back()), y));
    ::SendMessageW(scrollBar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xOf(info.nPos), y));
    ProcessMessages();
}

std::string TextOf(HWND window)
{
    return Narrow(win32::WindowText(window));
}

Files SampleFolder()
{
    return {{"Aircraft.cfg", sample::kAircraftFile}, {"Ballastra.cfg", sample::kOwnFile}};
}

Program::Program(const Files& files)
    : folder_(UniqueFolder())
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    // Files and working folder are ready before the first form is made, so anything a form opens
    // by relative path while it is created is found.
    for (const auto& [name, bytes] : files)
        Write(name, bytes);
    wchar_t previous[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    previousFolder_ = previous;
    ::SetCurrentDirectoryW(folder_.c_str());

    // Form1 comes first because the other three are created with its handle.
    win32::Form1 = new win32::TForm1;
    win32::Form2 = new win32::TForm2(win32::Form1->Handle());
    win32::Form3 = new win32::TForm3(win32::Form1->Handle());
    win32::Form5 = new win32::TForm5(win32::Form1->Handle());
}

Program::~Program()
{
    // Handles what is still waiting while the forms exist to receive it. The forms then go in the
    // reverse order of their creation, Form1 last, and the second pass clears whatever their
    // destruction posted.
    DropMessages();
    delete win32::Form5;
    delete win32::Form3;
    delete win32::Form2;
    delete win32::Form1;
    win32::Form1 = nullptr;
    win32::Form2 = nullptr;
    win32::Form3 = nullptr;
    win32::Form5 = nullptr;
    DropMessages();
    ::SetCurrentDirectoryW(previousFolder_.c_str());
    // Possible only after the working folder has been switched back, since Windows does not remove
    // a folder that is a process's current one.
    RemoveFolder(folder_);
}

void Program::Start()
{
    win32::Form1->Show();
    // All three conditions are needed: the main window can be visible while the start screen still
    // covers it, and keys sent before it is active could go astray.
    ASSERT_TRUE(WaitUntil([] {
        return !win32::Form2->Visible() && win32::Form1->Visible() && ::GetActiveWindow() == win32::Form1->Handle();
    }));
}

std::string Program::Path(const std::string& name) const
{
    return Narrow(folder_) + "\\" + name;
}

std::string Program::Read(const std::string& name) const
{
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives
    // an empty string, just as an empty file does.
    std::ifstream in(Wide(Path(name)).c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Program::Write(const std::string& name, const std::string& bytes) const
{
    // Replaces the whole file, and binary mode keeps "\n" from turning into "\r\n", so tests can
    // compare bytes exactly.
    std::ofstream out(Wide(Path(name)).c_str(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Program::MakeReadOnly(const std::string& name) const
{
    ASSERT_TRUE(::SetFileAttributesW(Wide(Path(name)).c_str(), FILE_ATTRIBUTE_READONLY));
}
