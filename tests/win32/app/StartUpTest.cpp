// Start-up: the missing-file check, the first reading and applying of the load, the start screen, and the
// error report when a limit is refused.

#include <gtest/gtest.h>

#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/StartScreen.h"
#include "ballastra/win32/WeightS.h"
#include "tests/win32/app/Program.h"

using win32::Form1;
using win32::Form2;
using win32::Form5;

TEST(StartUp, MissingAircraftFileEndsTheProgram)
{
    for (bool folderInstead : {false, true}) {
        SCOPED_TRACE(folderInstead ? "a folder named Aircraft.cfg" : "no file");
        Program program(Files{});
        if (folderInstead) {
            ASSERT_TRUE(::CreateDirectoryW(L"Aircraft.cfg", nullptr));
        }

        auto box = AnswerNextBox("OK");
        Form1->Show();
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, "Error: Cant find Aircraft.cfg file !!!");
        EXPECT_EQ(box->title, "Ballastra");
        EXPECT_EQ(box->icon, BoxIcon::None);
        EXPECT_EQ(box->buttons, std::vector<std::string>{"OK"});
        EXPECT_FALSE(Form1->Visible());
        EXPECT_FALSE(Form2->Visible());
        EXPECT_EQ(::GetFileAttributesW(L"Ballastra.cfg"), INVALID_FILE_ATTRIBUTES);
    }
}

TEST(StartUp, WithoutOwnFileTheDefaultsApply)
{
    Program program(Files{{"Aircraft.cfg", "[other]\r\nx=1\r\n"}});
    // The default display time is 3000 ms; a click takes the start screen away sooner.
    int interval = 0;
    bool running = false;
    Later([&] {
        ASSERT_TRUE(WaitUntil([] { return Form2->Visible(); }));
        interval = Form2->Timer1.Interval();
        running = Form2->Timer1.Running();
        ::SendMessageW(Form2->Image1.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    });
    program.Start();
    EXPECT_EQ(interval, 3000);
    EXPECT_TRUE(running);

    EXPECT_EQ(Form1->SpinEdit1.Value(), 0);
    EXPECT_EQ(Form1->SpinEdit1.MaxValue(), 86);
    EXPECT_EQ(Form1->Label5.Text(), "0 lbs = 0 kg");  // shown although the value never changed
    EXPECT_EQ(Form1->SpinEdit2.Value(), 18250);
    EXPECT_EQ(Form1->SpinEdit2.MaxValue(), 18250);
    EXPECT_EQ(Form1->Label6.Text(), "18250 lbs = 8276 kg");
    EXPECT_EQ(Form5->SpinEdit1.Value(), 43308);
    EXPECT_EQ(Form5->SpinEdit2.Value(), 73014);
    EXPECT_EQ(Form5->SpinEdit4.Value(), 86);
    EXPECT_EQ(Form5->SpinEdit5.Value(), 18250);
    EXPECT_FALSE(Form1->State.Modified);
    EXPECT_FALSE(Form2->Timer1.Running());
}

TEST(StartUp, ReadsBothFilesIntoThePanelsAndTheDialog)
{
    Files files = SampleFolder();
    files["Ballastra.cfg"] =
        "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\npassengers=86\r\nFuel_Weight=9125\r\n"
        "max_passengers=86\r\n";
    Program program(files);
    program.Start();

    EXPECT_TRUE(Form1->Visible());
    EXPECT_TRUE(Form1->RadioButton1.Checked());
    EXPECT_TRUE(Form1->GroupBox1.Visible());
    EXPECT_FALSE(Form1->GroupBox2.Visible());
    EXPECT_EQ(Form1->SpinEdit1.Text(), "86");
    EXPECT_EQ(TextOf(Form1->SpinEdit1.Editor()), "86");
    EXPECT_EQ(Form1->Label5.Text(), "14620 lbs = 6630 kg");
    EXPECT_EQ(Form1->Gauge1.PercentDone(), 100);
    EXPECT_EQ(TextOf(Form1->Gauge1.Handle()), "100%");
    EXPECT_EQ(Form1->ScrollBar1.Position(), 86);
    EXPECT_EQ(::GetScrollPos(Form1->ScrollBar1.Handle(), SB_CTL), 86);
    EXPECT_EQ(Form1->SpinEdit2.Value(), 9125);
    EXPECT_EQ(Form1->Label6.Text(), "9125 lbs = 4138 kg");
    EXPECT_EQ(Form1->Gauge2.PercentDone(), 50);
    EXPECT_EQ(Form1->ScrollBar2.Max(), 18250);
    EXPECT_EQ(Form5->SpinEdit2.Value(), 73000);
    EXPECT_EQ(Form5->Label6.Text(), "lbs = 19640 kg");
    EXPECT_FALSE(Form1->State.Modified);
    // Both combo boxes show their designed texts, no entry chosen.
    EXPECT_EQ(Form1->ComboBox1.Text(), "manual load ...");
    EXPECT_EQ(Form1->ComboBox2.Text(), "manuel fuel load ...");
}

TEST(StartUp, StartScreenStaysForItsDisplayTime)
{
    Files files = SampleFolder();
    files["Ballastra.cfg"] = "[tool_settings]\r\nstart_screen_delay=500\r\n";
    Program program(files);
    bool upAfter100 = false;
    Later([&] { upAfter100 = Form2->Visible(); }, 100);
    program.Start();
    EXPECT_TRUE(upAfter100);
    EXPECT_EQ(Form2->Timer1.Interval(), 500);
}

TEST(StartUp, StartScreenWithZeroDelayWaitsForAKey)
{
    Files files = SampleFolder();
    files["Ballastra.cfg"] = "[tool_settings]\r\nstart_screen_delay=0\r\n";
    Program program(files);
    bool stillUp = false;
    Later(
        [&] {
            stillUp = Form2->Visible() && !Form2->Timer1.Running();
            PressKey(Form2->Handle(), VK_SPACE);
        },
        300);
    program.Start();
    EXPECT_TRUE(stillUp);
}

TEST(StartUp, NegativeLimitIsReportedAndTheWindowStillShows)
{
    Files files = SampleFolder();
    files["Ballastra.cfg"] = "[tool_settings]\r\nstart_screen_delay=0\r\n[settings]\r\nmax_passengers=-5\r\n";
    Program program(files);
    auto box = AnswerNextBox("OK");
    Form1->Show();
    EXPECT_TRUE(box->answered);
    EXPECT_EQ(box->text, "Value must be between 1 and 2147483647.");
    EXPECT_EQ(box->title, "Ballastra");
    EXPECT_EQ(box->icon, BoxIcon::Error);
    // The start screen was skipped (its display time of 0 would have kept it up), the window shows.
    EXPECT_FALSE(Form2->Visible());
    EXPECT_TRUE(Form1->Visible());
}
