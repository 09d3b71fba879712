// The main window's load panels: presets, the chain spin edit - scroll bar - gauge, typing, the panel
// switch, the menus and their shortcuts, Reopen, the reload signal and the help commands.

#include <gtest/gtest.h>

#include "ballastra/win32/Dialogs.h"
#include "ballastra/win32/HelpCommands.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/Text.h"
#include "tests/win32/app/Program.h"

#include <set>

using win32::Form1;

namespace {

Files WithSeats(const std::string& seats, const std::string& passengers = "0")
{
    Files files = SampleFolder();
    files["Ballastra.cfg"] = "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=" + passengers
                             + "\r\nFuel_Weight=100\r\nmax_passengers=" + seats + "\r\n";
    return files;
}

int beeps = 0;

// The documents the program hands to the shell.
std::vector<std::pair<std::wstring, std::wstring>> opened;  // verb, document

class MainWindow : public testing::Test {
protected:
    void SetUp() override
    {
        beeps = 0;
        opened.clear();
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

std::string Display(int passengers)
{
    const long long pounds = passengers * 170LL;
    return std::to_string(pounds) + " lbs = " + std::to_string(pounds * 200 / 441) + " kg";
}

}  // namespace

TEST_F(MainWindow, Presets)
{
    struct Case {
        const char* name;
        const char* seats;
        bool fuel;
        const char* entry;
        int value;
        const char* display;
    };
    const Case cases[] = {
        {"full, 86 seats", "86", false, "Full Load", 86, "14620 lbs = 6630 kg"},
        {"half, 86 seats", "86", false, "Half Load", 43, "7310 lbs = 3315 kg"},
        {"half, 67 seats", "67", false, "Half Load", 33, "5610 lbs = 2544 kg"},
        {"empty", "86", false, "Empty Load", 0, "0 lbs = 0 kg"},
        {"full fuel", "86", true, "Full Load", 18250, "18250 lbs = 8276 kg"},
        {"half fuel", "86", true, "Half Load", 9125, "9125 lbs = 4138 kg"},
        {"empty fuel", "86", true, "Empty Load", 0, "0 lbs = 0 kg"},
    };
    // One program run for each number of seats; every preset sets its value from the limit alone.
    for (const char* seats : {"86", "67"}) {
        Program program(WithSeats(seats, "10"));
        program.Start();
        for (const Case& c : cases) {
            if (std::string_view(c.seats) != seats)
                continue;
            SCOPED_TRACE(c.name);
            MenuCommand(c.fuel ? win32::form1::LoadFuel1 : win32::form1::LoadCargo1);
            Choose(c.fuel ? Form1->ComboBox2 : Form1->ComboBox1, c.entry);
            EXPECT_EQ((c.fuel ? Form1->SpinEdit2 : Form1->SpinEdit1).Value(), c.value);
            EXPECT_EQ((c.fuel ? Form1->Label6 : Form1->Label5).Text(), c.display);
            EXPECT_EQ((c.fuel ? Form1->ScrollBar2 : Form1->ScrollBar1).Position(), c.value);
            EXPECT_EQ((c.fuel ? Form1->ComboBox2 : Form1->ComboBox1).Text(), c.entry);
            EXPECT_TRUE(Form1->State.Modified);
        }
    }
}

TEST_F(MainWindow, RandomLoadNeverDrawsTheLimit)
{
    Program program(WithSeats("3"));
    program.Start();
    std::set<int> drawn;
    // Choosing the entry the box shows draws again.
    for (int i = 0; i < 60; ++i) {
        Choose(Form1->ComboBox1, "Random Load ...");
        drawn.insert(Form1->SpinEdit1.Value());
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST_F(MainWindow, ChainStopsWhereNothingChanges)
{
    // Each change is recorded once the reactions it started are done, so a nested change comes before the
    // one that caused it; "spin" records the field's text at that moment.
    struct Case {
        const wchar_t* typed;
        std::vector<std::string> changes;
    };
    const Case cases[] = {
        {L"9", {"scroll 9", "spin 9"}},
        // "99": the scroll bar stops at 86 and sets the field to 86, whose reaction runs once more, nested.
        {L"99", {"scroll 9", "spin 9", "spin 86", "scroll 86", "spin 86"}},
        {L"40", {"scroll 4", "spin 4", "scroll 40", "spin 40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(win32::Narrow(c.typed));
        Program program(WithSeats("86", "40"));
        program.Start();
        std::vector<std::string> recorded;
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

        const HWND editor = Form1->SpinEdit1.Editor();
        ::SetFocus(editor);
        ::SendMessageW(editor, EM_SETSEL, 0, -1);
        Type(editor, c.typed);
        EXPECT_EQ(recorded, c.changes);
        const int shown = Form1->SpinEdit1.Value();
        EXPECT_EQ(Form1->Gauge1.Progress(), shown);
        EXPECT_EQ(Form1->ScrollBar1.Position(), shown);
        EXPECT_EQ(::GetScrollPos(Form1->ScrollBar1.Handle(), SB_CTL), shown);
        EXPECT_EQ(Form1->Label5.Text(), Display(shown));
    }
}

TEST_F(MainWindow, TypingAboveTheLimit)
{
    Program program(WithSeats("86", "40"));
    program.Start();
    const HWND editor = Form1->SpinEdit1.Editor();

    // The scroll bar has to stop at 86: the field shows 86 at once.
    ::SetFocus(editor);
    ::SendMessageW(editor, EM_SETSEL, 0, -1);
    Type(editor, L"99");
    EXPECT_EQ(TextOf(editor), "86");
    EXPECT_EQ(Form1->Label5.Text(), "14620 lbs = 6630 kg");

    // With the scroll bar already at 86 the field keeps 89 until it loses the focus.
    ::SendMessageW(editor, EM_SETSEL, 1, 2);
    Type(editor, L"9");
    EXPECT_EQ(TextOf(editor), "89");
    EXPECT_EQ(Form1->Label5.Text(), "15130 lbs = 6861 kg");
    ::SetFocus(Form1->Button1.Handle());
    EXPECT_EQ(TextOf(editor), "86");
    EXPECT_EQ(Form1->Label5.Text(), "14620 lbs = 6630 kg");
}

TEST_F(MainWindow, EmptyFieldReadsAsZero)
{
    Program program(WithSeats("86", "40"));
    program.Start();
    const HWND editor = Form1->SpinEdit1.Editor();
    ::SetFocus(editor);
    ::SendMessageW(editor, EM_SETSEL, 0, -1);
    Type(editor, L"\b");
    EXPECT_EQ(Form1->Gauge1.PercentDone(), 0);
    EXPECT_EQ(Form1->ScrollBar1.Position(), 0);
    // The scroll bar moved, so its reaction wrote 0 into the field.
    EXPECT_EQ(TextOf(editor), "0");
}

TEST_F(MainWindow, LetterIsRefusedWithABeep)
{
    Program program(WithSeats("86", "40"));
    program.Start();
    const HWND editor = Form1->SpinEdit1.Editor();
    Type(editor, L"a");
    EXPECT_EQ(TextOf(editor), "40");
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(Form1->State.Modified);
    // Enter, too: the main window has no button that Enter presses.
    PressKey(editor, VK_RETURN);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(TextOf(editor), "40");
}

TEST_F(MainWindow, LimitZeroTakesAnyValue)
{
    Program program(WithSeats("0", "25"));
    program.Start();
    EXPECT_EQ(Form1->SpinEdit1.Value(), 25);
    EXPECT_EQ(Form1->Gauge1.PercentDone(), 0);
    EXPECT_EQ(Form1->ScrollBar1.Max(), 0);
    Form1->SpinEdit1.SetValue(250);
    EXPECT_EQ(Form1->SpinEdit1.Text(), "250");
    EXPECT_EQ(Form1->Label5.Text(), "42500 lbs = 19274 kg");
}

TEST_F(MainWindow, ScrollBarMovesTheFuelPanel)
{
    Program program(WithSeats("86"));
    program.Start();
    MenuCommand(win32::form1::LoadFuel1);
    Form1->ScrollBar2.SetPosition(441);
    EXPECT_EQ(Form1->SpinEdit2.Value(), 441);
    EXPECT_EQ(Form1->Gauge2.Progress(), 441);
    EXPECT_EQ(Form1->Label6.Text(), "441 lbs = 200 kg");
    // The arrow keys and the page keys move it by 1.
    const HWND bar = Form1->ScrollBar2.Handle();
    PressKey(bar, VK_RIGHT);
    EXPECT_EQ(Form1->SpinEdit2.Value(), 442);
    PressKey(bar, VK_NEXT);
    EXPECT_EQ(Form1->SpinEdit2.Value(), 443);
    PressKey(bar, VK_LEFT);
    EXPECT_EQ(Form1->SpinEdit2.Value(), 442);
    // Dragged, the thumb carries the field and the gauge along.
    DragThumb(bar, {9000, 12000});
    EXPECT_GT(Form1->SpinEdit2.Value(), 9000);
    EXPECT_EQ(Form1->SpinEdit2.Value(), Form1->ScrollBar2.Position());
    EXPECT_EQ(Form1->Gauge2.Progress(), Form1->ScrollBar2.Position());
    EXPECT_EQ(::GetScrollPos(bar, SB_CTL), Form1->ScrollBar2.Position());
}

TEST_F(MainWindow, EverySpinEditChangeSetsModified)
{
    Program program(WithSeats("86", "40"));
    program.Start();
    EXPECT_FALSE(Form1->State.Modified);
    Form1->SpinEdit1.SetValue(41);
    Form1->SpinEdit1.SetValue(40);  // stepping away and back still counts
    EXPECT_TRUE(Form1->State.Modified);
}

TEST_F(MainWindow, PanelsSwitchByRadioButtonsAndMenu)
{
    Program program(WithSeats("86", "40"));
    program.Start();
    MenuCommand(win32::form1::LoadFuel1);
    EXPECT_TRUE(Form1->RadioButton2.Checked());
    EXPECT_FALSE(Form1->RadioButton1.Checked());
    EXPECT_TRUE(Form1->GroupBox2.Visible());
    EXPECT_FALSE(Form1->GroupBox1.Visible());
    // Values in the hidden panel keep reacting to the program.
    Form1->SpinEdit1.SetValue(86);
    EXPECT_EQ(Form1->Label5.Text(), "14620 lbs = 6630 kg");
    Form1->RadioButton1.Click();
    EXPECT_TRUE(Form1->GroupBox1.Visible());
    EXPECT_FALSE(Form1->GroupBox2.Visible());
    EXPECT_EQ(Form1->SpinEdit1.Value(), 86);
    // Already selected: nothing changes, also by a click on it.
    MenuCommand(win32::form1::LoadCargo1);
    Form1->RadioButton1.Click();
    EXPECT_TRUE(Form1->GroupBox1.Visible());
    EXPECT_FALSE(Form1->GroupBox2.Visible());
}

TEST_F(MainWindow, MenusAndShortcuts)
{
    Program program(WithSeats("86"));
    program.Start();
    struct Item {
        const char* menu;
        std::vector<std::string> items;  // "-" for a line
    };
    const Item menus[] = {
        {"&File", {"&Reopen\tCtrl+R", "&Save\tCtrl+S", "-", "E&xit"}},
        {"&Edit", {"&Weight Settings"}},
        {"&Load options", {"Load &Passengers", "Load &Fuel"}},
        {"&Help", {"&Ballastra help\tF1", "-", "Quillmark Home &Page", "-", "&About..."}},
    };
    const HMENU bar = ::GetMenu(Form1->Handle());
    ASSERT_EQ(bar, Form1->MainMenu1);
    ASSERT_EQ(::GetMenuItemCount(bar), 4);
    for (int m = 0; m < 4; ++m) {
        wchar_t text[64] = {};
        ::GetMenuStringW(bar, m, text, 64, MF_BYPOSITION);
        EXPECT_EQ(win32::Narrow(text), menus[m].menu);
        const HMENU menu = ::GetSubMenu(bar, m);
        ASSERT_EQ(::GetMenuItemCount(menu), static_cast<int>(menus[m].items.size()));
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE;
            ::GetMenuItemInfoW(menu, i, TRUE, &info);
            if (info.fType & MFT_SEPARATOR) {
                EXPECT_EQ(menus[m].items[i], "-");
                continue;
            }
            ::GetMenuStringW(menu, i, text, 64, MF_BYPOSITION);
            EXPECT_EQ(win32::Narrow(text), menus[m].items[i]);
        }
    }

    // Ctrl+S runs the save command: it asks first.
    auto box = AnswerNextBox("Cancel");
    PressKey(Form1->SpinEdit1.Editor(), 'S', true);
    EXPECT_TRUE(box->answered);
    EXPECT_EQ(box->text, "Update aircraft configuration file?");
    // The letter alone is typing, refused in the field.
    PressKey(Form1->SpinEdit1.Editor(), 'S');
    EXPECT_EQ(Form1->SpinEdit1.Text(), "0");
}

TEST_F(MainWindow, Reopen)
{
    struct Case {
        const char* answer;
        int passengers;
        bool modified;
    };
    for (const Case& c : {Case{"&Yes", 40, false}, Case{"&No", 12, true}, Case{"Cancel", 12, true}}) {
        SCOPED_TRACE(c.answer);
        Program program(WithSeats("86", "40"));
        program.Start();
        Form1->SpinEdit1.SetValue(12);

        auto box = AnswerNextBox(c.answer);
        PressKey(Form1->SpinEdit1.Editor(), 'R', true);
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, "Reload aircraft data?");
        EXPECT_EQ(box->title, "Confirm");
        EXPECT_EQ(box->icon, BoxIcon::Question);
        EXPECT_EQ(Sorted(box->buttons), (std::vector<std::string>{"&No", "&Yes", "Cancel"}));
        EXPECT_EQ(Form1->SpinEdit1.Value(), c.passengers);
        EXPECT_EQ(Form1->State.Modified, c.modified);
    }
}

TEST_F(MainWindow, ReopenWithNegativeLimitKeepsModified)
{
    Program program(WithSeats("86", "40"));
    program.Start();
    Form1->SpinEdit2.SetValue(200);
    EXPECT_TRUE(Form1->State.Modified);
    program.Write("Aircraft.cfg", "[WEIGHT_AND_BALANCE]\r\nFuel_Capacity=-1\r\n");

    auto question = AnswerNextBox("&Yes");
    auto report = AnswerNextBox("OK");
    MenuCommand(win32::form1::Reload1);
    EXPECT_TRUE(question->answered);
    EXPECT_TRUE(report->answered);
    EXPECT_EQ(report->text, "Value must be between 1 and 2147483647.");
    EXPECT_EQ(report->icon, BoxIcon::Error);
    EXPECT_TRUE(Form1->State.Modified);
    EXPECT_EQ(Form1->SpinEdit2.MaxValue(), -1);  // applied before the refusal
}

TEST_F(MainWindow, ReloadSignal)
{
    Program program(WithSeats("86", "40"));
    program.Start();
    Form1->SpinEdit1.SetValue(12);
    program.Write("Ballastra.cfg", "[settings]\r\npassengers=20\r\nFuel_Weight=100\r\nmax_passengers=60\r\n");

    Form1->Edit2.SetText("something else");
    EXPECT_EQ(Form1->SpinEdit1.Value(), 12);

    Form1->Edit2.SetText("load");
    EXPECT_EQ(TextOf(Form1->Edit2.Handle()), "-");
    EXPECT_EQ(Form1->SpinEdit1.Value(), 20);
    EXPECT_EQ(Form1->SpinEdit1.MaxValue(), 60);
    EXPECT_EQ(Form1->SpinEdit2.Value(), 100);
    EXPECT_FALSE(Form1->State.Modified);
    Choose(Form1->ComboBox1, "Full Load");
    EXPECT_EQ(Form1->SpinEdit1.Value(), 60);
    EXPECT_FALSE(Form1->Edit2.Visible());
}

TEST_F(MainWindow, HelpCommands)
{
    Program program(WithSeats("86"));
    program.Start();

    // Without the help page nothing happens, and nothing is shown.
    PressKey(Form1->SpinEdit1.Editor(), VK_F1);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(::GetActiveWindow(), Form1->Handle());

    program.Write("BallastraHelp.html", "<html></html>");
    PressKey(Form1->SpinEdit1.Editor(), VK_F1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(std::wstring(L"open"), std::wstring(L".\\BallastraHelp.html")));

    MenuCommand(win32::form1::QuillmarkHomePage1);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].first, L"Open");
    EXPECT_EQ(opened[1].second.rfind(L"https://", 0), 0u);
}
