// Several writers at one file: writers that take turns lose no update, a writer that holds its turn too
// long is waited for only so long, and a killed one frees the file at once. Killed in the middle
// of an in-place rewrite, a file shows only its old and its new bytes.

#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniText.h"
#include "tests/ballastra/profile/TestFiles.h"
#include "tests/ballastra/profile/TestProcesses.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace profile::test {
namespace {

// Each writer sets a key of its own per write, together with one it shares with no one: every
// write must still be there at the end.
TEST(IniTurns, TwoWritersLoseNothing)
{
    constexpr int kWrites = 150;
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "in place (hard-linked file)" : "replaced");
        ScratchFolder folder(MemoryParent());
        WriteBytes("Aircraft.cfg", "[S]\r\n");
        if (hardLinked) {
            ASSERT_EQ(::link("Aircraft.cfg", "Other.cfg"), 0);
        }

        const auto writer = [](const std::string& name) {
            return StartInChild([name] {
                for (int i = 0; i < kWrites; ++i) {
                    const std::string key = name + std::to_string(i);
                    const std::string last = "last_" + name;
                    const std::string value = std::to_string(i);
                    const IniEntry entries[] = {{"S", key, value}, {"S", last, value}};
                    IniFile(".\\Aircraft.cfg").WriteStrings(entries);
                }
                return 0;
            });
        };
        const pid_t a = writer("a");
        const pid_t b = writer("b");
        EXPECT_EQ(WaitForChild(a), 0);
        EXPECT_EQ(WaitForChild(b), 0);

        const std::string text = ReadBytes("Aircraft.cfg");
        int lost = 0;
        for (const std::string name : {"a", "b"}) {
            for (int i = 0; i < kWrites; ++i)
                lost += FindValue(text, "S", name + std::to_string(i)) != std::to_string(i);
            EXPECT_EQ(FindValue(text, "S", "last_" + name), std::to_string(kWrites - 1));
        }
        EXPECT_EQ(lost, 0);
        const std::vector<std::string> expected = hardLinked ? std::vector<std::string>{"Aircraft.cfg", "Other.cfg"}
                                                             : std::vector<std::string>{"Aircraft.cfg"};
        EXPECT_EQ(FolderEntries("."), expected);
    }
}

// A writer (here another thread) that keeps its turn longer than the next one waits makes that one
// refuse; a writer killed during its turn (another process) leaves the next one its turn at once.
TEST(IniTurns, TurnsAreWaitedForOnlySoLongAndEndWithTheWriter)
{
    ScratchFolder folder(MemoryParent());
    WriteBytes("Aircraft.cfg", kOriginal);
    std::promise<void> inside;
    std::promise<void> release;
    bool holderWrote = false;
    std::thread holder([&] {
        holderWrote = UpdateFile("Aircraft.cfg", [&](std::string_view text) {
            inside.set_value();
            release.get_future().wait();
            const IniEntry holder{"writers", "holder", "1"};
            return SetValues(text, {&holder, 1});
        });
    });
    inside.get_future().wait();
    {
        const BriefWriterWaits brief;
        EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kRefused);
    }
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), kOriginal);
    release.set_value();
    holder.join();
    EXPECT_TRUE(holderWrote);

    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t killed = StartInChild([&] {
        UpdateFile("Aircraft.cfg", [&](std::string_view) {
            const int sign = static_cast<int>(::write(told[1], "!", 1));
            (void)sign;
            ::pause();
            return Splices();
        });
        return 0;
    });
    ::close(told[1]);
    char sign = 0;
    ASSERT_EQ(::read(told[0], &sign, 1), 1);
    ::close(told[0]);
    ::kill(killed, SIGKILL);
    EXPECT_EQ(WaitForChild(killed), 100 + SIGKILL);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kWritten);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kWriterWait) << "the killed writer's turn had ended";
    const std::string text = ReadBytes("Aircraft.cfg");
    EXPECT_EQ(FindValue(text, "WEIGHT_AND_BALANCE", "empty_weight"), "43308");
    EXPECT_EQ(FindValue(text, "writers", "holder"), "1");
    EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"Aircraft.cfg"});
}

// A hard-linked file is rewritten in place. Killed at random moments, its text is at every byte the
// old one's or the new one's: the bytes before the first change stay, and a growing file never shows
// a filler.
TEST(IniInPlace, KilledRewritesShowOnlyOldAndNewBytes)
{
    constexpr int kKills = 200;
    std::string filler;
    for (int line = 0; filler.size() < (64 << 10); ++line)
        filler += "point." + std::to_string(line) + " = 1, -27.50, 0.00, -8.20, 1600, 0, 1.20, 55.0\r\n";
    const auto text = [&](const char* emptyWeight) {
        return "[contact_points]\r\n" + filler + "[WEIGHT_AND_BALANCE]\r\nempty_weight=" + emptyWeight
               + "\r\nmax_gross_weight=73014\r\n[more_points]\r\n" + filler;
    };
    const std::string shorter = text("7");
    const std::string longer = text("43308");
    ScratchFolder folder(MemoryParent());
    WriteBytes("Aircraft.cfg", shorter);
    ASSERT_EQ(::link("Aircraft.cfg", "Other.cfg"), 0);
    const ino_t inode = InodeOf("Aircraft.cfg");
    const auto save = [](int round) {
        IniFile(".\\Aircraft.cfg").WriteInteger("WEIGHT_AND_BALANCE", "empty_weight", round % 2 ? 7 : 43308);
    };

    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 10; ++round)
        save(round);
    const auto oneSave = (std::chrono::steady_clock::now() - start) / 10;
    std::mt19937 random(20261218);
    std::uniform_int_distribution<long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(oneSave * 3).count());

    int torn = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int round = 0;
        ASSERT_TRUE(KillWhileRunning([&] { save(round++); }, std::chrono::microseconds(moment(random))));
        const std::string seen = ReadBytes("Other.cfg");
        bool onlyOldAndNew = seen.size() >= shorter.size() && seen.size() <= longer.size();
        for (std::size_t i = 0; onlyOldAndNew && i < seen.size(); ++i)
            onlyOldAndNew = (i < shorter.size() && seen[i] == shorter[i]) || seen[i] == longer[i];
        EXPECT_TRUE(onlyOldAndNew) << "kill " << kill;
        torn += seen != shorter && seen != longer;
        WriteBytes("Aircraft.cfg", shorter);  // in place too: the links stay
    }
    EXPECT_EQ(InodeOf("Aircraft.cfg"), inode);
    EXPECT_EQ(InodeOf("Other.cfg"), inode);
    // No temporary file: only the lock file that the last killed writer left, if it was in its turn.
    std::vector<std::string> entries = FolderEntries(".");
    std::erase(entries, std::string(kLockFileName));
    EXPECT_EQ(entries, (std::vector<std::string>{"Aircraft.cfg", "Other.cfg"}));
    RecordProperty("kills", kKills);
    RecordProperty("torn", torn);
}

}  // namespace
}  // namespace profile::test
