// Writers take turns: two processes writing one file lose nothing, a writer waits for its turn only so
// long, and a writer killed at any moment leaves the file whole and nothing behind.

#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniInteger.h"
#include "ballastra/profile/IniText.h"
#include "tests/ballastra/profile/TestFiles.h"
#include "tests/win32/ChildProcesses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace profile::test {
namespace {

using Entries = std::vector<std::string>;

// The counter's next value, read from the text that UpdateFile hands the edit.
Splices CountedOnce(std::string_view text)
{
    const std::optional<std::string_view> value = FindValue(text, "writers", "count");
    const std::int32_t count = value ? ParseInteger(*value).value_or(0) : 0;
    const std::string next = std::to_string(count + 1);
    const IniEntry counter{"writers", "count", next};
    return SetValues(text, {&counter, 1});
}

// Role "writer <file> <name> <rounds> <start event>": once the event is set, each round counts the
// shared counter up by one and adds the entry <name><round>, as the program writes. Exit code 0 when
// every write went through.
int Writer(const std::string& file, const std::string& name, int rounds, const std::string& start)
{
    const HANDLE go = ::OpenEventA(SYNCHRONIZE, FALSE, start.c_str());
    if (!go || ::WaitForSingleObject(go, 30000) != WAIT_OBJECT_0)
        return 3;
    try {
        for (int round = 0; round < rounds; ++round) {
            if (!UpdateFile(NativePath(file), CountedOnce))
                return 2;
            IniFile(file).WriteInteger("writers", name + std::to_string(round), round);
        }
    } catch (const WriteError&) {
        return 1;
    }
    return 0;
}

// Role "saver <file> <ready semaphore> <go event>": once the event is set, writes the empty weight,
// alternating between two values, until it is killed.
int Saver(const std::string& file, const std::string& ready, const std::string& go)
{
    const HANDLE started = ::OpenSemaphoreA(SEMAPHORE_MODIFY_STATE, FALSE, ready.c_str());
    const HANDLE start = ::OpenEventA(SYNCHRONIZE, FALSE, go.c_str());
    if (!started || !start || !::ReleaseSemaphore(started, 1, nullptr)
        || ::WaitForSingleObject(start, 60000) != WAIT_OBJECT_0)
        return 3;
    for (int round = 0;; ++round)
        WriteEmptyWeight(file, round % 2 ? 7 : 1234567);
}

std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

// A named event of this test run.
struct Event {
    explicit Event(const std::string& role)
        : name("ballastra-" + role + "-" + std::to_string(::GetCurrentProcessId())),
          handle(::CreateEventA(nullptr, TRUE, FALSE, name.c_str()))
    {}
    ~Event() { ::CloseHandle(handle); }
    std::string name;
    HANDLE handle;
};

TEST(WriterTurns, TwoProcessesLoseNothing)
{
    constexpr int kRounds = 60;
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", kOriginal);
    const std::string file = folder.Path() + "\\Aircraft.cfg";
    Event start("start");
    HANDLE writers[2];
    for (int n = 0; n < 2; ++n) {
        const std::string name = n ? "B" : "A";
        writers[n] =
            StartChild(Widen("writer " + file + " " + name + " " + std::to_string(kRounds) + " " + start.name));
        ASSERT_NE(writers[n], nullptr);
    }
    ::SetEvent(start.handle);
    EXPECT_EQ(FinishChild(writers[0], 120000), 0);
    EXPECT_EQ(FinishChild(writers[1], 120000), 0);

    const std::string text = ReadBytes("Aircraft.cfg");
    EXPECT_EQ(FindValue(text, "writers", "count"), std::to_string(2 * kRounds));
    for (const char* name : {"A", "B"})
        for (int round = 0; round < kRounds; ++round)
            EXPECT_EQ(FindValue(text, "writers", name + std::to_string(round)), std::to_string(round));
    EXPECT_EQ(text.substr(0, kOriginal.size()), kOriginal);
    EXPECT_EQ(FolderEntries("."), Entries{"Aircraft.cfg"});
}

// A writer that keeps its turn longer than another is willing to wait makes that other write refuse;
// the first one's write then lands as usual.
TEST(WriterTurns, WaitForATurnIsBounded)
{
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", kOriginal);
    Event inside("inside");
    Event release("release");
    bool holderWrote = false;
    std::thread holder([&] {
        holderWrote = UpdateFile(NativePath(".\\Aircraft.cfg"), [&](std::string_view text) {
            ::SetEvent(inside.handle);
            ::WaitForSingleObject(release.handle, 60000);
            const IniEntry holder{"writers", "holder", "1"};
            return SetValues(text, {&holder, 1});
        });
    });
    ASSERT_EQ(::WaitForSingleObject(inside.handle, 60000), WAIT_OBJECT_0);
    {
        const BriefWriterWaits brief;
        EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kRefused);
    }
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), kOriginal);
    ::SetEvent(release.handle);
    holder.join();
    EXPECT_TRUE(holderWrote);
    EXPECT_EQ(FindValue(ReadBytes("Aircraft.cfg"), "writers", "holder"), "1");
    EXPECT_EQ(FolderEntries("."), Entries{"Aircraft.cfg"});
}

// Writers killed at random moments, each in a folder of its own: every file is one whole version, and
// the next write, which gets its turn at once, leaves no lock or temporary file behind.
TEST(WriterTurns, KilledWritersLeaveTheFileWholeAndNothingBehind)
{
    constexpr int kSavers = 12;
    ScratchFolder folder;
    const std::string ready = "ballastra-ready-" + std::to_string(::GetCurrentProcessId());
    const HANDLE started = ::CreateSemaphoreA(nullptr, 0, kSavers, ready.c_str());
    std::vector<HANDLE> savers;
    std::vector<std::unique_ptr<Event>> go;
    for (int n = 0; n < kSavers; ++n) {
        const std::string name = "aircraft" + std::to_string(n);
        std::filesystem::create_directory(name);
        WriteBytes(name + "/Aircraft.cfg", kOriginal);
        go.push_back(std::make_unique<Event>("go" + std::to_string(n)));
        savers.push_back(StartChild(
            Widen("saver " + folder.Path() + "\\" + name + "\\Aircraft.cfg " + ready + " " + go.back()->name)));
        ASSERT_NE(savers.back(), nullptr);
    }
    for (int n = 0; n < kSavers; ++n)
        ASSERT_EQ(::WaitForSingleObject(started, 60000), WAIT_OBJECT_0);
    std::mt19937 random(8);
    for (int n = 0; n < kSavers; ++n) {
        ::SetEvent(go[n]->handle);
        ::Sleep(std::uniform_int_distribution<DWORD>(1, 25)(random));
        ::TerminateProcess(savers[n], 1);
        FinishChild(savers[n], 30000);
    }
    ::CloseHandle(started);

    const std::vector<std::string> versions = {kOriginal, AircraftWithEmptyWeight("7"),
                                               AircraftWithEmptyWeight("1234567")};
    int leftBehind = 0;
    for (int n = 0; n < kSavers; ++n) {
        const std::string name = "aircraft" + std::to_string(n);
        SCOPED_TRACE(name);
        const std::string text = ReadBytes(name + "/Aircraft.cfg");
        EXPECT_NE(std::find(versions.begin(), versions.end(), text), versions.end()) << text;
        leftBehind += FolderEntries(name).size() > 1;
        EXPECT_EQ(WriteEmptyWeight(".\\" + name + "\\Aircraft.cfg", 100), kWritten);
        EXPECT_EQ(FolderEntries(name), Entries{"Aircraft.cfg"});
    }
    RecordProperty("kills_that_left_files", leftBehind);
}

}  // namespace

int RunChildRole(int argc, char** argv)
{
    const std::string role = argv[2];
    if (role == "writer" && argc == 7)
        return Writer(argv[3], argv[4], std::atoi(argv[5]), argv[6]);
    if (role == "saver" && argc == 6)
        return Saver(argv[3], argv[4], argv[5]);
    return 4;
}

}  // namespace profile::test
