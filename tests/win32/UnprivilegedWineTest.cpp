// The refusals that the platform itself decides, under Wine run as the unprivileged user "nobody": Wine
// run as root writes any file, the read-only attribute included. Each scene is set up here as root; the
// Windows program WriteEntries then makes the program's write in every scene as nobody, in one run.

#include "tests/ballastra/profile/TestFiles.h"
#include "tests/ballastra/profile/TestProcesses.h"
#include "tests/win32/WindowsPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace profile::test {
namespace {

TEST(UnprivilegedWine, WritesThePlatformRefuses)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to drop to nobody";
    const User nobody = Nobody();
    const User root{0, 0};
    enum Kind {
        kFile,
        kNoFile,
        kLink,  // a link to the file in a folder of its own, where the write goes; the link stays
    };
    const struct {
        const char* name;
        Kind kind;
        User folderOwner;
        User fileOwner;
        // 0444 is the read-only attribute to a Windows program. A new file gets the permission bits of any
        // new file (0644 with the umask 022): Linux permissions do not map onto Windows access rules.
        mode_t fileMode;
        bool written;
    } rows[] = {
        {"own file in own folder", kFile, nobody, nobody, 0644, true},
        {"own file with the read-only attribute", kFile, nobody, nobody, 0444, false},
        {"another user's file in own folder", kFile, nobody, root, 0644, false},
        {"a writable file it may not read", kFile, nobody, root, 0622, false},
        {"own file in a folder that refuses new files: never rewritten in place", kFile, root, nobody, 0644, false},
        {"no file yet, in a folder that refuses new files", kNoFile, root, root, 0, false},
        {"a link to own file", kLink, nobody, nobody, 0644, true},
    };
    ScratchFolder scratch;
    std::vector<std::string> folders;
    int expected = 0;
    for (std::size_t n = 0; n < std::size(rows); ++n) {
        const auto& row = rows[n];
        const std::string folder = scratch.Path() + "/scene" + std::to_string(n);
        const std::string fileFolder = row.kind == kLink ? folder + "-linked" : folder;
        std::filesystem::create_directory(folder);
        std::filesystem::create_directory(fileFolder);
        if (row.kind != kNoFile) {
            const std::string file = fileFolder + "/Aircraft.cfg";
            WriteBytes(file, kOriginal);
            ASSERT_EQ(::chown(file.c_str(), row.fileOwner.uid, row.fileOwner.gid), 0);
            ASSERT_EQ(::chmod(file.c_str(), row.fileMode), 0);
        }
        if (row.kind == kLink)
            std::filesystem::create_symlink("../scene" + std::to_string(n) + "-linked/Aircraft.cfg",
                                            folder + "/Aircraft.cfg");
        for (const std::string& owned : {folder, fileFolder}) {
            ASSERT_EQ(::chown(owned.c_str(), row.folderOwner.uid, row.folderOwner.gid), 0);
            ASSERT_EQ(::chmod(owned.c_str(), 0755), 0);
        }
        folders.push_back(folder);
        expected |= row.written << n;
    }

    const int result = RunAs(nobody, [&] {
        ::umask(022);
        std::vector<std::string> arguments = {BALLASTRA_WINE64, BALLASTRA_WRITE_ENTRIES};
        for (const std::string& folder : folders)
            arguments.push_back(WindowsPath(folder));
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        return 97;
    });
    EXPECT_EQ(result, expected) << "bit n set: the write in scene n went through";

    for (std::size_t n = 0; n < std::size(rows); ++n) {
        const auto& row = rows[n];
        SCOPED_TRACE(row.name);
        if (row.kind == kNoFile) {
            EXPECT_TRUE(FolderEntries(folders[n]).empty());
            continue;
        }
        const std::string fileFolder = row.kind == kLink ? folders[n] + "-linked" : folders[n];
        EXPECT_EQ(ReadBytes(fileFolder + "/Aircraft.cfg"), row.written ? kUpdated : kOriginal);
        EXPECT_EQ(ModeOf(fileFolder + "/Aircraft.cfg"), row.fileMode);
        EXPECT_EQ(FolderEntries(fileFolder), std::vector<std::string>{"Aircraft.cfg"});
        EXPECT_EQ(std::filesystem::is_symlink(folders[n] + "/Aircraft.cfg"), row.kind == kLink);
        EXPECT_EQ(FolderEntries(folders[n]), std::vector<std::string>{"Aircraft.cfg"});
    }
}

}  // namespace
}  // namespace profile::test
