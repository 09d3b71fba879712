// Several files written as one step (WriteFiles): a refusal of any file, whatever refuses it, leaves every
// file as it was, also one that was being rewritten in place, and no file of the write behind; two names
// of one file are written as one file.

#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniText.h"
#include "tests/ballastra/profile/TestFiles.h"
#include "tests/ballastra/profile/TestProcesses.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace profile::test {
namespace {

const std::string kOwn = "[settings]\r\npassengers=1\r\nFuel_Weight=18250\r\n";
const IniEntry kOwnEntries[] = {{"settings", "passengers", "43"}, {"settings", "Fuel_Weight", "9000"}};
const IniEntry kAircraftEntries[] = {{"WEIGHT_AND_BALANCE", "empty_weight", "43308"}};

// Writes both files in one step, the own file first; "" when both were written, the refused file's name
// as the error names it, or "?" for any other error.
std::string WriteBoth(const std::string& folder = ".")
{
    const IniFile own(folder + "\\Ballastra.cfg");
    const IniFile aircraft(folder + "\\Aircraft.cfg");
    const IniFileEntries files[] = {{own, kOwnEntries}, {aircraft, kAircraftEntries}};
    try {
        WriteFiles(files);
        return "";
    } catch (const WriteError& e) {
        const std::string what = e.what();
        const std::string prefix = "Unable to write to " + folder + "\\";
        return what.starts_with(prefix) ? what.substr(prefix.size()) : "?";
    }
}

// Sets or clears the immutable flag; false where the file system or the process cannot.
bool SetImmutable(const std::string& path, bool immutable)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

TEST(FilesTogether, ARefusedFileWritesNone)
{
    enum How {
        kReadOnly,   // no write permission bits, which refuses even root
        kDirectory,  // a folder named like the file
        kImmutable,  // chattr +i, where the file system and the process allow it
        kSizeLimit,  // a file size limit that the second file's new bytes pass
    };
    const struct {
        const char* name;
        const char* refused;
        How how;
    } rows[] = {
        {"read-only own file", "Ballastra.cfg", kReadOnly},
        {"read-only aircraft file, after the own file was made ready", "Aircraft.cfg", kReadOnly},
        {"a folder named like the aircraft file", "Aircraft.cfg", kDirectory},
        {"immutable aircraft file", "Aircraft.cfg", kImmutable},
        {"a file size limit that the aircraft file passes", "Aircraft.cfg", kSizeLimit},
    };
    const std::string aircraft = ManyLines() + AircraftWithEmptyWeight("100");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        WriteBytes("Ballastra.cfg", kOwn);
        if (row.how == kDirectory)
            std::filesystem::create_directory("Aircraft.cfg");
        else
            WriteBytes("Aircraft.cfg", aircraft);
        const ino_t inode = InodeOf("Ballastra.cfg");
        std::string refused;
        switch (row.how) {
        case kReadOnly:
            MakeReadOnly(row.refused);
            [[fallthrough]];
        case kDirectory:
            refused = WriteBoth();
            break;
        case kImmutable:
            if (!SetImmutable(row.refused, true)) {
                std::cout << "skipped: the file system or the process cannot make a file immutable\n";
                continue;
            }
            refused = WriteBoth();
            SetImmutable(row.refused, false);
            break;
        case kSizeLimit:
            refused = RunInChild([] {
                          std::signal(SIGXFSZ, SIG_IGN);
                          const rlimit limit{4096, RLIM_INFINITY};
                          return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && WriteBoth() == "Aircraft.cfg" ? 0 : 1;
                      }) == 0
                          ? "Aircraft.cfg"
                          : "the child";
            break;
        }
        EXPECT_EQ(refused, row.refused);
        EXPECT_EQ(ReadBytes("Ballastra.cfg"), kOwn);
        EXPECT_EQ(InodeOf("Ballastra.cfg"), inode);
        if (row.how != kDirectory) {
            EXPECT_EQ(ReadBytes("Aircraft.cfg"), aircraft);
        }
        EXPECT_EQ(FolderEntries("."), (std::vector<std::string>{"Aircraft.cfg", "Ballastra.cfg"}));
    }
}

// A hard-linked file is rewritten in place, its growth written while it is made ready. A refusal of the
// next file (here a file size limit that its new bytes pass) cuts the growth off again: the file is byte
// for byte as it was.
TEST(FilesTogether, ARefusalUndoesTheGrowthOfAFileRewrittenInPlace)
{
    ScratchFolder folder;
    const std::string aircraft = ManyLines() + AircraftWithEmptyWeight("100");
    WriteBytes("Ballastra.cfg", kOwn);
    WriteBytes("Aircraft.cfg", aircraft);
    ASSERT_EQ(::link("Ballastra.cfg", "Backup.cfg"), 0);
    const ino_t own = InodeOf("Ballastra.cfg");

    EXPECT_EQ(RunInChild([] {
                  std::signal(SIGXFSZ, SIG_IGN);
                  const rlimit limit{4096, RLIM_INFINITY};
                  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && WriteBoth() == "Aircraft.cfg" ? 0 : 1;
              }),
              0);
    EXPECT_EQ(ReadBytes("Backup.cfg"), kOwn);
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), aircraft);

    // Without the limit both are written: the own file in place, the aircraft file replaced.
    EXPECT_EQ(WriteBoth(), "");
    EXPECT_EQ(InodeOf("Ballastra.cfg"), own);
    EXPECT_EQ(ReadBytes("Backup.cfg"), "[settings]\r\npassengers=43\r\nFuel_Weight=9000\r\n");
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), ManyLines() + kUpdated);
    EXPECT_EQ(FolderEntries("."), (std::vector<std::string>{"Aircraft.cfg", "Backup.cfg", "Ballastra.cfg"}));
}

// Two names that lead to one file (a link, a second hard link) are one file: both entries land in it.
TEST(FilesTogether, TwoNamesOfOneFileAreWrittenAsOne)
{
    for (const bool hardLink : {false, true}) {
        SCOPED_TRACE(hardLink ? "a hard link" : "a symbolic link");
        ScratchFolder folder;
        WriteBytes("Aircraft.cfg", kOriginal);
        if (hardLink)
            ASSERT_EQ(::link("Aircraft.cfg", "Ballastra.cfg"), 0);
        else
            std::filesystem::create_symlink("Aircraft.cfg", "Ballastra.cfg");
        EXPECT_EQ(WriteBoth(), "");
        const std::string text = ReadBytes("Aircraft.cfg");
        EXPECT_EQ(text, kUpdated + "[settings]\r\npassengers=43\r\nFuel_Weight=9000\r\n");
        EXPECT_EQ(ReadBytes("Ballastra.cfg"), text);
        EXPECT_EQ(FolderEntries("."), (std::vector<std::string>{"Aircraft.cfg", "Ballastra.cfg"}));
    }
}

}  // namespace
}  // namespace profile::test
