// Several processes at one file: writers that take turns lose no update, a writer that holds its turn
// too long is waited for only so long, and a killed one frees the file at once. Killed in the middle
// of an in-place rewrite, a file shows only its old and its new bytes.

#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniText.h"
#include "tests/ballastra/profile/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <unistd.h>

namespace profile::test {
namespace {

using namespace std::chrono_literals;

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

TEST(IniTurns, AHolderIsWaitedForOnlySoLongAndItsEndFreesTheFile)
{
    ScratchFolder folder(MemoryParent());
    WriteBytes("Aircraft.cfg", "[S]\r\n");
    int inside[2];
    ASSERT_EQ(::pipe(inside), 0);
    // A writer that stops in the middle of its update, holding its turn.
    const pid_t holder = StartInChild([&] {
        UpdateFile("Aircraft.cfg", [&](std::string_view text) {
            const int told = static_cast<int>(::write(inside[1], "!", 1));
            (void)told;
            ::pause();
            return std::string(text);
        });
        return 0;
    });
    ::close(inside[1]);
    char sign = 0;
    ASSERT_EQ(::read(inside[0], &sign, 1), 1);
    ::close(inside[0]);

    const auto append = [](std::string_view text) { return std::string(text) + "k=1\r\n"; };
    EXPECT_FALSE(UpdateFile("Aircraft.cfg", append, 100ms));
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), "[S]\r\n");

    ::kill(holder, SIGKILL);
    EXPECT_EQ(WaitForChild(holder), 100 + SIGKILL);
    EXPECT_TRUE(UpdateFile("Aircraft.cfg", append, 100ms));
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), "[S]\r\nk=1\r\n");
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
    EXPECT_EQ(FolderEntries("."), (std::vector<std::string>{"Aircraft.cfg", "Other.cfg"}));
    RecordProperty("kills", kKills);
    RecordProperty("torn", torn);
}

}  // namespace
}  // namespace profile::test
