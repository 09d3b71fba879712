// Writes refused on any system: names and values that would change other lines, and names that do
// not lead to a file. A refusal throws WriteError naming the file, and leaves everything as it was.

#include "ballastra/profile/IniFile.h"
#include "tests/ballastra/profile/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace profile::test {
namespace {

// Names and values that would add or hide lines are refused before the file is touched.
TEST(IniRefusal, RefusesLineInjection)
{
    const struct {
        const char* name;
        std::string_view section;
        std::string_view key;
        std::string_view value;
    } rows[] = {
        {"CR LF in the value", "S", "k", "1\r\n[X]"},
        {"LF in the value", "S", "k", "1\nk2=2"},
        {"CR in the value", "S", "k", "1\r"},
        {"']' in the section", "S]x", "k", "1"},
        {"LF in the section", "S\n[T", "k", "1"},
        {"'=' in the key", "S", "k=2", "1"},
        {"CR in the key", "S", "k\r", "1"},
        {"a key that would open a section", "S", "[T", "1"},
        {"a key that would be a comment", "S", ";k", "1"},
        {"a key with blanks around it", "S", " k", "1"},
        {"a section with blanks around it", "S\t", "k", "1"},
    };
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", kOriginal);
    IniFile file(".\\Aircraft.cfg");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(file.WriteString(row.section, row.key, row.value), WriteError);
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), kOriginal);
    }
}

TEST(IniRefusal, NoFileToWrite)
{
    {
        SCOPED_TRACE("a folder named like the file");
        ScratchFolder folder;
        std::filesystem::create_directory("Aircraft.cfg");
        EXPECT_EQ(WriteEmptyWeight(".\\Aircraft.cfg"), kRefused);
        EXPECT_TRUE(std::filesystem::is_directory("Aircraft.cfg"));
        EXPECT_TRUE(FolderEntries("Aircraft.cfg").empty());
        EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"Aircraft.cfg"});
    }
    {
        SCOPED_TRACE("a missing folder");
        ScratchFolder folder;
        EXPECT_EQ(WriteEmptyWeight(".\\Aircraft\\Aircraft.cfg"), kRefused);
        EXPECT_TRUE(FolderEntries(".").empty());
    }
}

}  // namespace
}  // namespace profile::test
