// How reads and writes meet a POSIX file system: refusals leave the file as it was and no temporary
// file behind; links, permission bits and owners survive a write. Refusals that permission bits
// decide run as the unprivileged user "nobody", since root may write anything.

#include "ballastra/profile/IniFile.h"
#include "tests/ballastra/profile/TestFiles.h"
#include "tests/ballastra/profile/TestProcesses.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace profile::test {
namespace {

void ExpectRefused(const std::string& name)
{
    EXPECT_EQ(WriteEmptyWeight(name), kRefused);
}

// A FIFO or an unreadable file reads as empty, and never hangs.
TEST(IniFileSystem, UnreadableFilesGiveTheDefault)
{
    constexpr std::int32_t kDefault = -7;
    ScratchFolder folder;
    IniFile file(".\\Aircraft.cfg");
    ASSERT_EQ(::mkfifo("Aircraft.cfg", 0666), 0);
    EXPECT_EQ(file.ReadInteger("S", "k", kDefault), kDefault);
    std::filesystem::remove("Aircraft.cfg");

    WriteBytes("Aircraft.cfg", "[S]\r\nk=1\r\n");
    ::chmod("Aircraft.cfg", 0600);
    if (::geteuid() != 0)
        GTEST_SKIP() << "the unreadable case needs root to drop to nobody";
    EXPECT_EQ(RunAs(Nobody(), [&] { return file.ReadInteger("S", "k", 50); }), 50);
    EXPECT_EQ(RunAs(Nobody(), [&] { return IniFile(".\\missing\\x.cfg").ReadInteger("S", "k", 51); }), 51);
}

TEST(IniFileSystem, RefusalsAsRoot)
{
    {
        SCOPED_TRACE("a file without write permission bits, even for root");
        ScratchFolder folder;
        WriteBytes("Aircraft.cfg", kOriginal);
        ::chmod("Aircraft.cfg", 0444);
        ExpectRefused(".\\Aircraft.cfg");
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), kOriginal);
        EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"Aircraft.cfg"});
    }
    {
        SCOPED_TRACE("a FIFO named like the file");
        ScratchFolder folder;
        ASSERT_EQ(::mkfifo("Aircraft.cfg", 0666), 0);
        ExpectRefused(".\\Aircraft.cfg");
        EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"Aircraft.cfg"});
    }
}

// A file size limit stands in for a full disk: the write fails part way through.
TEST(IniFileSystem, FullDiskLeavesTheOriginal)
{
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", kOriginal);
    const int result = RunInChild([] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kOriginal.size(), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 97;
        return WriteEmptyWeight(".\\Aircraft.cfg");
    });
    EXPECT_EQ(result, kRefused);
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), kOriginal);
    EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"Aircraft.cfg"});
}

// A new file gets 0666 less the umask, as any new file would.
TEST(IniFileSystem, NewFileTakesTheUmask)
{
    ScratchFolder folder;
    const mode_t previous = ::umask(022);
    const int result = WriteEmptyWeight(".\\Ballastra.cfg");
    ::umask(previous);
    EXPECT_EQ(result, kWritten);
    EXPECT_EQ(ModeOf("Ballastra.cfg"), 0644u);
}

TEST(IniFileSystem, LinkStaysALink)
{
    ScratchFolder folder;
    std::filesystem::create_directory("real");
    WriteBytes("real/Aircraft.cfg", kOriginal);
    std::filesystem::create_symlink("real/Aircraft.cfg", "Aircraft.cfg");
    std::filesystem::create_symlink("New.cfg", "real/Link.cfg");

    EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kWritten);
    EXPECT_TRUE(std::filesystem::is_symlink("Aircraft.cfg"));
    EXPECT_EQ(std::filesystem::read_symlink("Aircraft.cfg"), "real/Aircraft.cfg");
    EXPECT_EQ(ReadBytes("real/Aircraft.cfg"), kUpdated);

    // A link to a file not there yet, relative to the link's own folder: that file is created.
    EXPECT_EQ(WriteEmptyWeight(".\\real\\Link.cfg"), kWritten);
    EXPECT_TRUE(std::filesystem::is_symlink("real/Link.cfg"));
    EXPECT_EQ(ReadBytes("real/New.cfg"), "[WEIGHT_AND_BALANCE]\r\nempty_weight=43308\r\n");

    EXPECT_EQ(FolderEntries("."), (std::vector<std::string>{"Aircraft.cfg", "real"}));
    EXPECT_EQ(FolderEntries("real"), (std::vector<std::string>{"Aircraft.cfg", "Link.cfg", "New.cfg"}));
}

TEST(IniFileSystem, KeepsPermissionBitsAndOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving the file to another owner needs root";
    ScratchFolder folder;
    const User nobody = Nobody();
    for (const mode_t mode : {0640u, 0604u, 0200u, 02666u}) {
        SCOPED_TRACE(mode);
        WriteBytes("Aircraft.cfg", kOriginal);
        ASSERT_EQ(::chown("Aircraft.cfg", nobody.uid, nobody.gid), 0);
        ASSERT_EQ(::chmod("Aircraft.cfg", mode), 0);
        EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kWritten);
        EXPECT_EQ(ModeOf("Aircraft.cfg"), mode);
        struct stat st {};
        ASSERT_EQ(::stat("Aircraft.cfg", &st), 0);
        EXPECT_EQ(st.st_uid, nobody.uid);
        EXPECT_EQ(st.st_gid, nobody.gid);
        ::chmod("Aircraft.cfg", 0644);
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), kUpdated);
    }
}

// What the unprivileged user may do decides: the folder (creating the temporary file) and the
// file itself (its permission bits and owner).
TEST(IniFileSystem, UnprivilegedWrites)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to drop to nobody";
    const User nobody = Nobody();
    const User root{0, 0};
    const struct {
        const char* name;
        User folderOwner;
        User fileOwner;
        mode_t fileMode;
        bool fullDisk;
        std::int32_t value;
        int expected;
    } rows[] = {
        {"own file in own folder", nobody, nobody, 0644, false, 43308, kWritten},
        {"read-only file in a writable folder", nobody, root, 0644, false, 43308, kRefused},
        {"own file without write bits in own folder", nobody, nobody, 0444, false, 43308, kRefused},
        {"writable file, read-only folder: rewritten in place", root, nobody, 0644, false, 43308, kWritten},
        {"in place, the file shrinks", root, nobody, 0644, false, 7, kWritten},
        {"read-only file in a read-only folder", root, root, 0644, false, 43308, kRefused},
        {"writable, unreadable file: its contents would be lost", nobody, root, 0622, false, 43308, kRefused},
        {"in place on a full disk", root, nobody, 0644, true, 43308, kRefused},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder scratch;
        std::filesystem::create_directory("aircraft");
        WriteBytes("aircraft/Aircraft.cfg", kOriginal);
        ASSERT_EQ(::chown("aircraft", row.folderOwner.uid, row.folderOwner.gid), 0);
        ASSERT_EQ(::chmod("aircraft", 0755), 0);
        ASSERT_EQ(::chown("aircraft/Aircraft.cfg", row.fileOwner.uid, row.fileOwner.gid), 0);
        ASSERT_EQ(::chmod("aircraft/Aircraft.cfg", row.fileMode), 0);

        const int result = RunAs(nobody, [&] {
            if (::chdir("aircraft") != 0)
                return 96;
            if (row.fullDisk) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{kOriginal.size(), RLIM_INFINITY};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    return 97;
            }
            return WriteEmptyWeight(".\\Aircraft.cfg", row.value);
        });
        EXPECT_EQ(result, row.expected);
        EXPECT_EQ(ReadBytes("aircraft/Aircraft.cfg"),
                  row.expected == kWritten ? AircraftWithEmptyWeight(std::to_string(row.value)) : kOriginal);
        EXPECT_EQ(ModeOf("aircraft/Aircraft.cfg"), row.fileMode);
        EXPECT_EQ(FolderEntries("aircraft"), std::vector<std::string>{"Aircraft.cfg"});
    }
}

}  // namespace
}  // namespace profile::test
