// The About window and the home page commands.

#include <gtest/gtest.h>

#include "ballastra/win32/About.h"
#include "ballastra/win32/HelpCommands.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/Text.h"
#include "tests/ballastra/cases/About.h"
#include "tests/ballastra/cases/Layout.h"
#include "tests/win32/app/Program.h"

using win32::Form1;
using win32::Form3;

namespace {

// Documents the program asked to open, oldest first. It is global because the replacement opener
// is a lambda without captures and can reach nothing else.
std::vector<std::wstring> opened;

class AboutWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The list outlives each test, so it has to start empty for the count and the indices to
        // hold.
        opened.clear();
        // The replacement only records the document, so no browser starts. The opener that was in
        // force is kept and put back in TearDown.
        previous_ = win32::SetDocumentOpener(
            [](HWND, const std::wstring&, const std::wstring& document) { opened.push_back(document); });
    }
    void TearDown() override { win32::SetDocumentOpener(previous_); }

private:
    win32::DocumentOpener previous_ = nullptr;
};

// The About window's controls by their designed names.
HWND ControlNamed(std::string_view name)
{
    return Named<const win32::Window>({{"Label1", &Form3->Label1},
                                       {"Label2", &Form3->Label2},
                                       {"Label3", &Form3->Label3},
                                       {"Label4", &Form3->Label4},
                                       {"Label5", &Form3->Label5},
                                       {"Button1", &Form3->Button1}},
                                      name)
        .Handle();
}

}  // namespace

TEST_F(AboutWindow, ShowsTheProgramCentredAndModal)
{
    Program program(SampleFolder());
    program.Start();
    bool modal = false;
    RECT outer{};
    RECT client{};
    // Queued before the menu command, because that command returns only once the window is closed.
    // The checks run while it is still inside the call.
    Later([&] {
        ASSERT_TRUE(WaitUntil([] { return Form3->Visible() && ::GetActiveWindow() == Form3->Handle(); }));
        // Modal means that the main window is disabled meanwhile. This and both rectangles are
        // read before the click, which closes the window and lets the menu command return.
        modal = !::IsWindowEnabled(Form1->Handle());
        ::GetWindowRect(Form3->Handle(), &outer);
        ::GetClientRect(Form3->Handle(), &client);
        Form3->Button1.Click();
    });
    MenuCommand(win32::form1::About1);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(Form3->Visible());
    EXPECT_TRUE(::IsWindowEnabled(Form1->Handle()));
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    ::GetMonitorInfoW(::MonitorFromWindow(Form3->Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    // Left plus right is twice the centre, so no halving loses a pixel, and a difference of 2
    // means one pixel. A window from 350 to 650 on a work area from 0 to 1001 gives 1000 against
    // 1001.
    EXPECT_LE(std::abs((outer.left + outer.right) - (monitor.rcWork.left + monitor.rcWork.right)), 2);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - (monitor.rcWork.top + monitor.rcWork.bottom)), 2);
    const cases::WindowSize& window = cases::WindowSizeOf("Form3");
    // A client rectangle starts at 0, so its right and bottom edges are the width and height.
    EXPECT_EQ(client.right, window.width);
    EXPECT_EQ(client.bottom, window.height);
    EXPECT_EQ(TextOf(Form3->Handle()), window.caption);

    for (const cases::AboutText& c : cases::kAboutTexts) {
        SCOPED_TRACE(c.control);
        const HWND control = ControlNamed(c.control);
        const std::string text = TextOf(control);
        // A control without a fixed text is checked only for the words it has to hold.
        if (c.text) {
            EXPECT_EQ(text, c.text);
        }
        for (const std::string& word : c.holds)
            EXPECT_NE(text.find(word), std::string::npos) << word;
    }
    const cases::Picture& logo = cases::PictureOf("Form3", "Image1");
    EXPECT_EQ(Form3->Image1.Shown().width, logo.width);
    EXPECT_EQ(Form3->Image1.Shown().height, logo.height);
    // The window's style: a fixed border with the system menu only.
    const LONG style = ::GetWindowLongW(Form3->Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}

TEST_F(AboutWindow, AddressAndMenuOpenTheSamePage)
{
    Program program(SampleFolder());
    program.Start();
    // The menu goes first, so opened[0] comes from the menu and opened[1] from the address.
    MenuCommand(win32::form1::QuillmarkHomePage1);
    Later([&] {
        ASSERT_TRUE(WaitUntil([] { return Form3->Visible(); }));
        // A click on the address: the label reports it as clicked.
        ::SendMessageW(Form3->Handle(), WM_COMMAND, MAKEWPARAM(win32::form3::Label6, STN_CLICKED),
                       reinterpret_cast<LPARAM>(Form3->Label6.Handle()));
        ::SendMessageW(Form3->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);  // the close button does what OK does
    });
    MenuCommand(win32::form1::About1);
    EXPECT_FALSE(Form3->Visible());
    // Fatal on a wrong count, since the lines below index both entries.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], opened[1]);
    EXPECT_EQ(win32::Narrow(opened[0]), Form3->Label6.Text());
    // A search backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(opened[0].rfind(L"https://", 0), 0u);
    // The address shows the hand pointer.
    EXPECT_TRUE(::SendMessageW(Form3->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Form3->Label6.Handle()),
                               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    // System pointers are shared, so loading one again gives the same handle and the two can be
    // compared.
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
}
