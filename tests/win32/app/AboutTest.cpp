// The About window and the home page commands.

#include <gtest/gtest.h>

#include "ballastra/win32/About.h"
#include "ballastra/win32/HelpCommands.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/Text.h"
#include "tests/win32/app/Program.h"

using win32::Form1;
using win32::Form3;

namespace {

std::vector<std::wstring> opened;

class AboutWindow : public testing::Test {
protected:
    void SetUp() override
    {
        opened.clear();
        previous_ = win32::SetDocumentOpener(
            [](HWND, const std::wstring&, const std::wstring& document) { opened.push_back(document); });
    }
    void TearDown() override { win32::SetDocumentOpener(previous_); }

private:
    win32::DocumentOpener previous_ = nullptr;
};

}  // namespace

TEST_F(AboutWindow, ShowsTheProgramCentredAndModal)
{
    Program program(SampleFolder());
    program.Start();
    bool modal = false;
    RECT outer{};
    RECT client{};
    Later([&] {
        ASSERT_TRUE(WaitUntil([] { return Form3->Visible() && ::GetActiveWindow() == Form3->Handle(); }));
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
    EXPECT_LE(std::abs((outer.left + outer.right) - (monitor.rcWork.left + monitor.rcWork.right)), 2);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - (monitor.rcWork.top + monitor.rcWork.bottom)), 2);
    EXPECT_EQ(client.right, 339);
    EXPECT_EQ(client.bottom, 184);

    EXPECT_EQ(TextOf(Form3->Handle()), "About BALLASTRA:");
    EXPECT_EQ(Form3->Label1.Text(), "Ballastra");
    EXPECT_EQ(Form3->Label2.Text(), "Version 1.1");
    EXPECT_EQ(Form3->Label3.Text(), "Only for Karvell!");
    EXPECT_EQ(Form3->Label4.Text(), "Built and tested for MS FS 2002");
    EXPECT_NE(Form3->Label5.Text().find("2002"), std::string::npos);
    EXPECT_NE(Form3->Label5.Text().find("Quillmark"), std::string::npos);
    EXPECT_EQ(TextOf(Form3->Button1.Handle()), "OK");
    EXPECT_EQ(Form3->Image1.Shown().width, 103);
    EXPECT_EQ(Form3->Image1.Shown().height, 84);
    // The window's style: a fixed border with the system menu only.
    const LONG style = ::GetWindowLongW(Form3->Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}

TEST_F(AboutWindow, AddressAndMenuOpenTheSamePage)
{
    Program program(SampleFolder());
    program.Start();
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
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], opened[1]);
    EXPECT_EQ(win32::Narrow(opened[0]), Form3->Label6.Text());
    EXPECT_EQ(opened[0].rfind(L"https://", 0), 0u);
    // The address shows the hand pointer.
    EXPECT_TRUE(::SendMessageW(Form3->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Form3->Label6.Handle()),
                               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
}
