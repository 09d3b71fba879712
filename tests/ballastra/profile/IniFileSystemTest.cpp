// How reads and writes meet a POSIX file system: refusals leave the file as it was and no temporary
// file behind; links, permission bits, owners and extended attributes survive a write. Refusals that permission bits
// decide run as the unprivileged user "nobody", since root may write anything.

#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "tests/ballastra/profile/TestFiles.h"
#include "tests/ballastra/profile/TestProcesses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

// A writer killed in the middle of its temporary file (here by a file size limit, the signal's
// default) leaves it behind, and its lock file; the next update of the file removes both.
TEST(IniFileSystem, NextUpdateRemovesAKilledWritersTemporaryFile)
{
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", kOriginal);
    const int result = RunInChild([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{kOriginal.size(), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 97;
        return WriteEmptyWeight(".\\Aircraft.cfg");
    });
    ASSERT_EQ(result, 100 + SIGXFSZ);
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), kOriginal);
    const std::vector<std::string> left = FolderEntries(".");
    ASSERT_EQ(left.size(), 3u) << "the killed writer's lock file and temporary file";
    EXPECT_TRUE(left[0].starts_with(".ballastra-") && left[0].ends_with(".tmp")) << left[0];
    EXPECT_EQ(left[1], ".ballastra.lock");

    EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kWritten);
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), kUpdated);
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

// A replacing file takes the old one's place; a hard-linked file keeps its links.
TEST(IniFileSystem, HardLinkedFileIsRewrittenInPlace)
{
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", kOriginal);
    ASSERT_EQ(::link("Aircraft.cfg", "Copy.cfg"), 0);
    const ino_t inode = InodeOf("Aircraft.cfg");
    EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kWritten);
    EXPECT_EQ(ReadBytes("Copy.cfg"), kUpdated);
    EXPECT_EQ(InodeOf("Aircraft.cfg"), inode);
    EXPECT_EQ(FolderEntries("."), (std::vector<std::string>{"Aircraft.cfg", "Copy.cfg"}));

    // More splices than one write call takes, lengthening and shortening the file in place.
    WriteBytes("Aircraft.cfg", ManyLines());
    for (const auto& [removed, inserted] : {std::pair<std::size_t, std::string_view>{0, ";;"}, {3, ""}, {1, "x"}}) {
        const std::string before = ReadBytes("Aircraft.cfg");
        const Splices splices = AtEveryLineStart(before, removed, inserted);
        ASSERT_TRUE(UpdateFile("Aircraft.cfg", [&](std::string_view) { return splices; }));
        EXPECT_EQ(ReadBytes("Copy.cfg"), Applied(before, splices));
    }
    EXPECT_EQ(InodeOf("Aircraft.cfg"), inode);
}

// A file whose size tells less than it holds (the system's own files tell 0) is read whole.
TEST(IniFileSystem, FileLongerThanItsSizeIsReadWhole)
{
    struct stat st {};
    ASSERT_EQ(::stat("/proc/version", &st), 0);
    ASSERT_TRUE(S_ISREG(st.st_mode));
    ASSERT_EQ(st.st_size, 0);
    const std::optional<std::string> read = ReadFileBytes("/proc/version");
    ASSERT_TRUE(read);
    EXPECT_GT(read->size(), 20u);
    EXPECT_EQ(*read, ReadBytes("/proc/version"));
}

// The temporary file's name stays short, so even a file whose name is as long as the system allows
// is replaced, not rewritten in place.
TEST(IniFileSystem, LongestFileNameIsReplaced)
{
    ScratchFolder folder;
    const std::string name(static_cast<std::size_t>(::pathconf(".", _PC_NAME_MAX)), 'a');
    WriteBytes(name, kOriginal);
    const ino_t inode = InodeOf(name);
    EXPECT_EQ(WriteEmptyWeight(".\\" + name), kWritten);
    EXPECT_EQ(ReadBytes(name), kUpdated);
    EXPECT_NE(InodeOf(name), inode);
    EXPECT_EQ(FolderEntries("."), std::vector<std::string>{name});
}

// Every extended attribute of a file, by name.
std::map<std::string, std::string> Attributes(const std::string& path)
{
    std::string names(65536, '\0');
    const ssize_t size = ::listxattr(path.c_str(), names.data(), names.size());
    EXPECT_GE(size, 0) << path;
    std::map<std::string, std::string> attributes;
    for (std::size_t begin = 0; size > 0 && begin < static_cast<std::size_t>(size);) {
        const std::string name = names.c_str() + begin;
        std::string value(65536, '\0');
        const ssize_t length = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        EXPECT_GE(length, 0) << name;
        value.resize(static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
        attributes[name] = value;
        begin += name.size() + 1;
    }
    return attributes;
}

// A POSIX ACL as the system stores it in an extended attribute: the owner, the user nobody, the
// group and others, with a mask.
std::string AclGrantingNobody()
{
    std::string acl;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    put(2, 4);  // version
    const std::uint32_t anyone = 0xFFFFFFFF;
    const struct {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    } entries[] = {{0x01, 6, anyone}, {0x02, 6, Nobody().uid}, {0x04, 4, anyone}, {0x10, 6, anyone}, {0x20, 4, anyone}};
    for (const auto& entry : entries) {
        put(entry.tag, 2);
        put(entry.permissions, 2);
        put(entry.id, 4);
    }
    return acl;
}

TEST(IniFileSystem, KeepsExtendedAttributesAndAcls)
{
    const struct {
        const char* name;
        const char* fileAttribute;
        std::string fileValue;
        std::string folderDefaultAcl;
    } rows[] = {
        {"a user attribute", "user.origin", "Karvell kit", ""},
        {"an ACL", "system.posix_acl_access", AclGrantingNobody(), ""},
        {"a folder's default ACL does not reach a file without one", nullptr, "", AclGrantingNobody()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        WriteBytes("Aircraft.cfg", kOriginal);
        if (row.fileAttribute) {
            ASSERT_EQ(::setxattr("Aircraft.cfg", row.fileAttribute, row.fileValue.data(), row.fileValue.size(), 0), 0)
                << std::strerror(errno);
        }
        if (!row.folderDefaultAcl.empty()) {
            const std::string& acl = row.folderDefaultAcl;
            ASSERT_EQ(::setxattr(".", "system.posix_acl_default", acl.data(), acl.size(), 0), 0)
                << std::strerror(errno);
        }
        const std::map<std::string, std::string> before = Attributes("Aircraft.cfg");
        const mode_t mode = ModeOf("Aircraft.cfg");
        const ino_t inode = InodeOf("Aircraft.cfg");

        EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kWritten);
        EXPECT_NE(InodeOf("Aircraft.cfg"), inode) << "replaced, not rewritten in place";
        EXPECT_EQ(Attributes("Aircraft.cfg"), before);
        EXPECT_EQ(ModeOf("Aircraft.cfg"), mode);
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), kUpdated);
    }
}

// A memory file system of its own, mounted in a child with its own view of the mounts: a disk that
// is full, and one with no inode left for the temporary file, refuse the write and leave the file
// as it was, not rewritten in place.
TEST(IniFileSystem, FullFileSystemsRefuse)
{
    constexpr int kCannotMount = 90;
    const struct {
        const char* name;
        const char* options;
        bool fillSpace;
    } rows[] = {
        {"no space left", "size=64k", true},
        {"no inode left", "size=1m,nr_inodes=8", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        std::filesystem::create_directory("disk");
        const int result = RunInChild([&] {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount("tmpfs", "disk", "tmpfs", 0, row.options) != 0 || ::chdir("disk") != 0)
                return kCannotMount;
            WriteBytes("Aircraft.cfg", kOriginal);
            const ino_t inode = InodeOf("Aircraft.cfg");
            if (row.fillSpace) {
                std::ofstream fill("fill", std::ios::binary);
                const std::string block(4096, 'x');
                while (fill.write(block.data(), block.size()) && fill.flush()) {
                }
            } else {
                for (int n = 0; std::ofstream("fill" + std::to_string(n)).good(); ++n) {
                }
            }
            const int write = WriteEmptyWeight(".\\Aircraft.cfg");
            const bool untouched = ReadBytes("Aircraft.cfg") == kOriginal && InodeOf("Aircraft.cfg") == inode;
            const auto names = FolderEntries(".");
            const bool noTemporary =
                std::none_of(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("."); });
            return write == kRefused && untouched && noTemporary ? 0 : 10 + write;
        });
        if (result == kCannotMount)
            GTEST_SKIP() << "mounting a memory file system needs CAP_SYS_ADMIN";
        EXPECT_EQ(result, 0);
    }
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
