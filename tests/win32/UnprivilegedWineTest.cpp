// The refusals that the platform itself decides, under Wine run as the unprivileged user "nobody": Wine
// run as root writes any file, the read-only attribute included. Each scene is set up here as root; the
// Windows program WriteEntries then makes the program's write in every scene as nobody, in one run.

#include "tests/ballastra/profile/TestFiles.h"
#include "tests/ballastra/profile/TestProcesses.h"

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

// How Windows programs name a Linux path: through drive Z:, the root of the file system.
std::string WindowsPath(const std::string& path)
{
    std::string windows = "Z:" + path;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
}

TEST(UnprivilegedWine, WritesThePlatformRefuses)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to drop to nobody";
    const User nobody = Nobody();
    const User root{0, 0};
    const struct {
        const char* name;
        User folderOwner;
        mode_t folderMode;
        bool fileThere;
        User fileOwner;
        mode_t fileMode;  // 0444 is the read-only attribute to a Windows program
        bool written;
    } rows[] = {
        {"own file in own folder", nobody, 0755, true, nobody, 0644, true},
        {"own file with the read-only attribute", nobody, 0755, true, nobody, 0444, false},
        {"another user's file in own folder", nobody, 0755, true, root, 0644, false},
        {"a writable file it may not read", nobody, 0755, true, root, 0622, false},
        {"own file in a folder that refuses new files: never rewritten in place", root, 0755, true, nobody, 0644,
         false},
        {"no file yet, in a folder that refuses new files", root, 0755, false, root, 0, false},
    };
    ScratchFolder scratch;
    std::vector<std::string> folders;
    int expected = 0;
    for (std::size_t n = 0; n < std::size(rows); ++n) {
        const auto& row = rows[n];
        const std::string folder = scratch.Path() + "/scene" + std::to_string(n);
        std::filesystem::create_directory(folder);
        if (row.fileThere) {
            WriteBytes(folder + "/Aircraft.cfg", kOriginal);
            ASSERT_EQ(::chown((folder + "/Aircraft.cfg").c_str(), row.fileOwner.uid, row.fileOwner.gid), 0);
            ASSERT_EQ(::chmod((folder + "/Aircraft.cfg").c_str(), row.fileMode), 0);
        }
        ASSERT_EQ(::chown(folder.c_str(), row.folderOwner.uid, row.folderOwner.gid), 0);
        ASSERT_EQ(::chmod(folder.c_str(), row.folderMode), 0);
        folders.push_back(folder);
        expected |= row.written << n;
    }

    const int result = RunAs(nobody, [&] {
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
        if (row.fileThere) {
            EXPECT_EQ(ReadBytes(folders[n] + "/Aircraft.cfg"), row.written ? kUpdated : kOriginal);
            EXPECT_EQ(ModeOf(folders[n] + "/Aircraft.cfg"), row.fileMode);
            EXPECT_EQ(FolderEntries(folders[n]), std::vector<std::string>{"Aircraft.cfg"});
        } else {
            EXPECT_TRUE(FolderEntries(folders[n]).empty());
        }
    }
}

}  // namespace
}  // namespace profile::test
