// Start-up: the missing-file check, the first reading and applying of the load, the start screen, and the
// error report when a limit is refused.

#include <gtest/gtest.h>

#include "ballastra/win32/About.h"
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

TEST(StartUp, ControlsCarryTheirDesignedNamesAsIds)
{
    Program program(SampleFolder());
    using namespace win32;
    const std::pair<const Window*, int> controls[] = {
        {&Form1->Panel1, form1::Panel1},
        {&Form1->Image3, form1::Image3},
        {&Form1->Edit2, form1::Edit2},
        {&Form1->Panel3, form1::Panel3},
        {&Form1->GroupBox1, form1::GroupBox1},
        {&Form1->Gauge1, form1::Gauge1},
        {&Form1->Image1, form1::Image1},
        {&Form1->Label1, form1::Label1},
        {&Form1->SpinEdit1, form1::SpinEdit1},
        {&Form1->ComboBox1, form1::ComboBox1},
        {&Form1->ScrollBar1, form1::ScrollBar1},
        {&Form1->GroupBox2, form1::GroupBox2},
        {&Form1->Gauge2, form1::Gauge2},
        {&Form1->Image2, form1::Image2},
        {&Form1->Label2, form1::Label2},
        {&Form1->SpinEdit2, form1::SpinEdit2},
        {&Form1->ComboBox2, form1::ComboBox2},
        {&Form1->ScrollBar2, form1::ScrollBar2},
        {&Form1->Panel2, form1::Panel2},
        {&Form1->RadioButton1, form1::RadioButton1},
        {&Form1->RadioButton2, form1::RadioButton2},
        {&Form1->Bevel1, form1::Bevel1},
        {&Form1->Label3, form1::Label3},
        {&Form1->Label4, form1::Label4},
        {&Form1->Label5, form1::Label5},
        {&Form1->Label6, form1::Label6},
        {&Form1->Button1, form1::Button1},
        {&Form2->Image1, form2::Image1},
        {&Form3->Image1, form3::Image1},
        {&Form3->Label1, form3::Label1},
        {&Form3->Label6, form3::Label6},
        {&Form3->Button1, form3::Button1},
        {&Form5->Bevel3, form5::Bevel3},
        {&Form5->SpinEdit1, form5::SpinEdit1},
        {&Form5->Label6, form5::Label6},
        {&Form5->SpinEdit2, form5::SpinEdit2},
        {&Form5->Label7, form5::Label7},
        {&Form5->SpinEdit4, form5::SpinEdit4},
        {&Form5->Label9, form5::Label9},
        {&Form5->SpinEdit5, form5::SpinEdit5},
        {&Form5->Label10, form5::Label10},
        {&Form5->Button3, form5::Button3},
        {&Form5->Button2, form5::Button2},
        {&Form5->Button1, form5::Button1},
    };
    for (const auto& [control, id] : controls) {
        EXPECT_EQ(control->Id(), id);
        // Found by its id in the window that holds it, as a reader of the window finds it.
        EXPECT_EQ(::GetDlgItem(::GetParent(control->Handle()), id), control->Handle()) << id;
    }
}
