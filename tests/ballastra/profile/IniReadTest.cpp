// Reading whole numbers: which text counts as a number, which line holds the entry, and which
// files read as empty.

#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniInteger.h"
#include "tests/ballastra/profile/TestFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string_view>

using namespace std::literals;

namespace profile::test {
namespace {

// No row below writes -7 as a value, so getting it back means that the entry was not found or that
// its text is not a whole number.
constexpr std::int32_t kDefault = -7;

// Calls ParseInteger alone, with no file and no trimming before it, so a blank inside the quotes
// already spoils the number. Decimals must fit the signed 32-bit range. Hexadecimal takes one to
// eight digits as a bit pattern, without a sign: 0xFFFFFFFF has eight and gives -1, while
// 0x000000001 is refused for its ninth digit although its value is 1. One matching pair of quotes
// is taken off, not two.
TEST(IniRead, ValueTextAsInteger)
{
    const struct {
        // A view keeps its length, so the row written with the sv suffix really ends in a NUL
        // byte. Without the suffix the text would stop at the NUL and become a plain 42, which is
        // accepted.
        std::string_view value;
        // Empty braces mean "not a number", which stays distinct from a parsed 0.
        std::optional<std::int32_t> expected;
    } rows[] = {
        {"0", 0},
        {"42", 42},
        {"+7", 7},
        {"-25", -25},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"99999999999999999999999", {}},
        {"0x2CB2", 11442},
        {"0X2cb2", 11442},
        {"$FF", 255},
        {"0xFFFFFFFF", -1},
        {"0x80000000", INT32_MIN},
        {"$7fffffff", INT32_MAX},
        {"0x00000001", 1},
        {"0x100000000", {}},
        {"0x000000001", {}},
        {"0x", {}},
        {"$", {}},
        {"0xG1", {}},
        {"-0x1", {}},
        {"+0x1", {}},
        {"-$1", {}},
        {"0x 1", {}},
        {"\"42\"", 42},
        {"'42'", 42},
        {"'0x10'", 16},
        {"\"-3\"", -3},
        {"\"42'", {}},
        {"'42\"", {}},
        {"\"\"42\"\"", {}},
        {"\" 42\"", {}},
        {"\"\"", {}},
        {"\"", {}},
        {"18756.0", {}},
        {"2  //comment", {}},
        {"2;", {}},
        {"1e3", {}},
        {"1,5", {}},
        {"- 1", {}},
        {"", {}},
        {"-", {}},
        {"+", {}},
        {"42\0"sv, {}},
        {"\xB2", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.value));
        EXPECT_EQ(ParseInteger(row.value), row.expected);
    }
}

// Each row goes the whole way from bytes on disk through the search for the entry to the parsed
// number. A row expecting the default may fail at either step: with k=1=2 the entry is found, but
// its value 1=2 does not parse.
TEST(IniRead, FindsTheEntry)
{
    const struct {
        const char* name;
        // The sv suffix on the rows matters for those with NUL bytes: the text that starts with a
        // NUL would otherwise be an empty file.
        std::string_view text;
        std::string_view section;
        std::string_view key;
        std::int32_t expected;
    } rows[] = {
        {"names match in any case", "[fuel]\r\nLeftMain=5\r\n"sv, "FUEL", "leftmain", 5},
        {"blanks around key and value", "[S]\r\n \t\vk \v= \t42 \v\t\r\n"sv, "S", "k", 42},
        {"blanks around and in the header", "  \t[ \vS\t]\r\nk=6\r\n"sv, "S", "k", 6},
        {"header comment after ']'", "[fuel]     // a = b\r\nk=4\r\n"sv, "fuel", "k", 4},
        {"the name ends at the first ']'", "[fuel]  // see [notes]\r\nk=5\r\n"sv, "fuel", "k", 5},
        {"header without ']'", "[S  \r\nk=6\r\n"sv, "S", "k", 6},
        {"text right after ']' is not an entry", "[S]k=7\r\n"sv, "S", "k", kDefault},
        {"the first key counts", "[S]\r\nk=1\r\nk=2\r\n"sv, "S", "k", 1},
        {"a later section of the name is invisible", "[S]\r\na=1\r\n[s]\r\nk=2\r\n"sv, "S", "k", kDefault},
        {"the first section of the name is found", "[T]\r\n[S]\r\nk=3\r\n[S]\r\nk=4\r\n"sv, "S", "k", 3},
        {"a comment is no entry", "[S]\r\n \t;k=8\r\n"sv, "S", "k", kDefault},
        {"a key spelled with ';' is no entry either", "[S]\r\n;k=8\r\n"sv, "S", ";k", kDefault},
        {"a line without '=' is no entry", "[S]\r\nk 10\r\n"sv, "S", "k", kDefault},
        {"lines before the first section", "k=9\r\n[S]\r\n"sv, "S", "k", kDefault},
        {"the value runs to the end of the line", "[S]\r\nk=1=2\r\n"sv, "S", "k", kDefault},
        {"quotes after trimming", "[S]\r\nk =  \"0x2CB2\"  \r\n"sv, "S", "k", 11442},
        {"CR-only lines", "[S]\rk=3\r"sv, "S", "k", 3},
        {"LF lines, no final newline", "[S]\nx=1\nk=3"sv, "S", "k", 3},
        {"an empty line between CR and LF is not made up", "[S]\r\n\r\nk=3\r\n"sv, "S", "k", 3},
        {"NUL bytes elsewhere", "\0[x]\0\r\n[S]\r\nx=\0\0\r\nk=11\r\n"sv, "S", "k", 11},
        {"a byte order mark hides the first header", "\xEF\xBB\xBF[S]\r\nk=1\r\n"sv, "S", "k", kDefault},
        {"empty value", "[S]\r\nk=\r\n"sv, "S", "k", kDefault},
        {"missing key", "[S]\r\nj=1\r\n"sv, "S", "k", kDefault},
        {"missing section", "[T]\r\nk=1\r\n"sv, "S", "k", kDefault},
        {"0-byte file", ""sv, "S", "k", kDefault},
        {"binary garbage",
         "\x7f"
         "ELF\x02\x01\x01\0\0\0[\xff=\x01\n\r\r\n]=="sv,
         "S", "k", kDefault},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        WriteBytes("Aircraft.cfg", row.text);
        // The file was written under its plain name and is opened here with a backslash path, so
        // rows expecting a number also need both spellings to lead to the same file.
        EXPECT_EQ(IniFile(".\\Aircraft.cfg").ReadInteger(row.section, row.key, kDefault), row.expected);
    }
}

// A file that is not there or is a folder reads as empty.
TEST(IniRead, MissingFileOrFolderGivesTheDefault)
{
    ScratchFolder folder;
    IniFile file(".\\Aircraft.cfg");
    EXPECT_EQ(file.ReadInteger("S", "k", kDefault), kDefault);
    // Here the folder on the way is missing too, not just the file.
    EXPECT_EQ(IniFile(".\\missing\\Aircraft.cfg").ReadInteger("S", "k", kDefault), kDefault);

    // A folder is a case of its own, since POSIX lets it be opened for reading and only the read
    // itself fails.
    std::filesystem::create_directory("Aircraft.cfg");
    EXPECT_EQ(file.ReadInteger("S", "k", kDefault), kDefault);
}

}  // namespace
}  // namespace profile::test
