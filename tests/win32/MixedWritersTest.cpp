// The Linux program and the Windows program, under Wine, saving in one folder at the same time: they take
// turns, so that no save is lost or refused and both files always hold the same save. The Windows side is
// the program CountedSaves; BALLASTRA_MIXED_SAVES sets how many saves it makes (100 here), while this test
// saves as often as it can meanwhile.

#include "ballastra/profile/IniText.h"
#include "tests/ballastra/profile/TestFiles.h"
#include "tests/win32/CountedSave.h"
#include "tests/win32/WindowsPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace profile::test {
namespace {

TEST(MixedWriters, LinuxAndWindowsProgramsTakeTurns)
{
    const char* setting = std::getenv("BALLASTRA_MIXED_SAVES");
    const std::string windowsSaves = setting ? setting : "100";
    ScratchFolder folder;
    WriteBytes("Ballastra.cfg", "[settings]\r\npassengers=0\r\n");
    WriteBytes("Aircraft.cfg", kOriginal);

    const pid_t wine = ::fork();
    if (wine == 0) {
        std::string arguments[] = {BALLASTRA_WINE, BALLASTRA_WINE_ENVIRONMENT, "run", BALLASTRA_WINDOWS_PROGRAM,
                                   WindowsPath(folder.Path()), windowsSaves};
        char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), arguments[3].data(),
                        arguments[4].data(), arguments[5].data(), nullptr};
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    ASSERT_GT(wine, 0);
    const auto started = std::chrono::steady_clock::now();
    while (!std::filesystem::exists("wine.ready")
           && std::chrono::steady_clock::now() - started < std::chrono::minutes(1))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    // Saves here until the Windows program ends, a millisecond apart as the Windows program does (a writer
    // that saves without a break would keep the other from its turn); "switches" counts the saves that came
    // right after one of the Windows program's, which shows that the two really saved at the same time.
    int linuxSaves = 0;
    int refused = 0;
    int switches = 0;
    int status = 0;
    WriteBytes("go", "");
    while (::waitpid(wine, &status, WNOHANG) == 0) {
        std::string previous;
        if (CountedSave("linux", previous) < 0)
            ++refused;
        else
            ++linuxSaves;
        switches += previous == "wine";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a save of the Windows program was refused";
    EXPECT_EQ(refused, 0);
    EXPECT_GT(switches, 0) << "the two programs never saved at the same time";

    const std::string own = ReadBytes("Ballastra.cfg");
    const std::string total = std::to_string(linuxSaves + std::stoi(windowsSaves));
    EXPECT_EQ(FindValue(own, "writers", "count"), total) << "saves lost";
    EXPECT_EQ(FindValue(ReadBytes("Aircraft.cfg"), "writers", "count"), total) << "the files hold different saves";
    EXPECT_EQ(FolderEntries("."), (std::vector<std::string>{"Aircraft.cfg", "Ballastra.cfg", "go", "wine.ready"}));
    RecordProperty("linux_saves", linuxSaves);
    RecordProperty("windows_saves", windowsSaves);
    RecordProperty("switches", switches);
    std::cout << windowsSaves << " saves of the Windows program, " << linuxSaves << " of the Linux program ("
              << switches << " right after one of the Windows program's), " << refused
              << " refused; the count in the files: " << FindValue(own, "writers", "count").value_or("none") << "\n";
}

}  // namespace
}  // namespace profile::test
