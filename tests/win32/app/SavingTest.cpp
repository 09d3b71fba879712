// Saving the load: what WriteConfiguration writes into which file, the answers to its question, closing
// the main window, refused writes (the read-only attribute), and real aircraft files changed only where the
// program writes.

#include <gtest/gtest.h>

#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/StartScreen.h"
#include "ballastra/win32/Text.h"
#include "ballastra/win32/WeightS.h"
#include "tests/ballastra/SampleFolder.h"
#include "tests/ballastra/cases/Saving.h"
#include "tests/win32/app/Program.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

using win32::Form1;
using win32::Form2;
using win32::Form5;

namespace {

// Takes the text apart so that joining the parts with the separator gives the same bytes back. A
// "\r" before the separator stays on its part, which lets whole lines be compared byte for byte.
// Empty text gives no parts.
std::vector<std::string> Split(const std::string& bytes, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(bytes);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    // getline yields nothing after a final separator, so the empty last part is added by hand:
    // "a\nb\n" gives "a", "b" and "", while "a\nb" gives "a" and "b". Without this a lost final
    // line break would not show in a comparison.
    if (!bytes.empty() && bytes.back() == separator)
        parts.emplace_back();
    return parts;
}

// Strips the end of any white space, including the "\r" that Split leaves, but the front of blanks
// and tabs only. Text made of white space alone is emptied by the loop, and erasing from an empty
// string is harmless.
std::string Trimmed(std::string text)
{
    // isspace is undefined for negative values, and bytes above 127 are negative where char is
    // signed, hence the cast.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    text.erase(0, text.find_first_not_of(" \t"));
    return text;
}

// The names of the files in the working folder (the aircraft's folder), sorted.
std::vector<std::string> FileNames()
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    // The pattern has no folder, so it searches the current directory: call this only while a
    // Program has its folder set up as the working one.
    const HANDLE search = ::FindFirstFileW(L"*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileW has already filled in the first entry, so the body runs before FindNextFileW
    // is asked for another.
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(win32::Narrow(found.cFileName));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return Sorted(names);
}

// Gives the part before "=" trimmed and in capitals, so that spelling and spacing do not matter: "
// empty_weight = 5000" gives "EMPTY_WEIGHT". A line without "=" comes back whole, because find
// returns npos and substr then takes everything.
std::string KeyOf(const std::string& line)
{
    std::string key = Trimmed(line.substr(0, line.find('=')));
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return key;
}

}  // namespace

// The rows depend on their order: the own file is compared whole after each save, so a row's
// expected text also holds whatever the rows before it left there.
TEST(Saving, YesWritesBothFiles)
{
    // One program run, saved once per case: each save replaces the entries the one before wrote.
    Files files = SampleFolder();
    files["Ballastra.cfg"] = cases::kSavedOwnFileBefore;
    files["Aircraft.cfg"] = cases::SampleAircraftFileHolding("20000");
    Program program(files);
    program.Start();
    for (const auto& c : cases::kSaves) {
        SCOPED_TRACE(c.name);
        Form1->SpinEdit1.SetValue(c.passengers);
        Form1->SpinEdit2.SetValue(c.fuel);

        // Arranged before the click, because the box comes up during the click and box->answered
        // is read as soon as the click returns.
        auto box = AnswerNextBox("&Yes");
        Form1->Button1.Click();
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(box->text, cases::kSaveQuestion);
        EXPECT_EQ(box->title, "Confirm");
        EXPECT_EQ(box->icon, BoxIcon::Question);
        // Sorted, so the order of the buttons does not count. "&" comes before the letters, which
        // puts "&No" and "&Yes" ahead of "Cancel".
        EXPECT_EQ(Sorted(box->buttons), (std::vector<std::string>{"&No", "&Yes", "Cancel"}));
        EXPECT_FALSE(Form1->State.Modified);

        EXPECT_EQ(program.Read("Ballastra.cfg"), c.ownFileAfter);
        // Looser than the check of the own file: lines are trimmed and looked for anywhere, so
        // order, indentation and line ends do not count here.
        // RealAircraftFilesChangeOnlyWhereWritten is the strict check of what surrounds the
        // written lines.
        std::vector<std::string> lines = Split(program.Read("Aircraft.cfg"), '\n');
        std::transform(lines.begin(), lines.end(), lines.begin(), Trimmed);
        for (const std::string& expected : sample::ExpectedAircraftLines(c.stationLoad, c.tankQuantity))
            EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
}

TEST(Saving, NoOrCancelWritesNothing)
{
    for (const auto& c : cases::kUnsaved) {
        SCOPED_TRACE(c.name);
        Program program(SampleFolder());
        program.Start();
        // Both files are read after Start, so the comparison below covers just the change and the
        // answered question, not anything start-up may do.
        const std::string aircraft = program.Read("Aircraft.cfg");
        const std::string own = program.Read("Ballastra.cfg");
        Form1->SpinEdit1.SetValue(12);

        auto box = AnswerNextBox(c.answer);
        MenuCommand(win32::form1::Save1);
        EXPECT_TRUE(box->answered);
        // Declining the save must leave the load marked as changed, or the next close would drop
        // it without asking.
        EXPECT_TRUE(Form1->State.Modified);
        EXPECT_EQ(program.Read("Aircraft.cfg"), aircraft);
        EXPECT_EQ(program.Read("Ballastra.cfg"), own);
    }
}

// With no Ballastra.cfg in the folder, the save has to make the file from nothing, and its whole
// content is compared.
TEST(Saving, FirstWriteCreatesTheOwnFile)
{
    for (const auto& c : cases::kFirstSaves) {
        SCOPED_TRACE(c.name);
        Files files = SampleFolder();
        files.erase("Ballastra.cfg");
        Program program(files);
        // Queued before Start, because the start screen comes up while Start runs. A failed ASSERT
        // leaves this lambda alone: the click is then not sent, but the test function goes on.
        Later([] {
            ASSERT_TRUE(WaitUntil([] { return Form2->Visible(); }));
            ::SendMessageW(Form2->Image1.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
        });
        program.Start();
        Form1->SpinEdit1.SetValue(c.passengers);
        auto box = AnswerNextBox("&Yes");
        MenuCommand(win32::form1::Save1);
        EXPECT_TRUE(box->answered);
        EXPECT_EQ(program.Read("Ballastra.cfg"), c.ownFileAfter);
    }
}

TEST(Saving, ClosingAsksOnlyAfterAChange)
{
    for (const auto& c : cases::kClosings) {
        SCOPED_TRACE(c.name);
        Program program(SampleFolder());
        program.Start();
        // Read before the steps that follow, so c.written covers a save made ahead of the close as
        // well as one made by the close itself.
        const std::string own = program.Read("Ballastra.cfg");
        if (c.before != cases::BeforeClosing::Nothing)
            Form1->SpinEdit1.SetValue(12);
        // Reopening and saving each bring up a question of their own. It is answered here, so that
        // a box seen later belongs to the close.
        if (c.before == cases::BeforeClosing::ChangeAndReopen) {
            AnswerNextBox("&Yes");
            MenuCommand(win32::form1::Reload1);
        } else if (c.before == cases::BeforeClosing::ChangeAndSave) {
            AnswerNextBox("&Yes");
            MenuCommand(win32::form1::Save1);
        }

        // Stays null for rows that expect no question, so it may be read only where c.asked is
        // set. No answer is arranged for those rows either.
        std::shared_ptr<BoxSeen> box;
        if (c.asked)
            box = AnswerNextBox(c.answer);
        MenuCommand(win32::form1::ExitBeenden1);
        if (c.asked) {
            EXPECT_TRUE(box->answered);
        }
        EXPECT_EQ(!Form1->Visible(), c.closes);
        EXPECT_EQ(program.Read("Ballastra.cfg") != own, c.written);
        // The rest applies only to rows whose answer keeps the window open.
        if (c.closes)
            continue;
        // Cancel kept the window open with the load as it was, still changed: the next close asks again.
        EXPECT_EQ(Form1->SpinEdit1.Value(), 12);
        EXPECT_TRUE(Form1->State.Modified);
        // Answering No closes the window without saving, so each of these rows ends with it
        // closed.
        auto again = AnswerNextBox("&No");
        ::SendMessageW(Form1->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_TRUE(again->answered);
        EXPECT_FALSE(Form1->Visible());
    }
}

// SC_CLOSE is the system command behind the title bar's close button. It must lead to the same
// question as the Exit entry of the menu.
TEST(Saving, CloseButtonClosesAsExitDoes)
{
    Program program(SampleFolder());
    program.Start();
    Form1->SpinEdit1.SetValue(12);
    auto box = AnswerNextBox("&No");
    ::SendMessageW(Form1->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(box->answered);
    EXPECT_EQ(box->text, cases::kSaveQuestion);
    EXPECT_FALSE(Form1->Visible());
}

// Goes through the same refusal from the button and from closing the window: the question is
// answered Yes, the write fails, and the window must stay open with its load unsaved.
TEST(Saving, RefusedSaveKeepsTheLoadChanged)
{
    for (const auto& c : cases::kRefusedSaves) {
        SCOPED_TRACE(c.name);
        Program program(SampleFolder());
        program.Start();
        const std::string aircraft = program.Read("Aircraft.cfg");
        const std::string own = program.Read("Ballastra.cfg");
        // Set after the files have been read and before the load changes. The read-only attribute
        // refuses writing but not reading, so the files can still be compared below.
        program.MakeReadOnly(c.readOnly);
        Form1->SpinEdit1.SetValue(12);

        // Two answers are lined up in the order the boxes appear: first the question, then the
        // error report that the refused write brings.
        auto question = AnswerNextBox("&Yes");
        auto report = AnswerNextBox("OK");
        if (c.byClosing)
            ::SendMessageW(Form1->Handle(), WM_CLOSE, 0, 0);
        else
            Form1->Button1.Click();
        EXPECT_TRUE(question->answered);
        EXPECT_TRUE(report->answered);
        EXPECT_EQ(report->text, c.report);
        EXPECT_EQ(report->title, "Ballastra");
        EXPECT_EQ(report->icon, BoxIcon::Error);
        EXPECT_EQ(report->buttons, std::vector<std::string>{"OK"});
        EXPECT_TRUE(Form1->Visible());
        EXPECT_TRUE(Form1->State.Modified);
        // Both files are compared although a row names what is read-only: a refusal at one file
        // must not leave the other one half saved.
        EXPECT_EQ(program.Read("Ballastra.cfg"), own);
        EXPECT_EQ(program.Read("Aircraft.cfg"), aircraft);

        // The load still counts as changed, so a second close asks again, and No lets the window
        // go without another attempt to write.
        auto again = AnswerNextBox("&No");
        ::SendMessageW(Form1->Handle(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(again->answered);
        EXPECT_EQ(again->text, cases::kSaveQuestion);
        EXPECT_FALSE(Form1->Visible());
    }
}

TEST(Saving, RealAircraftFilesChangeOnlyWhereWritten)
{
    const std::string folder = BALLASTRA_AIRCRAFT_CFG_DIR;
    // Only the first file is tried; if it cannot be opened the whole test is skipped rather than
    // failed.
    if (!std::ifstream(folder + "/" + cases::kRealAircraftFiles[0].file))
        GTEST_SKIP() << "the shared aircraft files are not there: " << folder;
    for (const auto& c : cases::kRealAircraftFiles) {
        SCOPED_TRACE(c.file);
        // Binary mode keeps "\r\n" as it is; in text mode Windows would turn it into "\n" and the
        // byte comparison would be worthless.
        std::ifstream source(folder + "/" + c.file, std::ios::binary);
        const std::string original{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
        Files files = SampleFolder();
        // The sample's aircraft file is taken out, leaving the real one, under the name the row
        // gives it, as the folder's aircraft file.
        files.erase("Aircraft.cfg");
        files[c.nameInFolder] = original;
        Program program(files);
        program.Start();
        EXPECT_EQ(Form5->SpinEdit2.Value(), c.maxGrossWeight);
        EXPECT_EQ(Form5->SpinEdit1.Value(), c.emptyWeight);
        EXPECT_EQ(Form1->SpinEdit2.MaxValue(), 18250);

        Form1->SpinEdit1.SetValue(cases::kRealAircraftFilePassengers);
        AnswerNextBox("&Yes");
        MenuCommand(win32::form1::Save1);

        // Every line the program does not write is still there, byte for byte and in order; the lines it
        // writes name the program's five keys.
        const std::vector<std::string> before = Split(original, '\n');
        // Saved into the aircraft's own file, under its own name.
        EXPECT_EQ(FileNames(), Sorted({c.nameInFolder, "Ballastra.cfg"}));
        const std::vector<std::string> after = Split(program.Read(c.nameInFolder), '\n');
        const std::vector<std::string>& keys = cases::kWrittenKeys;
        // Index of the first old line not yet found again. With old lines A, K=1, B and new lines
        // A, K=2, B it goes to 1 at A, to 2 at K=2 (counted as changed, same key) and to 3 at B.
        // An added line is counted but does not move it; a lost line would hold it back for good.
        std::size_t next = 0;
        int changed = 0;
        for (const std::string& line : after) {
            if (next < before.size() && line == before[next]) {
                ++next;
                continue;
            }
            EXPECT_NE(std::find(keys.begin(), keys.end(), KeyOf(line)), keys.end()) << line;
            EXPECT_TRUE(line.find(cases::kWrittenStationLoad) != std::string::npos
                        || line.find(cases::kWrittenTankQuantity) != std::string::npos)
                << line;
            ++changed;
            // A replaced line stands where the old one stood.
            if (next < before.size() && KeyOf(before[next]) == KeyOf(line))
                ++next;
        }
        // Reaching the end means no old line was lost or moved.
        EXPECT_EQ(next, before.size());
        // One changed line for each written key. This needs rows whose old values differ from the
        // written ones, since a line rewritten with the same bytes would match above and not be
        // counted.
        EXPECT_EQ(changed, static_cast<int>(keys.size()));
    }
}
