// The refusals that the platform itself decides, under Wine as the tests run it (scripts/wine.sh: as root,
// without the capabilities that let root write any file, the read-only attribute included). Each scene is
// set up here as root, with the files and folders of "another user" handed to nobody; the Windows program
// WriteEntries then makes the program's write in every scene, in one run. The scenes and the program lie
// in a folder only root may enter, as a checkout in root's home folder does.

#include "tests/ballastra/profile/TestFiles.h"
#include "tests/ballastra/profile/TestProcesses.h"
#include "tests/win32/WindowsPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace profile::test {
namespace {

TEST(UnprivilegedWine, WritesThePlatformRefuses)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to hand files to another user";
    const User other = Nobody();
    const User own{0, 0};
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
        {"own file in own folder", kFile, own, own, 0644, true},
        {"own file with the read-only attribute", kFile, own, own, 0444, false},
        {"another user's file in own folder", kFile, own, other, 0644, false},
        {"a writable file it may not read", kFile, own, other, 0622, false},
        {"own file in a folder that refuses new files: never rewritten in place", kFile, other, own, 0644, false},
        {"no file yet, in a folder that refuses new files", kNoFile, other, other, 0, false},
        {"a link to own file", kLink, own, own, 0644, true},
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

    const std::string program = scratch.Path() + "/WriteEntries.exe";
    std::filesystem::copy_file(BALLASTRA_WINDOWS_PROGRAM, program);
    ASSERT_EQ(::chmod(scratch.Path().c_str(), 0700), 0);
    std::string command =
        std::string("'") + BALLASTRA_WINE + "' '" + BALLASTRA_WINE_ENVIRONMENT + "' run '" + program + "'";
    for (const std::string& folder : folders)
        command += " '" + WindowsPath(folder) + "'";
    ::umask(022);
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    const int result = WEXITSTATUS(status);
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
