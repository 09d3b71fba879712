// Finding a file whose name matches the program's without regard to case, as aircraft folders hold
// "aircraft.cfg" where the program names ".\Aircraft.cfg".

#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "tests/ballastra/profile/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace profile::test {
namespace {

// Each row fills a fresh folder and compares the path found with the expected one, which has
// forward slashes and keeps a leading "./". Rows with several spellings of one name need a file
// system that tells them apart; where case is ignored, the writes would all land in one file.
TEST(NameLookup, FindsTheEntryThatMatchesWithoutRegardToCase)
{
    // Byte order puts ASCII capitals before small letters, so "AirCraft.cfg" comes before
    // "aIRCRAFT.CFG" and "aircraft.cfg". Case is ignored for ASCII letters alone: the UTF-8 bytes
    // C3 A9 and C3 89 are the small and capital form of one letter, yet they do not match.
    const struct {
        const char* name;
        std::vector<std::string> files;
        std::vector<std::string> folders;
        const char* lookedUp;
        const char* found;
    } rows[] = {
        {"exact name", {"Aircraft.cfg"}, {}, ".\\Aircraft.cfg", "./Aircraft.cfg"},
        {"lower case", {"aircraft.cfg"}, {}, ".\\Aircraft.cfg", "./aircraft.cfg"},
        {"upper case", {"AIRCRAFT.CFG", "other.cfg"}, {}, ".\\Aircraft.cfg", "./AIRCRAFT.CFG"},
        {"the exact name wins",
         {"aircraft.cfg", "AIRCRAFT.CFG", "Aircraft.cfg"},
         {},
         ".\\Aircraft.cfg",
         "./Aircraft.cfg"},
        {"else the first in byte order",
         {"aircraft.cfg", "aIRCRAFT.CFG", "AirCraft.cfg"},
         {},
         ".\\Aircraft.cfg",
         "./AirCraft.cfg"},
        {"none: the program's spelling",
         {"Aircraft.cfg.bak", "Aircraft_cfg", "Aircraft.cf"},
         {},
         ".\\Aircraft.cfg",
         "./Aircraft.cfg"},
        {"a folder is an entry too", {}, {"aircraft.cfg"}, ".\\Aircraft.cfg", "./aircraft.cfg"},
        {"a byte beyond ASCII matches only itself", {"caf\xC3\xA9.cfg"}, {}, ".\\CAF\xC3\x89.cfg", "./CAF\xC3\x89.cfg"},
        {"in a folder", {"sub/ballastra.cfg"}, {"sub"}, "sub\\Ballastra.cfg", "sub/ballastra.cfg"},
        {"the folder part is taken as it is",
         {"sub/ballastra.cfg"},
         {"sub"},
         "SUB\\Ballastra.cfg",
         "SUB/Ballastra.cfg"},
        {"a folder that is missing", {}, {}, "missing\\Ballastra.cfg", "missing/Ballastra.cfg"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        // Folders come first, because a file such as "sub/ballastra.cfg" cannot be created until
        // "sub" exists.
        for (const std::string& name : row.folders)
            std::filesystem::create_directory(name);
        for (const std::string& name : row.files)
            WriteBytes(name, "[settings]\r\n");
        EXPECT_EQ(FindPath(row.lookedUp), row.found);
    }
}

TEST(NameLookup, ReadsAndWritesTheFileUnderItsOwnName)
{
    ScratchFolder folder;
    WriteBytes("ballastra.cfg", "[settings]\r\npassengers=12\r\n");
    IniFile own(".\\Ballastra.cfg");
    EXPECT_EQ(own.ReadInteger("settings", "passengers", -1), 12);
    own.WriteInteger("settings", "passengers", 43);
    // A write that used the program's spelling would leave a second file, "Ballastra.cfg", beside
    // this one, and later reads would prefer it as the exact name.
    EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"ballastra.cfg"});
    EXPECT_EQ(ReadBytes("ballastra.cfg"), "[settings]\r\npassengers=43\r\n");
}

TEST(NameLookup, CreatesAMissingFileUnderTheProgramsName)
{
    ScratchFolder folder;
    // A file of another name is present, so the lookup has an entry to pass over and must not
    // settle for it.
    WriteBytes("aircraft.cfg", "[FUEL]\r\n");
    IniFile own(".\\Ballastra.cfg");
    // Reading while the file is missing gives the default and does not fail.
    EXPECT_EQ(own.ReadInteger("settings", "passengers", -1), -1);
    own.WriteInteger("settings", "passengers", 5);
    // "Ballastra.cfg" is listed first because the names are sorted by byte, and a capital "B"
    // comes before a small "a". The added parentheses keep the macro from splitting its arguments
    // at the comma in the list.
    EXPECT_EQ(FolderEntries("."), (std::vector<std::string>{"Ballastra.cfg", "aircraft.cfg"}));
    EXPECT_EQ(ReadBytes("Ballastra.cfg"), "[settings]\r\npassengers=5\r\n");
}

}  // namespace
}  // namespace profile::test
