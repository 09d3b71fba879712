// The Win32 controls on their own, with what the planner relies on: a change reaction only on a real
// change, clamping and stepping of the spin edit, its typing filter and length limit, the scroll bar's
// steps of 1, the preset list's choices, the gauge's percentage and drawing, and the message boxes.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "ballastra/win32/Dialogs.h"
#include "ballastra/win32/Form.h"
#include "ballastra/win32/Text.h"
#include "ballastra/win32/controls/Button.h"
#include "ballastra/win32/controls/ComboBox.h"
#include "ballastra/win32/controls/Gauge.h"
#include "ballastra/win32/controls/ScrollBar.h"
#include "ballastra/win32/controls/SpinEdit.h"
#include "tests/ballastra/cases/Controls.h"
#include "tests/win32/app/Program.h"

#include <climits>
#include <stdexcept>
#include <string>
#include <string_view>

using win32::TComboBox;
using win32::TGauge;
using win32::TScrollBar;
using win32::TSpinEdit;

namespace {

// Beeps counted since the last reset. It is global because the replacement sound captures nothing.
int beeps = 0;

// A window that holds the control under test and a button to move the focus to.
class Host : public win32::Form {
public:
    Host()
    {
        // The window classes of the common controls have to be registered before a control of such
        // a class can be created.
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
        ::InitCommonControlsEx(&controls);
        CreateForm(L"BallastraTestHost", "controls", WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN, 0, nullptr);
        other.Create(Handle(), 99, "other");
        other.SetBounds(10, 150, 80, 25);
        ::SetWindowPos(Handle(), nullptr, 100, 100, 420, 240, SWP_NOZORDER);
        ::ShowWindow(Handle(), SW_SHOW);
        ::SetForegroundWindow(Handle());
        // The focus and keyboard tests need an active window, so messages are processed until the
        // activation has arrived.
        WaitUntil([this] { return ::GetActiveWindow() == Handle(); });
    }
    win32::TButton other;

protected:
    // Nothing is arranged here: bounds come from the constructor and from the tests themselves.
    void Layout() override {}
};

// Gives each test its own host window and a counted beep. The host is a member, so it outlives the
// controls that a test body creates on it as locals.
class Controls : public testing::Test {
protected:
    void SetUp() override
    {
        beeps = 0;
        // The sound in force before is kept, so that TearDown can put it back for later tests.
        previous_ = win32::SetBeepSound([] { ++beeps; });
    }
    void TearDown() override { win32::SetBeepSound(previous_); }

    Host host;

private:
    win32::BeepSound previous_ = nullptr;
};

// The texts a spin edit showed at each change reaction, in order.
struct SpinRecorder {
    // Takes over the edit's OnChange. The reaction refers to this recorder and to the edit, so
    // both have to stay where they are while the edit can still react. Tests create it after their
    // set-up, so the set-up's own changes are not recorded.
    explicit SpinRecorder(TSpinEdit& edit)
    {
        edit.OnChange = [this, &edit] { seen.push_back(edit.Text()); };
    }
    std::vector<std::string> seen;
};

// Prepares an edit that the caller owns and returns the same object. The limits are set here,
// before a test installs its reaction, so a correction they cause is not counted.
TSpinEdit& NewSpinEdit(Host& host, TSpinEdit& edit, int min, int max)
{
    edit.Create(host.Handle(), 10);
    edit.SetBounds(10, 10, 81, 22);
    edit.SetMinValue(min);
    edit.SetMaxValue(max);
    return edit;
}

}  // namespace

TEST_F(Controls, SpinEditValueParsesWithoutClamping)
{
    TSpinEdit edit;
    // With limits of 10 and 86 in force, a clamp in SetText or Value would show as a difference
    // from the table.
    NewSpinEdit(host, edit, 10, 86);
    for (const auto& c : cases::kSpinEditTexts) {
        SCOPED_TRACE(c.name);
        edit.SetText(c.text);
        EXPECT_EQ(edit.Value(), c.value);
        EXPECT_EQ(TextOf(edit.Editor()), c.text);
        // The editor is a window inside the spin edit's own window, and both have to report the
        // text.
        EXPECT_EQ(TextOf(edit.Handle()), c.text);
    }
}

TEST_F(Controls, SpinEditSetValueClamps)
{
    for (const auto& c : cases::kSpinEditValues) {
        SCOPED_TRACE(c.name);
        // A new edit for each case, so that neither limits nor value carry over from the case
        // before.
        TSpinEdit edit;
        NewSpinEdit(host, edit, c.min, c.max);
        edit.SetValue(c.value);
        EXPECT_EQ(edit.Text(), c.text);
    }
}

TEST_F(Controls, SpinEditChangesOnlyOnRealChange)
{
    for (const auto& c : cases::kSpinEditChanges) {
        SCOPED_TRACE(c.name);
        TSpinEdit edit;
        NewSpinEdit(host, edit, 0, 86);
        // Fixes the starting text before recording begins: whether the first step is a real change
        // depends on it.
        EXPECT_EQ(edit.Text(), "0");
        SpinRecorder changes(edit);
        for (const cases::SpinEditChange& step : c.steps) {
            switch (step.step) {
            case cases::SpinEditStep::SetValue:
                edit.SetValue(step.value);
                break;
            case cases::SpinEditStep::SetText:
                edit.SetText(step.text);
                break;
            case cases::SpinEditStep::SetMaxValue:
                edit.SetMaxValue(step.value);
                break;
            case cases::SpinEditStep::SetMinValue:
                edit.SetMinValue(step.value);
                break;
            // Writes to the inner window directly, past the methods of TSpinEdit, so the reaction
            // has to come from what the editor itself reports.
            case cases::SpinEditStep::EditorText:
                ::SetWindowTextW(edit.Editor(), win32::Wide(step.text).c_str());
                break;
            }
        }
        // The whole sequence is compared, so a reaction too many fails just like a missing one or
        // a wrong text.
        EXPECT_EQ(changes.seen, c.changes);
        EXPECT_EQ(edit.Value(), c.value);
    }
}

TEST_F(Controls, SpinEditNestedCorrectionFromReaction)
{
    for (const auto& c : cases::kNestedCorrections) {
        SCOPED_TRACE(c.name);
        TSpinEdit edit;
        NewSpinEdit(host, edit, 0, 86);
        std::vector<std::string> seen;
        // The reaction corrects the edit from within itself. With 99 in the field it records 99,
        // SetValue(99) clamps to 86, and a nested reaction records 86. That one sets 86 again,
        // which is no change, and so the nesting ends. The text is recorded before the correction,
        // or 99 would never be seen.
        edit.OnChange = [&] {
            seen.push_back(edit.Text());
            edit.SetValue(edit.Value());
        };
        ::SendMessageW(edit.Editor(), EM_SETSEL, 0, -1);
        Type(edit.Editor(), win32::Wide(c.typed));
        EXPECT_EQ(seen, c.changes);
        EXPECT_EQ(edit.Text(), c.text);
    }
}

TEST_F(Controls, SpinEditTypingFilter)
{
    for (const auto& c : cases::kTypedKeys) {
        SCOPED_TRACE(c.name);
        // SetUp resets the counter once for the whole test, but the expected count is for each
        // case.
        beeps = 0;
        TSpinEdit edit;
        NewSpinEdit(host, edit, 0, 86);
        // Set before the reaction is installed, so the starting text does not count as a change.
        edit.SetText("4");
        int changes = 0;
        edit.OnChange = [&] { ++changes; };
        ::SetFocus(edit.Editor());
        ::SendMessageW(edit.Editor(), EM_SETSEL, 1, 1);
        // The characters the keyboard sends: Ctrl with a letter sends a control character, AltGr and Shift
        // the character they make; Backspace and Enter send theirs, the other keys none.
        switch (c.key) {
        case cases::Key::Character:
            // The mask keeps the low five bits, which turns a letter into its control character:
            // both A (0x41) and a (0x61) become 1.
            Type(edit.Editor(), std::wstring(1, c.modifiers == cases::Modifiers::Ctrl ? wchar_t(c.character & 0x1F)
                                                                                      : wchar_t(c.character)));
            break;
        case cases::Key::Backspace:
            Type(edit.Editor(), L"\b");
            break;
        case cases::Key::Return:
        case cases::Key::Enter:
            Type(edit.Editor(), L"\r");
            break;
        case cases::Key::Left:
            PressKey(edit.Editor(), VK_LEFT);
            break;
        case cases::Key::Home:
            PressKey(edit.Editor(), VK_HOME);
            break;
        case cases::Key::Delete:
            PressKey(edit.Editor(), VK_DELETE);
            break;
        }
        EXPECT_EQ(edit.Text(), c.text);
        EXPECT_EQ(beeps, c.beeps);
        // One key makes at most one change, and a key that leaves the starting 4 in place must
        // cause none.
        EXPECT_EQ(changes, std::string_view(c.text) == "4" ? 0 : 1);
    }
}

TEST_F(Controls, SpinEditMaxLengthLimitsOnlyTheUser)
{
    for (const auto& c : cases::kMaxLengths) {
        SCOPED_TRACE(c.name);
        beeps = 0;
        TSpinEdit edit;
        NewSpinEdit(host, edit, 0, c.max);
        edit.SetMaxLength(c.maxLength);
        SpinRecorder changes(edit);
        const HWND editor = edit.Editor();
        // Goes through the real clipboard and WM_PASTE, so that the text arrives as a user's paste
        // does and the limit applies to it. Everything is selected first, so the pasted text
        // replaces the old.
        auto paste = [&](const wchar_t* text) {
            ASSERT_TRUE(::OpenClipboard(host.Handle()));
            ::EmptyClipboard();
            // The clipboard format needs the closing null: two characters take 3 * 2 = 6 bytes.
            const std::size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
            // The clipboard requires movable memory. Once it has accepted the data the system owns
            // the block, which is why it is not freed here.
            const HGLOBAL data = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
            memcpy(::GlobalLock(data), text, bytes);
            ::GlobalUnlock(data);
            ::SetClipboardData(CF_UNICODETEXT, data);
            ::CloseClipboard();
            ::SendMessageW(editor, EM_SETSEL, 0, -1);
            ::SendMessageW(editor, WM_PASTE, 0, 0);
        };
        // Equal start and end select nothing and only place the caret, so the next key adds or
        // removes at the end instead of replacing a selection.
        auto toEnd = [&] {
            const auto end = static_cast<WPARAM>(::GetWindowTextLengthW(editor));
            ::SendMessageW(editor, EM_SETSEL, end, static_cast<LPARAM>(end));
        };
        for (const cases::MaxLengthStep& step : c.steps) {
            SCOPED_TRACE(step.what);
            switch (step.step) {
            case cases::EditStep::SetValue:
                // The program's own way in, which the limit must not cut short. The step's text
                // has to be a number, or stoi throws.
                edit.SetValue(std::stoi(step.text));
                break;
            case cases::EditStep::TypeAtEnd:
                toEnd();
                Type(editor, win32::Wide(step.text));
                break;
            case cases::EditStep::Backspace:
                toEnd();
                Type(editor, L"\b");
                break;
            case cases::EditStep::TypeOverAll:
                ::SendMessageW(editor, EM_SETSEL, 0, -1);
                Type(editor, win32::Wide(step.text));
                break;
            case cases::EditStep::PasteOverAll:
                paste(win32::Wide(step.text).c_str());
                break;
            case cases::EditStep::RemoveLimit:
                edit.SetMaxLength(0);
                break;
            }
            // Checked after each step, so a failure names the step where the text first went
            // wrong.
            EXPECT_EQ(edit.Text(), step.shown);
        }
        EXPECT_EQ(changes.seen, c.changes);
        EXPECT_EQ(beeps, 0);
    }
}

TEST_F(Controls, SpinEditFocusLossClamps)
{
    for (const auto& c : cases::kFocusLosses) {
        SCOPED_TRACE(c.name);
        TSpinEdit edit;
        NewSpinEdit(host, edit, c.min, c.max);
        edit.SetText(c.typed);
        ::SetFocus(edit.Editor());
        // Installed after the text and the focus are set, so only what leaving the field causes is
        // recorded.
        SpinRecorder recorder(edit);
        // Tab and a click both give another control of the window the focus.
        ::SetFocus(c.leaving == cases::Leaving::WindowDeactivated ? nullptr : host.other.Handle());
        EXPECT_EQ(recorder.seen, c.changes);
    }
}

TEST_F(Controls, SpinEditArrowKeysStep)
{
    for (const auto& c : cases::kArrowKeys) {
        SCOPED_TRACE(c.name);
        TSpinEdit edit;
        NewSpinEdit(host, edit, c.min, c.max);
        edit.SetText(c.start);
        int changes = 0;
        edit.OnChange = [&] { ++changes; };
        PressKey(edit.Editor(), c.up ? VK_UP : VK_DOWN);
        EXPECT_EQ(edit.Text(), c.text);
        // A case that ends on the text it started with, as at a limit, expects no reaction.
        EXPECT_EQ(changes, std::string_view(c.text) == c.start ? 0 : 1);
        EXPECT_EQ(beeps, 0);
    }
}

TEST_F(Controls, SpinEditButtonsStepAndRepeat)
{
    for (const auto& c : cases::kSpinButtons) {
        SCOPED_TRACE(c.name);
        TSpinEdit edit;
        NewSpinEdit(host, edit, 0, 86);
        const HWND buttons = edit.Buttons();
        // Client coordinates serve for the mouse messages; the window rectangles below are in
        // screen coordinates, so that the two controls' positions can be compared.
        RECT area;
        ::GetClientRect(buttons, &area);
        RECT editor;
        ::GetWindowRect(edit.Editor(), &editor);
        RECT updown;
        ::GetWindowRect(buttons, &updown);
        EXPECT_GE(updown.left, editor.right);  // at the right of the field
        // The middle of the upper and of the lower half: with a height of 20 the clicks land at 5
        // and 15.
        const POINT up{area.right / 2, area.bottom / 4};
        const POINT down{area.right / 2, area.bottom * 3 / 4};
        SpinRecorder changes(edit);
        auto click = [buttons](POINT at) {
            ::SendMessageW(buttons, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            ::SendMessageW(buttons, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        };
        click(up);
        click(up);
        click(down);
        // From 0, two steps of one up and one down pass through 1, 2 and 1.
        EXPECT_EQ(changes.seen, c.changes);
        // The up-down control keeps no count of its own, so it never wraps or stops by its own rules.
        EXPECT_EQ(::SendMessageW(buttons, UDM_GETPOS32, 0, 0), 1);

        // Held over the upper button, it repeats; moved off the button, it pauses; let go, it stops.
        EXPECT_EQ(TSpinEdit::kRepeatDelayMs, c.repeatDelayMs);
        EXPECT_EQ(TSpinEdit::kRepeatIntervalMs, c.repeatIntervalMs);
        // Tells whether the value stood still. The wait's condition is never true, so it processes
        // messages for the full 350 ms, in which repeats can arrive and the comparison at 300 ms
        // can run. The wait has to be the longer one, since the delayed comparison refers to local
        // variables.
        auto stillAfter300ms = [&] {
            const int before = edit.Value();
            bool moved = false;
            Later([&] { moved = edit.Value() != before; }, 300);
            WaitUntil([] { return false; }, 350);
            return !moved;
        };
        ::SendMessageW(buttons, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(up.x, up.y));
        // The clicks left 1 and the press itself gives no more than one step, so reaching 4 takes
        // repeats.
        EXPECT_TRUE(WaitUntil([&] { return edit.Value() >= 4; }, 3000));
        ::SendMessageW(buttons, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(area.right + 20, up.y));
        EXPECT_TRUE(stillAfter300ms());
        ::SendMessageW(buttons, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(up.x, up.y));
        // No new press is sent: the repeat has to resume just because the pointer is back over the
        // button.
        const int back = edit.Value();
        EXPECT_TRUE(WaitUntil([&] { return edit.Value() > back; }, 3000));
        ::SendMessageW(buttons, WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
        EXPECT_TRUE(stillAfter300ms());
        EXPECT_EQ(beeps, 0);
    }
}

TEST_F(Controls, ScrollBarNegativeMaximumRefused)
{
    for (const auto& c : cases::kScrollBarRefusals) {
        SCOPED_TRACE(c.name);
        TScrollBar bar;
        bar.Create(host.Handle(), 11);
        bar.SetPosition(c.position);
        int changes = 0;
        bar.OnChange = [&] { ++changes; };
        try {
            bar.SetMax(c.max);
            // Reached only when SetMax did not throw.
            ADD_FAILURE() << "a negative maximum was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        // A refused maximum must leave everything as it was: the initial 100, the position, and no
        // reaction.
        EXPECT_EQ(bar.Max(), 100);
        EXPECT_EQ(bar.Position(), c.position);
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(Controls, ScrollBarMaximumMovesLargerPosition)
{
    for (const auto& c : cases::kScrollBarMaximums) {
        SCOPED_TRACE(c.name);
        TScrollBar bar;
        bar.Create(host.Handle(), 11);
        bar.SetPosition(c.position);
        std::vector<int> seen;
        bar.OnChange = [&] { seen.push_back(bar.Position()); };
        bar.SetMax(c.max);
        EXPECT_EQ(bar.Max(), c.max);
        // Asks the Windows control itself, so that its range and position are checked as well as
        // those the class reports.
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS | SIF_PAGE, 0, 0, 0, 0, 0};
        ::GetScrollInfo(bar.Handle(), SB_CTL, &info);
        EXPECT_EQ(info.nMin, 0);
        EXPECT_EQ(info.nMax, c.max);
        // A page size would keep the thumb from the end: with a range of 0 to 86 and a page of 10,
        // the last position would be 77.
        EXPECT_EQ(info.nPage, 0u);
        EXPECT_EQ(info.nPos, bar.Position());
        EXPECT_EQ(seen, c.changes);
    }
}

TEST_F(Controls, ScrollBarClicksAndKeysMoveByOne)
{
    TScrollBar bar;
    bar.Create(host.Handle(), 11);
    bar.SetBounds(10, 60, 369, 17);
    bar.SetMax(86);
    std::vector<int> seen;
    bar.OnChange = [&] { seen.push_back(bar.Position()); };
    // The release is posted before the press is sent. On the press the scroll bar runs a message
    // loop of its own until the button is released, so the release must already be waiting or the
    // call would not return.
    auto click = [&](int x) {
        ::PostMessageW(bar.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, 8));
        ::SendMessageW(bar.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 8));
        ProcessMessages();
    };
    for (const auto& c : cases::kScrollClicks) {
        SCOPED_TRACE(c.name);
        bar.SetPosition(50);
        // Moving back to 50 may itself be a change, which is not part of the case.
        seen.clear();
        SCROLLBARINFO info{};
        info.cbSize = sizeof info;
        ::GetScrollBarInfo(bar.Handle(), OBJID_CLIENT, &info);
        switch (c.part) {
        case cases::ScrollPart::RightOfTheThumb:
            // For a horizontal bar these two fields are the right and left edges of the thumb, so
            // 10 pixels beyond them lies in the track.
            click(info.xyThumbBottom + 10);
            break;
        case cases::ScrollPart::LeftOfTheThumb:
            click(info.xyThumbTop - 10);
            break;
        case cases::ScrollPart::RightArrow:
            // The bar is 369 wide, so 5 pixels in from either end hits an arrow.
            click(369 - 5);
            break;
        case cases::ScrollPart::LeftArrow:
            click(5);
            break;
        case cases::ScrollPart::RightKey:
            PressKey(bar.Handle(), VK_RIGHT);
            break;
        case cases::ScrollPart::PageUpKey:
            PressKey(bar.Handle(), VK_PRIOR);
            break;
        }
        // One entry exactly: a click that moved by a page, or that reacted twice, would fail here.
        EXPECT_EQ(seen, std::vector<int>{c.position});
        bar.SetPosition(c.position);  // the position it has: nothing
        EXPECT_EQ(seen.size(), 1u);
    }
}

TEST_F(Controls, ScrollBarDragChangesOnTheWay)
{
    TScrollBar bar;
    bar.Create(host.Handle(), 11);
    bar.SetBounds(10, 60, 369, 17);
    bar.SetMax(86);
    std::vector<int> seen;
    bar.OnChange = [&] { seen.push_back(bar.Position()); };
    DragThumb(bar.Handle(), {20, 40, 60});
    // Three stops have to give three reactions, which shows that the bar reports during the drag
    // and not just at the release. Fatal, because the entries are indexed next.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], seen[0]);
    EXPECT_GT(seen[2], seen[1]);
    EXPECT_EQ(bar.Position(), seen.back());
    EXPECT_EQ(::GetScrollPos(bar.Handle(), SB_CTL), seen.back());
}

namespace {

// A passenger preset list as the main window designs it.
struct PresetBox {
    explicit PresetBox(Host& host)
    {
        std::vector<const char*> entries;
        for (const std::string& entry : cases::kPresetEntries)
            entries.push_back(entry.c_str());
        box.Create(host.Handle(), 12, entries, cases::kPresetText);
        box.SetBounds(10, 10, 177, 150);
        // Installed after Create, so the designed text is not recorded. The reaction refers to
        // this object, which therefore must not be moved.
        box.OnChange = [this] { seen.push_back(box.Text()); };
    }
    // Asks the Windows control, to show that typing and choosing leave the number of entries
    // unchanged.
    int Count() { return static_cast<int>(::SendMessageW(box.Handle(), CB_GETCOUNT, 0, 0)); }
    TComboBox box;
    std::vector<std::string> seen;  // the box's text at each change reaction, in order
};

}  // namespace

TEST_F(Controls, ComboBoxTypingChangesPerKeyWithoutCompletion)
{
    for (const auto& c : cases::kComboTypings) {
        SCOPED_TRACE(c.name);
        PresetBox p(host);
        p.box.SetText("");
        // Emptying the box is itself a change, so the record starts over before the typing.
        p.seen.clear();
        Type(p.box.Editor(), win32::Wide(c.typed));
        // One reaction for each key with just the text so far: typing ab gives a, then ab. A
        // completion would show as a longer text.
        EXPECT_EQ(p.seen, c.changes);
        EXPECT_EQ(p.Count(), static_cast<int>(cases::kPresetEntries.size()));
    }
}

TEST_F(Controls, ComboBoxLeavingAfterTypingKeepsTheText)
{
    // Typing stays what was typed: no completion, before or on leaving, and no choice on leaving.
    for (const auto& c : cases::kComboLeavings) {
        SCOPED_TRACE(c.name);
        PresetBox p(host);
        p.box.SetText("");
        Type(p.box.Editor(), win32::Wide(c.typed));
        if (c.home)
            PressKey(p.box.Editor(), VK_HOME);
        // From here on only leaving the box can add to the record.
        p.seen.clear();
        ::SetFocus(host.other.Handle());
        EXPECT_EQ(p.box.Text(), c.typed);
        EXPECT_TRUE(p.seen.empty());
    }
}

TEST_F(Controls, ComboBoxChoosingChangesEachTime)
{
    for (const auto& c : cases::kComboChoices) {
        SCOPED_TRACE(c.name);
        PresetBox p(host);
        for (const std::string& entry : c.chosen)
            Choose(p.box, entry);
        // Compared as a whole, so a choice that reacts twice or not at all shows up in the length.
        EXPECT_EQ(p.seen, c.changes);
        EXPECT_EQ(p.Count(), static_cast<int>(cases::kPresetEntries.size()));
    }
}

TEST_F(Controls, ComboBoxChoosingTheCurrentEntryOverTypedText)
{
    for (const auto& c : cases::kComboRechoices) {
        SCOPED_TRACE(c.name);
        PresetBox p(host);
        Choose(p.box, c.entry);
        const HWND editor = p.box.Editor();
        // The caret goes to the end, so that Backspace takes off one character. If the text were
        // still selected, it would remove all of it.
        const auto end = static_cast<WPARAM>(::GetWindowTextLengthW(editor));
        ::SendMessageW(editor, EM_SETSEL, end, static_cast<LPARAM>(end));
        Type(editor, L"\b");
        // The entry is still the last one chosen, but the text no longer matches it. This tests
        // whether choosing it again still takes effect.
        Choose(p.box, c.entry);
        EXPECT_EQ(p.seen, c.changes);
    }
}

TEST_F(Controls, ComboBoxKeysOnTheClosedBoxChoose)
{
    for (const auto& c : cases::kComboKeys) {
        SCOPED_TRACE(c.name);
        PresetBox p(host);
        Choose(p.box, c.chosen);
        for (const cases::ComboKey& key : c.keys) {
            SCOPED_TRACE(key.what);
            // Some steps have the program set the text first, so the key then starts from that
            // text instead of the last choice.
            if (key.textBefore)
                p.box.SetText(key.textBefore);
            PressKey(p.box.Editor(), key.down ? VK_DOWN : VK_UP);
        }
        EXPECT_EQ(p.seen, c.changes);
    }
}

TEST_F(Controls, ComboBoxProgramTextChangesOnlyOnChange)
{
    for (const auto& c : cases::kComboProgramTexts) {
        SCOPED_TRACE(c.name);
        PresetBox p(host);
        for (const std::string& text : c.texts)
            p.box.SetText(text);
        EXPECT_EQ(p.seen, c.changes);
    }
}

TEST_F(Controls, GaugePercentDone)
{
    for (const auto& c : cases::kGaugePercents) {
        SCOPED_TRACE(c.name);
        TGauge gauge;
        gauge.Create(host.Handle(), 13);
        EXPECT_EQ(gauge.MaxValue(), 100);
        EXPECT_EQ(gauge.Progress(), 0);
        // The maximum goes first, so that the progress is measured against the case's own range
        // and not the initial 100.
        gauge.SetMaxValue(c.max);
        gauge.SetProgress(c.set);
        EXPECT_EQ(gauge.Progress(), c.progress);
        EXPECT_EQ(gauge.PercentDone(), c.percent);
        EXPECT_EQ(TextOf(gauge.Handle()), std::to_string(c.percent) + "%");
    }
}

TEST_F(Controls, GaugeMaximum)
{
    for (const auto& c : cases::kGaugeRefusals) {
        SCOPED_TRACE(c.name);
        TGauge gauge;
        gauge.Create(host.Handle(), 13);
        gauge.SetProgress(c.progress);
        try {
            gauge.SetMaxValue(c.max);
            ADD_FAILURE() << "a negative maximum was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        // The refusal must change nothing: the maximum stays at its initial 100 and the progress
        // where it was.
        EXPECT_EQ(gauge.MaxValue(), 100);
        EXPECT_EQ(gauge.Progress(), c.progress);
    }
    for (const auto& c : cases::kGaugeMaximums) {
        SCOPED_TRACE(c.name);
        TGauge gauge;
        gauge.Create(host.Handle(), 13);
        gauge.SetProgress(c.progress);
        // All steps use one gauge, so each starts from the progress the step before left, and
        // their order matters.
        for (const cases::GaugeMaximum& step : c.steps) {
            SCOPED_TRACE(step.what);
            gauge.SetMaxValue(step.max);
            EXPECT_EQ(gauge.Progress(), step.progress);
            EXPECT_EQ(gauge.PercentDone(), step.percent);
        }
    }
}

TEST_F(Controls, GaugeRedrawsOnlyWhenThePercentageChanges)
{
    TGauge gauge;
    gauge.Create(host.Handle(), 13);
    gauge.SetBounds(10, 10, 225, 49);
    // With a maximum of 1000, ten units of progress make one percent, so the progress can change
    // while the percentage stays: 500 and 501 both show 50.
    gauge.SetMaxValue(1000);
    for (const cases::GaugeRedraw& step : cases::kGaugeRedraws) {
        SCOPED_TRACE(step.what);
        ::ValidateRect(gauge.Handle(), nullptr);
        // The window was just marked as fully drawn, so an update region found afterwards comes
        // from this step.
        for (int progress : step.progress)
            gauge.SetProgress(progress);
        if (step.max)
            gauge.SetMaxValue(*step.max);
        // Only asks whether a redraw is pending. This loop processes no messages in between, so a
        // pending paint has not been carried out yet.
        EXPECT_EQ(::GetUpdateRect(gauge.Handle(), nullptr, FALSE) != 0, step.redrawn);
    }
}

TEST_F(Controls, GaugePaintsFillBorderAndReadableText)
{
    for (const auto& c : cases::kGaugePaints) {
        SCOPED_TRACE(c.name);
        const int percent = c.percent;
        TGauge gauge;
        gauge.Create(host.Handle(), 13);
        gauge.SetBounds(10, 10, 102, 40);  // 100 pixels inside the border
        gauge.SetProgress(percent);

        BITMAPINFO info{};
        // The negative height puts the top row first, and 32 bits a pixel need no row padding, so
        // a pixel's index is simply y * 102 + x.
        info.bmiHeader = {sizeof info.bmiHeader, 102, -40, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        const HDC screen = ::GetDC(nullptr);
        const HDC dc = ::CreateCompatibleDC(screen);
        ::ReleaseDC(nullptr, screen);
        const HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ::SelectObject(dc, bitmap);
        gauge.PaintTo(dc, {0, 0});
        ::GdiFlush();
        // Masks off the unused top byte, leaving red, green and blue from high to low. The bottom
        // right corner (101, 39) is index 39 * 102 + 101 = 4079, the last of 4080.
        auto at = [bits](int x, int y) { return static_cast<const std::uint32_t*>(bits)[y * 102 + x] & 0xFFFFFF; };
        constexpr std::uint32_t kNavy = 0x000080;
        constexpr std::uint32_t kWhite = 0xFFFFFF;
        EXPECT_EQ(at(0, 0), 0u);
        EXPECT_EQ(at(101, 39), 0u);
        // A row above the text: the fill covers exactly the percentage of the inner width.
        int navy = 0;
        int white = 0;
        // Columns 1 to 100 lie inside the border, one for each percent: at 30 percent, 30 are navy
        // and 70 white.
        for (int x = 1; x <= 100; ++x) {
            navy += at(x, 2) == kNavy;
            white += at(x, 2) == kWhite;
        }
        EXPECT_EQ(navy, percent);
        EXPECT_EQ(white, 100 - percent);
        // The text is there, in the colour that stands out on each side.
        int onFill = 0;
        int onGround = 0;
        for (int y = 10; y < 30; ++y)
            for (int x = 30; x < 72; ++x) {
                // The inner columns start at 1, so column x is filled when x is at most the
                // percentage: at 50, columns 30 to 50 are fill and 51 to 71 ground.
                const bool filled = x <= percent;
                const std::uint32_t pixel = at(x, y);
                onFill += filled && pixel != kNavy;
                onGround += !filled && pixel != kWhite;
            }
        // A pixel that differs from its background belongs to the text. At 50 percent both sides
        // must have some; at 0 no column is filled, and at 100 none is left as ground.
        EXPECT_EQ(onFill > 0, percent > 30);
        EXPECT_EQ(onGround > 0, percent < 70);
        ::DeleteDC(dc);
        ::DeleteObject(bitmap);
    }
}

TEST_F(Controls, ConfirmationBoxes)
{
    for (const auto& c : cases::kConfirmations) {
        SCOPED_TRACE(c.name);
        // Turns the table's action into the argument for AnswerNextBox. The ampersand is part of
        // the caption, as the expected button list below shows.
        const char* act = c.action == cases::BoxAction::Yes         ? "&Yes"
                          : c.action == cases::BoxAction::No        ? "&No"
                          : c.action == cases::BoxAction::Cancel    ? "Cancel"
                          : c.action == cases::BoxAction::EscapeKey ? kEscapeKey
                                                                    : "";
        const win32::Answer answer = c.answer == cases::Answer::Yes  ? win32::Answer::Yes
                                     : c.answer == cases::Answer::No ? win32::Answer::No
                                                                     : win32::Answer::Cancel;
        // Has to be arranged before Confirm, which does not return until the box is answered. The
        // details are read only after that.
        auto box = AnswerNextBox(act);
        EXPECT_EQ(win32::Confirm(host.Handle(), "Question?"), answer);
        EXPECT_EQ(box->title, "Confirm");
        EXPECT_EQ(box->text, "Question?");
        EXPECT_EQ(box->icon, BoxIcon::Question);
        EXPECT_EQ(box->buttons, (std::vector<std::string>{"&Yes", "&No", "Cancel"}));
    }
}

TEST_F(Controls, PlainMessageAndErrorReport)
{
    for (const auto& c : cases::kPlainMessages) {
        SCOPED_TRACE(c.name);
        auto plain = AnswerNextBox("OK");
        win32::ShowMessage(host.Handle(), c.text);
        EXPECT_EQ(plain->title, "Ballastra");
        EXPECT_EQ(plain->text, c.text);
        EXPECT_EQ(plain->icon, BoxIcon::None);
        EXPECT_EQ(plain->buttons, std::vector<std::string>{"OK"});
    }

    // An error escaping a reaction goes to the report.
    for (const auto& c : cases::kErrorReports) {
        SCOPED_TRACE(c.name);
        auto report = AnswerNextBox("OK");
        // Guarded returns a callable, which is run at once. It has to catch the error itself, or
        // the exception would end the test here.
        win32::Guarded([&] { throw std::runtime_error(c.message); })();
        // Guarded would also return if it swallowed the error silently, so this makes sure that a
        // box really came up.
        EXPECT_TRUE(report->answered);
        EXPECT_EQ(report->title, "Ballastra");
        EXPECT_EQ(report->text, c.shown);
        EXPECT_EQ(report->icon, BoxIcon::Error);
        EXPECT_EQ(report->buttons, std::vector<std::string>{"OK"});
    }
}
