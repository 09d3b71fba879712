// Start-up: the missing-file check, the first reading and applying of the load, the start screen, and the
// error report when a limit is refused.

#include <gtest/gtest.h>

#include "ballastra/win32/About.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/StartScreen.h"
#include "ballastra/win32/WeightS.h"
#include "tests/ballastra/cases/StartUp.h"
#include "tests/win32/app/Program.h"

using win32::Form1;
using win32::Form2;
using win32::Form5;

// Calls Form1->Show directly and expects one plain box, after which neither window is visible.
TEST(StartUp, MissingAircraftFileEndsTheProgram)
{
    for (const auto& c : cases::kMissingAircraftFiles) {
        SCOPED_TRACE(c.name);
        Program program(Files{});
        // A folder with the file's name must count as a missing file, so merely finding the name
        // is not enough for the program to go on.
        if (c.folderInstead) {
            ASSERT_TRUE(::CreateDirectoryW(L"Aircraft.cfg", nullptr));
        }

        auto box = AnswerNextBox("OK");
        Form1->Show();
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, c.report);
        EXPECT_EQ(box->title, "Ballastra");
        EXPECT_EQ(box->icon, BoxIcon::None);
        EXPECT_EQ(box->buttons, std::vector<std::string>{"OK"});
        EXPECT_FALSE(Form1->Visible());
        EXPECT_FALSE(Form2->Visible());
        // INVALID_FILE_ATTRIBUTES means that nothing of that name exists: the program gave up
        // before creating its own file.
        EXPECT_EQ(::GetFileAttributesW(L"Ballastra.cfg"), INVALID_FILE_ATTRIBUTES);
    }
}

// Follows each number from the files to the places that show it: field, edit text, display, gauge
// and scroll bar in the main window, and the fields of the settings dialog. A row fails if any one
// of them was left behind.
TEST(StartUp, ReadsTheFilesIntoThePanelsAndTheDialog)
{
    for (const auto& c : cases::kFirstReadings) {
        SCOPED_TRACE(c.name);
        Files files{{"Aircraft.cfg", c.aircraftFile}};
        // A null ownFile stands for a folder without Ballastra.cfg, so the entry is left out
        // rather than written empty.
        if (c.ownFile)
            files["Ballastra.cfg"] = c.ownFile;
        Program program(files);
        // Without Ballastra.cfg the start screen would stay for 3 s: a click takes it away.
        Later([] {
            // Other rows may have no start screen up by now, so the click is sent only if there is
            // one to take away.
            if (Form2->Visible())
                ::SendMessageW(Form2->Image1.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        });
        program.Start();

        EXPECT_TRUE(Form1->Visible());
        EXPECT_TRUE(Form1->RadioButton1.Checked());
        EXPECT_TRUE(Form1->GroupBox1.Visible());
        EXPECT_FALSE(Form1->GroupBox2.Visible());
        EXPECT_EQ(Form1->SpinEdit1.Value(), c.passengers);
        // Reads the text of the edit window itself, since the field's value alone would not prove
        // that the user sees it.
        EXPECT_EQ(TextOf(Form1->SpinEdit1.Editor()), std::to_string(c.passengers));
        EXPECT_EQ(Form1->SpinEdit1.MaxValue(), c.seats);
        EXPECT_EQ(Form1->Label5.Text(), c.passengerDisplay);
        EXPECT_EQ(Form1->Gauge1.PercentDone(), c.passengerPercent);
        EXPECT_EQ(TextOf(Form1->Gauge1.Handle()), std::to_string(c.passengerPercent) + "%");
        EXPECT_EQ(Form1->ScrollBar1.Position(), c.passengers);
        // The position is asked of the control and of Windows, so that a stored number that never
        // reached the scroll bar is noticed.
        EXPECT_EQ(::GetScrollPos(Form1->ScrollBar1.Handle(), SB_CTL), c.passengers);
        EXPECT_EQ(Form1->SpinEdit2.Value(), c.fuel);
        EXPECT_EQ(Form1->SpinEdit2.MaxValue(), c.fuelCapacity);
        EXPECT_EQ(Form1->Label6.Text(), c.fuelDisplay);
        EXPECT_EQ(Form1->Gauge2.PercentDone(), c.fuelPercent);
        // The fuel capacity has to agree in three places: the limit of the fuel field, the end of
        // its scroll bar and the dialog's SpinEdit5.
        EXPECT_EQ(Form1->ScrollBar2.Max(), c.fuelCapacity);
        EXPECT_EQ(Form5->SpinEdit1.Value(), c.emptyWeight);
        EXPECT_EQ(Form5->Label6.Text(), c.emptyWeightDisplay);
        EXPECT_EQ(Form5->SpinEdit2.Value(), c.maxGrossWeight);
        EXPECT_EQ(Form5->SpinEdit4.Value(), c.seats);
        EXPECT_EQ(Form5->SpinEdit5.Value(), c.fuelCapacity);
        // Filling the fields from the files sets their values just as a user would, yet must not
        // count as a change; otherwise closing right after the start would ask to save.
        EXPECT_FALSE(Form1->State.Modified);
        EXPECT_FALSE(Form2->Timer1.Running());
        // Both combo boxes show their designed texts, no entry chosen.
        EXPECT_EQ(Form1->ComboBox1.Text(), "manual load ...");
        EXPECT_EQ(Form1->ComboBox2.Text(), "manuel fuel load ...");
    }
}

// The counterpart of the missing file: a limit in Ballastra.cfg that is refused brings an error
// box and no start screen, but the main window comes up all the same.
TEST(StartUp, RefusedLimitIsReportedAndTheWindowStillShows)
{
    for (const auto& c : cases::kRefusedLimitsAtStart) {
        SCOPED_TRACE(c.name);
        Files files = SampleFolder();
        files["Ballastra.cfg"] = c.ownFile;
        Program program(files);
        // Arranged before Show, because the report appears while Show is running.
        auto box = AnswerNextBox("OK");
        Form1->Show();
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, c.report);
        EXPECT_EQ(box->title, "Ballastra");
        EXPECT_EQ(box->icon, BoxIcon::Error);
        EXPECT_FALSE(Form2->Visible());
        EXPECT_TRUE(Form1->Visible());
    }
}

// Guards the numbers by which controls are found from outside. A control added to a window gets
// its line in the table here.
TEST(StartUp, ControlsCarryTheirDesignedNamesAsIds)
{
    Program program(SampleFolder());
    using namespace win32;
    // Pointers to the common base Window let panels, labels, fields and buttons of four windows
    // share one table.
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
        // Checks the number the object keeps; the check after it asks Windows. GetDlgItem looks
        // through direct children only, so it is given the control's own parent, which may be a
        // panel or group box rather than the form.
        EXPECT_EQ(control->Id(), id);
        // Found by its id in the window that holds it, as a reader of the window finds it.
        EXPECT_EQ(::GetDlgItem(::GetParent(control->Handle()), id), control->Handle()) << id;
    }
}

// Last, so that the lanes, which take every fifth test each, share the long tests out evenly.
TEST(StartUp, StartScreenStaysForItsTime)
{
    // A start screen ends by a click, by a key or, if the row names neither, by itself. Each row
    // gets a program of its own because the screen belongs to the start.
    for (const auto& c : cases::kStartScreens) {
        SCOPED_TRACE(c.name);
        Files files = SampleFolder();
        if (c.ownFile)
            files["Ballastra.cfg"] = c.ownFile;
        else
            files.erase("Ballastra.cfg");
        Program program(files);
        // The three results begin with values that fail: not up, an interval of -1, and the
        // opposite of the expected running state. If the look never takes place, the checks below
        // say so.
        bool up = false;
        int interval = -1;
        bool running = !c.running;
        // Holds references to this row's variables, so it has to run before the row ends. The
        // delay of c.lookAfterMs decides at which moment of the screen's life the look is taken.
        Later(
            [&] {
                // Noted here and compared after Start, when the start screen may be gone and its
                // timer changed.
                up = WaitUntil([] { return Form2->Visible(); }, 2000);
                interval = Form2->Timer1.Interval();
                running = Form2->Timer1.Running();
                if (c.end == cases::StartScreenEnd::ByAClick)
                    ::SendMessageW(Form2->Image1.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
                else if (c.end == cases::StartScreenEnd::ByAKey)
                    PressKey(Form2->Handle(), VK_SPACE);
            },
            c.lookAfterMs);
        program.Start();
        EXPECT_TRUE(up);
        EXPECT_EQ(interval, c.interval);
        EXPECT_EQ(running, c.running);
        // Asked once more after the start: ending the screen must not alter the interval.
        EXPECT_EQ(Form2->Timer1.Interval(), c.interval);
    }
}
