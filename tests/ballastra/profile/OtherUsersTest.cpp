// Writes among several local users: what a user who may only read the folder and its files does (locks
// on the folder and the files, names made first in a shared sticky folder) neither blocks nor steers a
// write, and a write by a member of the files' group keeps their owner, group and permission bits.
// Every user here is an unprivileged child process of the test, which must run as root.

#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniText.h"
#include "tests/ballastra/profile/TestFiles.h"
#include "tests/ballastra/profile/TestProcesses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace profile::test {
namespace {

constexpr gid_t kShared = 3000;     // the group of the aircraft's files
const User kOwner{2001, kShared};   // owns the files
const User kMember{2002, kShared};  // another member of the group
const User kReader{2003, 2003};     // may read the folder and the files, write nothing
const std::string kOwn = "[settings]\r\npassengers=1\r\n";

struct Owned {
    uid_t uid;
    gid_t gid;
    mode_t mode;
    ino_t inode;
    bool operator==(const Owned&) const = default;
};

Owned OwnedOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return {st.st_uid, st.st_gid, st.st_mode & 07777, st.st_ino};
}

// Makes `path` with `bytes`, owned by `user`, with `mode`.
void Make(const std::string& path, const std::string& bytes, const User& user, mode_t mode)
{
    WriteBytes(path, bytes);
    ASSERT_EQ(::chown(path.c_str(), user.uid, user.gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// The load's write as `user`, in the folder `aircraft`, with writes waiting only briefly: 0 when both files
// were written, 1 when it was refused.
int SaveAs(const User& user, std::int32_t passengers)
{
    return RunAs(user, [passengers] {
        if (::chdir("aircraft") != 0)
            return 96;
        const BriefWriterWaits brief;
        const std::string value = std::to_string(passengers);
        const IniEntry own[] = {{"settings", "passengers", value}};
        const IniEntry aircraft[] = {{"WEIGHT_AND_BALANCE", "empty_weight", value}};
        const IniFile ownFile(".\\Ballastra.cfg");
        const IniFile aircraftFile(".\\Aircraft.cfg");
        const IniFileEntries files[] = {{ownFile, own}, {aircraftFile, aircraft}};
        try {
            WriteFiles(files);
            return 0;
        } catch (const WriteError&) {
            return 1;
        }
    });
}

// Starts the reader, who holds every lock it can get on the folder and its files (and on whatever lock
// file there is) until `release` is written to; returns once it holds them.
struct LockingReader {
    explicit LockingReader(const std::vector<std::string>& names)
    {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        child = StartAs(kReader, [&] {
            ::close(ready[0]);
            std::vector<int> held;
            for (const std::string& name : names) {
                const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK);
                if (fd < 0)
                    continue;
                held.push_back(fd);
                const int folderLocked = ::flock(fd, LOCK_EX | LOCK_NB);
                (void)folderLocked;  // a folder or a file: flock needs only read access
                struct flock whole {};
                whole.l_type = F_RDLCK;
                whole.l_whence = SEEK_SET;  // from byte 0 to the end and beyond
                if (::fcntl(fd, F_SETLK, &whole) != 0 && !std::filesystem::is_directory(name))
                    return 2;
            }
            const int told = static_cast<int>(::write(ready[1], "!", 1));
            (void)told;
            char sign = 0;
            return ::read(release[0], &sign, 1) == 1 ? 0 : 3;
        });
        ::close(ready[1]);
        char sign = 0;
        EXPECT_EQ(::read(ready[0], &sign, 1), 1) << "the reader took its locks";
        ::close(ready[0]);
    }
    int Release()
    {
        const int told = static_cast<int>(::write(release[1], "!", 1));
        (void)told;
        ::close(release[1]);
        ::close(release[0]);
        return WaitForChild(child);
    }
    int release[2];
    pid_t child;
};

class OtherUsers : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to run as other users";
    }
};

// The usual shared folder: the group may write it and the files, others only read. A reader's locks on
// the folder and on the files block no write, by the owner or by a member (the lock file is not even
// readable to it); the
// member's write keeps the files' owner, group and bits (in place: the member may not give a file to
// its owner), and the owner may still write them afterwards.
TEST_F(OtherUsers, ReadersBlockNothingAndMembersKeepTheOwner)
{
    ScratchFolder scratch;
    std::filesystem::create_directory("aircraft");
    ASSERT_EQ(::chown("aircraft", kOwner.uid, kShared), 0);
    ASSERT_EQ(::chmod("aircraft", 0775), 0);
    Make("aircraft/Ballastra.cfg", kOwn, kOwner, 0664);
    Make("aircraft/Aircraft.cfg", kOriginal, kOwner, 0664);
    const Owned own = OwnedOf("aircraft/Ballastra.cfg");
    const Owned aircraft = OwnedOf("aircraft/Aircraft.cfg");

    LockingReader reader({"aircraft", "aircraft/Ballastra.cfg", "aircraft/Aircraft.cfg"});
    EXPECT_EQ(SaveAs(kMember, 7), 0);
    EXPECT_EQ(OwnedOf("aircraft/Ballastra.cfg"), own);
    EXPECT_EQ(OwnedOf("aircraft/Aircraft.cfg"), aircraft);
    EXPECT_EQ(ReadBytes("aircraft/Aircraft.cfg"), AircraftWithEmptyWeight("7"));
    EXPECT_EQ(SaveAs(kOwner, 43308), 0);
    EXPECT_EQ(ReadBytes("aircraft/Aircraft.cfg"), kUpdated);
    EXPECT_EQ(ReadBytes("aircraft/Ballastra.cfg"), "[settings]\r\npassengers=43308\r\n");
    EXPECT_EQ(reader.Release(), 0);
    EXPECT_EQ(FolderEntries("aircraft"), (std::vector<std::string>{"Aircraft.cfg", "Ballastra.cfg"}));

    // The lock file, while a write holds it: the group may open it, others may not even read it.
    const bool seen = UpdateFile("aircraft/Aircraft.cfg", [](std::string_view) {
        struct stat st {};
        EXPECT_EQ(::stat(("aircraft/" + std::string(kLockFileName)).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0660u);
        EXPECT_EQ(st.st_gid, kShared);
        return Splices();
    });
    EXPECT_TRUE(seen);
}

// A member's write replaces the file where it may give the new file the file's group, and rewrites it in
// place where it may not; either way the file keeps owner, group and bits.
TEST_F(OtherUsers, GroupIsKeptByReplaceOrInPlace)
{
    const struct {
        const char* name;
        User writer;
        bool replaced;
    } rows[] = {
        {"a member through a further group: replaced", {kMember.uid, kMember.uid, {kShared}}, true},
        {"the owner, no longer a member: in place", {kMember.uid, kMember.uid}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder scratch;
        std::filesystem::create_directory("aircraft");
        ASSERT_EQ(::chmod("aircraft", 0777), 0);
        Make("aircraft/Ballastra.cfg", kOwn, {kMember.uid, kShared}, 0664);
        Make("aircraft/Aircraft.cfg", kOriginal, {kMember.uid, kShared}, 0664);
        const Owned before = OwnedOf("aircraft/Aircraft.cfg");
        EXPECT_EQ(SaveAs(row.writer, 43308), 0);
        const Owned after = OwnedOf("aircraft/Aircraft.cfg");
        EXPECT_EQ(after.inode != before.inode, row.replaced);
        EXPECT_EQ((Owned{after.uid, after.gid, after.mode, 0}), (Owned{kMember.uid, kShared, 0664, 0}));
        EXPECT_EQ(ReadBytes("aircraft/Aircraft.cfg"), kUpdated);
    }
}

// A shared sticky folder, where any user may make files but not remove others': names another user made
// first (the lock file, temporary names, one the program once used for every write of the file) and its
// locks on them block no write, and none of them is removed.
TEST_F(OtherUsers, NamesMadeFirstInAStickyFolderBlockNothing)
{
    for (const mode_t lockFileMode : {0644u, 0666u}) {
        SCOPED_TRACE("the other user's lock file " + std::to_string(lockFileMode));
        ScratchFolder scratch;
        std::filesystem::create_directory("aircraft");
        ASSERT_EQ(::chmod("aircraft", 01777), 0);
        const User owner{kOwner.uid, kOwner.uid};
        Make("aircraft/Ballastra.cfg", kOwn, owner, 0644);
        Make("aircraft/Aircraft.cfg", kOriginal, owner, 0644);
        const std::vector<std::string> made = {
            std::string(kLockFileName), ".ballastra-0000000000000000.tmp", ".ballastra-ffffffffffffffff.tmp",
            ".ballastra-c29e94c75561029b.tmp",  // the name once derived from the aircraft file's
        };
        ASSERT_EQ(RunAs(kReader,
                        [&] {
                            for (const std::string& name : made)
                                if (::close(::open(("aircraft/" + name).c_str(), O_CREAT | O_EXCL | O_WRONLY,
                                                   name == kLockFileName ? lockFileMode : 0600))
                                    != 0)
                                    return 1;
                            return ::chmod(("aircraft/" + std::string(kLockFileName)).c_str(), lockFileMode);
                        }),
                  0);

        LockingReader reader({"aircraft", "aircraft/" + std::string(kLockFileName)});
        EXPECT_EQ(SaveAs(owner, 43308), 0);
        EXPECT_EQ(ReadBytes("aircraft/Aircraft.cfg"), kUpdated);
        EXPECT_EQ(OwnedOf("aircraft/Aircraft.cfg").uid, owner.uid);
        EXPECT_EQ(reader.Release(), 0);
        std::vector<std::string> expected = made;
        expected.insert(expected.end(), {"Aircraft.cfg", "Ballastra.cfg"});
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FolderEntries("aircraft"), expected);
    }
}

}  // namespace
}  // namespace profile::test
