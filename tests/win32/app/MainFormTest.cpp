// The main window's load panels: presets, the chain spin edit - scroll bar - gauge, typing, the panel
// switch, the menus and their shortcuts, Reopen, the reload signal and the help commands.

#include <gtest/gtest.h>

#include "ballastra/win32/Dialogs.h"
#include "ballastra/win32/HelpCommands.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/Text.h"
#include "tests/ballastra/cases/MainForm.h"
#include "tests/win32/app/Program.h"

#include <set>

using win32::Form1;

namespace {

// Starts from the sample folder and replaces Ballastra.cfg alone, so Aircraft.cfg keeps its sample
// contents. The numbers are passed as text because they go into the file as written.
Files WithSeats(const char* seats, const char* passengers = "0")
{
    Files files = SampleFolder();
    files["Ballastra.cfg"] = cases::OwnFileWithSeats(seats, passengers);
    return files;
}

// Kept at namespace scope so that the captureless hook installed in SetUp can count here.
// KeyIsRefusedWithABeep also sets it back for each row.
int beeps = 0;

// The documents the program hands to the shell.
std::vector<std::pair<std::wstring, std::wstring>> opened;  // verb, document

class MainWindow : public testing::Test {
protected:
    void SetUp() override
    {
        beeps = 0;
        opened.clear();
        // Both setters return the hook they replace. TearDown hands it back, so no test leaves its
        // own hook behind for the next one.
        previousBeep_ = win32::SetBeepSound([] { ++beeps; });
        previousOpener_ = win32::SetDocumentOpener(
            [](HWND, const std::wstring& verb, const std::wstring& document) { opened.emplace_back(verb, document); });
    }
    void TearDown() override
    {
        win32::SetBeepSound(previousBeep_);
        win32::SetDocumentOpener(previousOpener_);
    }

private:
    win32::BeepSound previousBeep_ = nullptr;
    win32::DocumentOpener previousOpener_ = nullptr;
};

// The label text expected for a passenger count, at 170 lbs each. The kilograms come from a
// whole-number division that drops the fraction: 40 passengers give 6800 lbs, and 6800 * 200 / 441
// is 3083.9, shown as 3083. The long long factor widens the product before it is multiplied by
// 200.
std::string Display(int passengers)
{
    const long long pounds = passengers * 170LL;
    return std::to_string(pounds) + " lbs = " + std::to_string(pounds * 200 / 441) + " kg";
}

}  // namespace

TEST_F(MainWindow, Presets)
{
    // One program run for each number of seats; every preset sets its value from the limit alone.
    std::set<std::string> seatCounts;
    // The set drops repeated seat counts, so rows that share one also share a program run, and the
    // inner loop picks out the rows that belong to it.
    for (const auto& c : cases::kPresets)
        seatCounts.insert(c.seats);
    for (const std::string& seats : seatCounts) {
        Program program(WithSeats(seats.c_str(), "10"));
        program.Start();
        for (const auto& c : cases::kPresets) {
            if (c.seats != seats)
                continue;
            SCOPED_TRACE(c.name);
            // One flag chooses between two parallel sets of controls: SpinEdit2, Label6,
            // ScrollBar2 and ComboBox2 for fuel, SpinEdit1, Label5, ScrollBar1 and ComboBox1
            // otherwise. The presets of a run follow each other without a reset, so each one
            // starts from the value the last one left.
            const bool fuel = c.panel == cases::Panel::Fuel;
            MenuCommand(fuel ? win32::form1::LoadFuel1 : win32::form1::LoadCargo1);
            Choose(fuel ? Form1->ComboBox2 : Form1->ComboBox1, c.entry);
            EXPECT_EQ((fuel ? Form1->SpinEdit2 : Form1->SpinEdit1).Value(), c.value);
            EXPECT_EQ((fuel ? Form1->Label6 : Form1->Label5).Text(), c.display);
            EXPECT_EQ((fuel ? Form1->ScrollBar2 : Form1->ScrollBar1).Position(), c.value);
            EXPECT_EQ((fuel ? Form1->ComboBox2 : Form1->ComboBox1).Text(), c.entry);
            EXPECT_TRUE(Form1->State.Modified);
        }
    }
}

TEST_F(MainWindow, RandomLoadNeverDrawsTheLimit)
{
    for (const auto& c : cases::kRandomLoads) {
        SCOPED_TRACE(c.name);
        Program program(WithSeats(c.seats));
        program.Start();
        std::set<int> drawn;
        // Choosing the entry the box shows draws again.
        for (int i = 0; i < 60; ++i) {
            Choose(Form1->ComboBox1, "Random Load ...");
            drawn.insert(Form1->SpinEdit1.Value());
        }
        // Equality of the sets checks both directions: a value outside the expected ones fails,
        // and so does an expected value that never came up. Sixty draws make the second kind of
        // chance failure rare: with four equally likely values, one stays undrawn about once in
        // eight million runs.
        EXPECT_EQ(drawn, std::set<int>(c.drawn.begin(), c.drawn.end()));
    }
}

TEST_F(MainWindow, ChainStopsWhereNothingChanges)
{
    for (const auto& c : cases::kChains) {
        SCOPED_TRACE(c.name);
        Program program(WithSeats(c.seats, c.passengers));
        program.Start();
        std::vector<std::string> recorded;
        // The original handler is copied before the member is overwritten, and the wrapper calls
        // that copy first and records afterwards. A change that the handler itself sets off is
        // therefore recorded before the change that caused it, which is the order the table's
        // lists have to follow.
        auto spin = Form1->SpinEdit1.OnChange;
        Form1->SpinEdit1.OnChange = [&, spin] {
            spin();
            recorded.push_back("spin " + Form1->SpinEdit1.Text());
        };
        auto scroll = Form1->ScrollBar1.OnChange;
        Form1->ScrollBar1.OnChange = [&, scroll] {
            scroll();
            recorded.push_back("scroll " + std::to_string(Form1->ScrollBar1.Position()));
        };

        // Selecting the whole text makes the first typed character replace the loaded value
        // instead of being inserted into it.
        const HWND editor = Form1->SpinEdit1.Editor();
        ::SetFocus(editor);
        ::SendMessageW(editor, EM_SETSEL, 0, -1);
        // Each character is a message of its own, so the chain runs once per keystroke and the
        // record also holds the values passed through on the way to the final number.
        Type(editor, win32::Wide(c.typed));
        EXPECT_EQ(recorded, c.changes);
        const int shown = Form1->SpinEdit1.Value();
        EXPECT_EQ(Form1->Gauge1.Progress(), shown);
        EXPECT_EQ(Form1->ScrollBar1.Position(), shown);
        // Asks the system's scroll bar directly, so a wrapper that only remembers its position
        // without moving the real thumb would fail here.
        EXPECT_EQ(::GetScrollPos(Form1->ScrollBar1.Handle(), SB_CTL), shown);
        EXPECT_EQ(Form1->Label5.Text(), Display(shown));
    }
}

TEST_F(MainWindow, TypingAboveTheLimit)
{
    // The steps of a row build on one another in the same field; only a new row gets a new
    // program.
    for (const auto& c : cases::kTypingAboveTheLimit) {
        SCOPED_TRACE(c.name);
        Program program(WithSeats(c.seats, c.passengers));
        program.Start();
        const HWND editor = Form1->SpinEdit1.Editor();
        ::SetFocus(editor);
        for (const cases::TypingStep& step : c.steps) {
            SCOPED_TRACE(step.what);
            // A step without text stands for leaving the field: the focus goes to Button1, and
            // whatever the field does on losing it must show in the two checks below. For the
            // other steps, from and to set the selection that the typing replaces; equal values
            // just place the caret.
            if (!step.typed) {
                ::SetFocus(Form1->Button1.Handle());
            } else {
                ::SendMessageW(editor, EM_SETSEL, step.from, step.to);
                Type(editor, win32::Wide(step.typed));
            }
            EXPECT_EQ(TextOf(editor), step.shown);
            EXPECT_EQ(Form1->Label5.Text(), step.display);
        }
    }
}

// A backspace over the selected text leaves the field empty. The gauge and the scroll bar must
// then stand where the row puts them, and the field must show the row's text.
TEST_F(MainWindow, EmptyFieldReadsAsZero)
{
    for (const auto& c : cases::kEmptyFields) {
        SCOPED_TRACE(c.name);
        Program program(WithSeats(c.seats, c.passengers));
        program.Start();
        const HWND editor = Form1->SpinEdit1.Editor();
        ::SetFocus(editor);
        ::SendMessageW(editor, EM_SETSEL, 0, -1);
        Type(editor, L"\b");
        EXPECT_EQ(Form1->Gauge1.PercentDone(), c.percent);
        EXPECT_EQ(Form1->ScrollBar1.Position(), c.position);
        EXPECT_EQ(TextOf(editor), c.shown);
    }
}

TEST_F(MainWindow, KeyIsRefusedWithABeep)
{
    for (const auto& c : cases::kRefusedKeys) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test and not for each row, so the count has to start over
        // here for the check for exactly one beep to hold.
        beeps = 0;
        Program program(WithSeats(c.seats, c.passengers));
        program.Start();
        const HWND editor = Form1->SpinEdit1.Editor();
        // Enter goes through the program's own loop, where a dialog's default button would take it.
        if (c.typed == '\r')
            PressKey(editor, VK_RETURN);
        else
            Type(editor, std::wstring(1, wchar_t(c.typed)));
        EXPECT_EQ(TextOf(editor), c.shown);
        EXPECT_EQ(beeps, 1);
        // A refused key must not count as a change; otherwise a mere slip of the finger would
        // leave the load marked as modified.
        EXPECT_FALSE(Form1->State.Modified);
    }
}

// With zero seats the scroll bar has no range and the gauge must read 0 percent, although the
// field still shows the passengers from the file. Values set later are compared with the row's own
// text and label.
TEST_F(MainWindow, LimitZeroTakesAnyValue)
{
    for (const auto& c : cases::kLimitZero) {
        SCOPED_TRACE(c.name);
        Program program(WithSeats("0", c.passengers));
        program.Start();
        EXPECT_EQ(Form1->SpinEdit1.Text(), c.passengers);
        EXPECT_EQ(Form1->Gauge1.PercentDone(), 0);
        EXPECT_EQ(Form1->ScrollBar1.Max(), 0);
        Form1->SpinEdit1.SetValue(c.set);
        EXPECT_EQ(Form1->SpinEdit1.Text(), c.shown);
        EXPECT_EQ(Form1->Label5.Text(), c.display);
    }
}

TEST_F(MainWindow, ScrollBarMovesTheFuelPanel)
{
    // Runs the chain the other way round from the typing tests: the scroll bar moves first, and
    // the field, gauge and label have to follow. Each step continues from the position the one
    // before it reached.
    for (const auto& c : cases::kFuelScrollBar) {
        SCOPED_TRACE(c.name);
        Program program(WithSeats(c.seats));
        program.Start();
        MenuCommand(win32::form1::LoadFuel1);
        const HWND bar = Form1->ScrollBar2.Handle();
        for (const cases::ScrollStep& step : c.steps) {
            SCOPED_TRACE(step.what);
            // Only To sets the position from code. The other moves are real key presses in the
            // bar, so they also check its step and page sizes; VK_NEXT is the Page Down key.
            switch (step.move) {
            case cases::Move::To:
                Form1->ScrollBar2.SetPosition(step.position);
                break;
            case cases::Move::StepRight:
                PressKey(bar, VK_RIGHT);
                break;
            case cases::Move::PageRight:
                PressKey(bar, VK_NEXT);
                break;
            case cases::Move::StepLeft:
                PressKey(bar, VK_LEFT);
                break;
            }
            EXPECT_EQ(Form1->SpinEdit2.Value(), step.fuel);
            EXPECT_EQ(Form1->Gauge2.Progress(), step.fuel);
            EXPECT_EQ(Form1->Label6.Text(), step.display);
        }
        // Dragged, the thumb carries the field and the gauge along.
        DragThumb(bar, {9000, 12000});
        // Pixels are coarser than the bar's range, so the thumb lands near 12000 and not exactly
        // on it. The test therefore asks only for more than the first stop, 9000, and for all the
        // controls to agree on whatever value was reached.
        EXPECT_GT(Form1->SpinEdit2.Value(), 9000);
        EXPECT_EQ(Form1->SpinEdit2.Value(), Form1->ScrollBar2.Position());
        EXPECT_EQ(Form1->Gauge2.Progress(), Form1->ScrollBar2.Position());
        EXPECT_EQ(::GetScrollPos(bar, SB_CTL), Form1->ScrollBar2.Position());
    }
}

TEST_F(MainWindow, EverySpinEditChangeSetsModified)
{
    for (const auto& c : cases::kModifyings) {
        SCOPED_TRACE(c.name);
        Program program(WithSeats("86", c.passengers));
        program.Start();
        // Filling the field from the file at start must not count as a change by the user.
        EXPECT_FALSE(Form1->State.Modified);
        for (int value : c.set)
            Form1->SpinEdit1.SetValue(value);
        // Looked at only after the row's last value, so a row that ends on the number it started
        // from still expects the flag to be set.
        EXPECT_TRUE(Form1->State.Modified);
    }
}

TEST_F(MainWindow, PanelsSwitchByRadioButtonsAndMenu)
{
    Program program(WithSeats("86", "40"));
    program.Start();
    // One program serves all the steps, so each switch starts from the panel the previous step
    // left, and the order of the table matters.
    for (const cases::SwitchStep& step : cases::kPanelSwitches) {
        SCOPED_TRACE(step.what);
        switch (step.by) {
        case cases::Switch::LoadCargo1:
            MenuCommand(win32::form1::LoadCargo1);
            break;
        case cases::Switch::LoadFuel1:
            MenuCommand(win32::form1::LoadFuel1);
            break;
        case cases::Switch::RadioButton1:
            Form1->RadioButton1.Click();
            break;
        }
        // Exactly one panel is up at any time, so this single flag gives all four expectations:
        // each radio button has to agree with its own group box and differ from the other pair.
        const bool passengers = step.shown == cases::Panel::Passengers;
        EXPECT_EQ(Form1->RadioButton1.Checked(), passengers);
        EXPECT_EQ(Form1->RadioButton2.Checked(), !passengers);
        EXPECT_EQ(Form1->GroupBox1.Visible(), passengers);
        EXPECT_EQ(Form1->GroupBox2.Visible(), !passengers);
    }
}

TEST_F(MainWindow, HiddenPanelKeepsReacting)
{
    for (const auto& c : cases::kHiddenPanels) {
        SCOPED_TRACE(c.name);
        Program program(WithSeats(c.seats, c.passengers));
        program.Start();
        // Takes the passenger panel off the screen before its combo box is used. The label has to
        // follow while hidden, and returning to the panel must show the value already reached.
        MenuCommand(win32::form1::LoadFuel1);
        Choose(Form1->ComboBox1, c.entry);
        EXPECT_EQ(Form1->Label5.Text(), c.display);
        Form1->RadioButton1.Click();
        EXPECT_TRUE(Form1->GroupBox1.Visible());
        EXPECT_EQ(Form1->SpinEdit1.Value(), c.value);
    }
}

TEST_F(MainWindow, MenusAndShortcuts)
{
    Program program(WithSeats("86"));
    program.Start();
    const HMENU bar = ::GetMenu(Form1->Handle());
    // The counts are asserted, not just expected, because the loops below use table positions as
    // menu positions and would go on to read items that do not exist.
    ASSERT_EQ(bar, Form1->MainMenu1);
    ASSERT_EQ(::GetMenuItemCount(bar), static_cast<int>(std::size(cases::kMenus)));
    for (const cases::Menu& expected : cases::kMenus) {
        SCOPED_TRACE(expected.caption);
        // The row's place in the table is its place in the menu bar. The subtraction works only
        // because the loop variable is a reference into the array; a copy would have an unrelated
        // address. The item loop below relies on the same.
        const int m = static_cast<int>(&expected - cases::kMenus);
        wchar_t text[64] = {};
        ::GetMenuStringW(bar, m, text, 64, MF_BYPOSITION);
        EXPECT_EQ(win32::Narrow(text), expected.caption);
        const HMENU menu = ::GetSubMenu(bar, m);
        ASSERT_EQ(::GetMenuItemCount(menu), static_cast<int>(expected.items.size()));
        for (const cases::MenuItem& item : expected.items) {
            SCOPED_TRACE(item.name);
            const int i = static_cast<int>(&item - expected.items.data());
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE;
            ::GetMenuItemInfoW(menu, i, TRUE, &info);
            // A caption of "-" in the table stands for a separator. Separators have no text to
            // compare, so the loop moves on after checking the type.
            EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, std::string_view(item.caption) == "-");
            if (info.fType & MFT_SEPARATOR)
                continue;
            ::GetMenuStringW(menu, i, text, 64, MF_BYPOSITION);
            // A menu item keeps its shortcut after a tab in the same string. An item without a
            // shortcut must have no tab either, hence the test for an empty shortcut.
            EXPECT_EQ(win32::Narrow(text), std::string(item.caption) + (*item.shortcut ? "\t" : "") + item.shortcut);
        }
    }

    // Ctrl+S runs the save command: it asks first.
    auto box = AnswerNextBox("Cancel");
    // The answer is queued before the key is pressed, because PressKey does not return until the
    // question box has closed.
    PressKey(Form1->SpinEdit1.Editor(), 'S', true);
    EXPECT_TRUE(box->answered);
    EXPECT_EQ(box->text, cases::kSaveQuestion);
    // The letter alone is typing, refused in the field.
    PressKey(Form1->SpinEdit1.Editor(), 'S');
    EXPECT_EQ(Form1->SpinEdit1.Text(), "0");
}

TEST_F(MainWindow, Reopen)
{
    for (const auto& c : cases::kReopens) {
        SCOPED_TRACE(c.name);
        Program program(WithSeats("86", "40"));
        program.Start();
        // Moves the value away from the 40 in the file, so that a reload (back to 40) can be told
        // from a refusal (still 12).
        Form1->SpinEdit1.SetValue(12);

        auto box = AnswerNextBox(c.answer);
        PressKey(Form1->SpinEdit1.Editor(), 'R', true);
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, cases::kReopenQuestion);
        EXPECT_EQ(box->title, "Confirm");
        EXPECT_EQ(box->icon, BoxIcon::Question);
        // Sorted because the order of the box's buttons is not what is tested. The ampersand sorts
        // before the letters, which puts "Cancel" last.
        EXPECT_EQ(Sorted(box->buttons), (std::vector<std::string>{"&No", "&Yes", "Cancel"}));
        EXPECT_EQ(Form1->SpinEdit1.Value(), c.passengers);
        EXPECT_EQ(Form1->State.Modified, c.modified);
    }
}

TEST_F(MainWindow, ReopenWithRefusedLimitKeepsModified)
{
    for (const auto& c : cases::kRefusedReopens) {
        SCOPED_TRACE(c.name);
        Program program(WithSeats("86", "40"));
        program.Start();
        // Marks the load as modified before the reload, which gives the later check something to
        // lose.
        Form1->SpinEdit2.SetValue(c.fuel);
        EXPECT_TRUE(Form1->State.Modified);
        // Written only after the start, so the program has come up with the sample limits and
        // meets the changed file for the first time in the reload.
        program.Write("Aircraft.cfg", c.aircraftFile);

        // Answers are used up in the order they are queued: the first goes to the question, the
        // second to the error report that follows it. Both must be waiting before the command is
        // sent, since it returns only after both boxes are gone.
        auto question = AnswerNextBox("&Yes");
        auto report = AnswerNextBox("OK");
        MenuCommand(win32::form1::Reload1);
        EXPECT_TRUE(question->answered);
        EXPECT_TRUE(report->answered);
        EXPECT_EQ(report->text, c.report);
        EXPECT_EQ(report->icon, BoxIcon::Error);
        EXPECT_TRUE(Form1->State.Modified);
        EXPECT_EQ(Form1->SpinEdit2.MaxValue(), c.fuelLimit);  // applied before the refusal
    }
}

TEST_F(MainWindow, ReloadSignal)
{
    for (const auto& c : cases::kReloadings) {
        SCOPED_TRACE(c.name);
        Program program(WithSeats("86", "40"));
        program.Start();
        Form1->SpinEdit1.SetValue(12);
        // The file changes under the running program, but nothing may be read from it until one of
        // the texts below asks for a reload.
        program.Write("Ballastra.cfg", c.ownFile);

        for (const cases::ReloadSignal& sent : c.texts) {
            SCOPED_TRACE(sent.name);
            Form1->Edit2.SetText(sent.text);
            // The 12 is set once per row and a reload replaces it, so texts that must not reload
            // have to stand before the first one that does.
            if (!sent.reloads) {
                EXPECT_EQ(Form1->SpinEdit1.Value(), 12);
                continue;
            }
            // A reload leaves "-" in Edit2 in place of the text that was set.
            EXPECT_EQ(TextOf(Form1->Edit2.Handle()), "-");
            EXPECT_EQ(Form1->SpinEdit1.Value(), c.passengers);
            EXPECT_EQ(Form1->SpinEdit1.MaxValue(), c.seats);
            EXPECT_EQ(Form1->SpinEdit2.Value(), c.fuel);
            EXPECT_FALSE(Form1->State.Modified);
            // Shows that the preset works from the new limit. It also moves the field off the
            // file's value, so a further signal in the same row has something to restore.
            Choose(Form1->ComboBox1, "Full Load");
            EXPECT_EQ(Form1->SpinEdit1.Value(), c.seats);
            EXPECT_FALSE(Form1->Edit2.Visible());
        }
    }
}

TEST_F(MainWindow, HelpCommands)
{
    Program program(WithSeats("86"));
    program.Start();
    for (const cases::Help& c : cases::kHelp) {
        // A help page installed with the program is the Linux program's: the Windows program's lies beside
        // it, in the aircraft's folder.
        if (c.installed)
            continue;
        SCOPED_TRACE(c.name);
        ::DeleteFileW(win32::Wide(program.Path(cases::kHelpPage)).c_str());
        // The page is deleted at the start of every round, so one written for an earlier row
        // cannot answer for a row that expects none.
        if (c.inAircraftFolder)
            program.Write(cases::kHelpPage, "<html></html>");
        opened.clear();
        PressKey(Form1->SpinEdit1.Editor(), VK_F1);
        switch (c.opened) {
        case cases::HelpPage::None:
            // Nothing happens, and nothing is shown.
            EXPECT_TRUE(opened.empty());
            // A message box would have become the active window, so this also catches an error
            // report.
            EXPECT_EQ(::GetActiveWindow(), Form1->Handle());
            break;
        case cases::HelpPage::Installed:
            // Rows with an installed page are skipped above, so a row that gets here contradicts
            // itself and is reported.
            ADD_FAILURE() << "no help page installed here";
            break;
        case cases::HelpPage::AircraftFolder:
            ASSERT_EQ(opened.size(), 1u);
            // The path is relative, so it leads to the scratch folder only because Program made
            // that the working folder.
            EXPECT_EQ(opened[0], std::make_pair(std::wstring(L"open"), L".\\" + win32::Wide(cases::kHelpPage)));
            break;
        }
    }

    opened.clear();
    MenuCommand(win32::form1::QuillmarkHomePage1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, L"Open");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix. The rest of the address is left open.
    EXPECT_EQ(opened[0].second.rfind(win32::Wide(cases::kHomePageScheme) + L"://", 0), 0u);
}
