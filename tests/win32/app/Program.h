#pragma once

// Drives the real Windows program in-process, as its entry does: a scratch aircraft folder as the working
// folder, the four windows created in the designed order, the main window shown. The tests act through
// the messages a user's actions produce (characters, keys, clicks, menu commands, answers to the boxes)
// and read what the controls show.

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace win32 {
class TComboBox;
}

// What a message box showed, and that the test answered it.
enum class BoxIcon {
    None,
    Question,
    Error,
    Other,
};
struct BoxSeen {
    std::string title;
    std::string text;
    BoxIcon icon = BoxIcon::None;
    std::vector<std::string> buttons;  // button texts, in the order of the box's controls
    bool answered = false;
};

// Queues the answer to the next message box not answered yet: pressing the button with the given text
// ("&Yes", "&No", "Cancel", "OK"), its close button when the text is empty, or the Escape key for
// kEscapeKey. Returns what the box showed, filled in once answered.
std::shared_ptr<BoxSeen> AnswerNextBox(const std::string& button);
inline constexpr const char* kEscapeKey = "\x1b";

std::vector<std::string> Sorted(std::vector<std::string> texts);

// Runs `steps` from the event loop once the current message is done, in whatever loop runs then (the one
// of a modal window too); with a delay, after that many milliseconds.
void Later(std::function<void()> steps, unsigned delayMs = 0);

// Handles messages until `condition` holds; false when it still does not after `timeoutMs`.
bool WaitUntil(const std::function<bool()>& condition, unsigned timeoutMs = 10000);

// Handles every message waiting now.
void ProcessMessages();

// Typing: the characters the keyboard sends to the window with the focus, here `window`.
void Type(HWND window, std::wstring_view text);

// A key pressed and let go with the focus in `window`, through the program's own loop (menu shortcuts,
// moves between controls), with Ctrl held when asked.
void PressKey(HWND window, UINT key, bool withCtrl = false);

// Chooses an entry of a drop-down list as the user does: opens the list, moves to the entry, presses Enter.
void Choose(win32::TComboBox& comboBox, const std::string& entry);

// A menu command of the main window, as choosing the item in its menu sends it.
void MenuCommand(int id);

// The scroll bar's thumb dragged from where it stands to `positions`, one mouse move each, then let go.
void DragThumb(HWND scrollBar, const std::vector<int>& positions);

// The text a window shows (UTF-8).
std::string TextOf(HWND window);

// The one of `controls`, a window's controls by their designed names, that `name` names ("Form5.SpinEdit1" where
// they lie in several windows).
template <typename Control>
Control& Named(std::initializer_list<std::pair<std::string_view, Control*>> controls, std::string_view name)
{
    for (const auto& [controlName, control] : controls)
        if (controlName == name)
            return *control;
    throw std::invalid_argument("no control named " + std::string(name));
}

// The files of a scratch aircraft folder, by name.
using Files = std::map<std::string, std::string>;

// An aircraft folder with the sample Karvell-like files, short start screen.
Files SampleFolder();

class Program {
public:
    // Creates the folder with the given files, makes it the working folder and creates the four windows.
    explicit Program(const Files& files);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window as the event loop does at start, and waits until the start screen has closed
    // and the main window is the active one.
    void Start();

    std::string Path(const std::string& name) const;
    std::string Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& bytes) const;
    // Sets the file's read-only attribute.
    void MakeReadOnly(const std::string& name) const;

private:
    std::wstring folder_;
    std::wstring previousFolder_;
};
