// A picture of each window as the screen shows it, for people to look at (not compared with anything):
// the main window with each load panel, the start screen, the About window and the weight settings dialog,
// and the main window at one and a half and twice the designed scale.

#include <gtest/gtest.h>

#include "ballastra/win32/About.h"
#include "ballastra/win32/Dpi.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/StartScreen.h"
#include "ballastra/win32/Text.h"
#include "ballastra/win32/WeightS.h"
#include "tests/win32/app/Capture.h"
#include "tests/win32/app/Program.h"

using win32::Form1;
using win32::Form2;
using win32::Form3;
using win32::Form5;

namespace {

class Screenshots : public testing::Test {
protected:
    void SetUp() override
    {
        if (ScreenshotFolder().empty())
            GTEST_SKIP() << "BALLASTRA_SCREENSHOTS names no folder";
    }

    // Waits until the window is drawn, then saves its picture as <name>.bmp.
    static void Save(HWND window, const char* name)
    {
        ASSERT_TRUE(WaitUntil([window] { return ::IsWindowVisible(window) != 0; }));
        ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ProcessMessages();
        EXPECT_TRUE(SaveWindowPicture(window, ScreenshotFolder() + L"\\" + win32::Wide(name) + L".bmp")) << name;
    }
};

Files Karvell()
{
    Files files = SampleFolder();
    files["Ballastra.cfg"] = "[tool_settings]\r\nstart_screen_delay=0\r\n[settings]\r\npassengers=43\r\n"
                             "Fuel_Weight=12000\r\nmax_passengers=67\r\n";
    return files;
}

}  // namespace

TEST_F(Screenshots, EveryWindow)
{
    Program program(Karvell());
    Later([] {
        Save(Form2->Handle(), "start-screen");
        PressKey(Form2->Handle(), VK_SPACE);
    });
    program.Start();
    Save(Form1->Handle(), "main-window");
    MenuCommand(win32::form1::LoadFuel1);
    Save(Form1->Handle(), "main-window-fuel");
    MenuCommand(win32::form1::LoadCargo1);

    Later([] {
        ASSERT_TRUE(WaitUntil([] { return ::GetActiveWindow() == Form3->Handle(); }));
        Save(Form3->Handle(), "about");
        Form3->Button1.Click();
    });
    MenuCommand(win32::form1::About1);

    Later([] {
        ASSERT_TRUE(WaitUntil([] { return ::GetActiveWindow() == Form5->Handle(); }));
        Save(Form5->Handle(), "weight-settings");
        Form5->Button2.Click();
    });
    MenuCommand(win32::form1::WeightSettings1);
}

TEST_F(Screenshots, MainWindowAtLargerScales)
{
    // The windows' contents at the scale asked for; the frame stays the one the system draws.
    for (const auto& [dpi, name] : {std::pair{144, "main-window-150"}, std::pair{192, "main-window-200"}}) {
        win32::SetDpiForTesting(dpi);
        {
            Program program(Karvell());
            Later([] { PressKey(Form2->Handle(), VK_SPACE); });
            program.Start();
            Save(Form1->Handle(), name);
        }
        win32::SetDpiForTesting(0);
    }
}
