// Writes compared as whole files: exact bytes in, one call, the entire expected bytes out.

#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniText.h"
#include "tests/ballastra/profile/TestFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

using namespace std::literals;

namespace profile::test {
namespace {

// The byte fields are string views with an explicit length, because some rows hold NUL bytes:
// taken as a plain C string, such an input or expectation would end at its first NUL.
struct WriteCase {
    const char* name;
    std::string_view input;
    std::string_view section;
    std::string_view key;
    std::string_view value;
    std::string_view expected;
};

// New lines take the first line ending found in the input, or CRLF if there is none. In the row
// "[S]\nk=1\r\n" the first ending is LF, so the added line is "z=2\n" although the line before it
// ends in CRLF. Where the input lacks a final newline, the ending goes before the added line
// instead of after it: "[S]\r\nk=1" gains "\r\nz=2".
const WriteCase kWriteCases[] = {
    {"replaces a value, CRLF", "[S]\r\na=1\r\nb=2\r\n"sv, "S", "b", "9", "[S]\r\na=1\r\nb=9\r\n"sv},
    {"keeps the key's spelling, spacing and blanks after '='", "[S]\r\n  Key \t=  old value   \r\nx=1\r\n"sv, "S",
     "KEY", "new", "[S]\r\n  Key \t=  new\r\nx=1\r\n"sv},
    {"a trailing comment was part of the old value",
     "[fuel]\r\nLeftMain  = 0.00, -19, 0, 1288, 0   //Longitudinal\r\n"sv, "fuel", "LeftMain", "1,2",
     "[fuel]\r\nLeftMain  = 1,2\r\n"sv},
    {"an empty old value: the blanks after '=' stay", "[S]\r\nk=   \r\n"sv, "S", "k", "5", "[S]\r\nk=   5\r\n"sv},
    {"new key after the last entry, before blank and comment lines, LF", "[S]\na=1\n\n;c=1\n[T]\nb=2\n"sv, "S", "z",
     "3", "[S]\na=1\nz=3\n\n;c=1\n[T]\nb=2\n"sv},
    {"whitespace-only lines close a section too", "[S]\r\na=1\r\n  \r\n\t\r\n[T]\r\n"sv, "S", "b", "2",
     "[S]\r\na=1\r\nb=2\r\n  \r\n\t\r\n[T]\r\n"sv},
    {"a // line holding '=' is an entry", "[S]\r\na=1\r\n//Types: 1=beacon\r\n\r\n"sv, "S", "b", "2",
     "[S]\r\na=1\r\n//Types: 1=beacon\r\nb=2\r\n\r\n"sv},
    {"new key in a section without entries goes right after the header, CR only", "[S]\r; note=x\r\r[T]\r"sv, "S", "k",
     "v", "[S]\rk=v\r; note=x\r\r[T]\r"sv},
    {"commented-out keys are not the key", "[S]\r\n;k=1\r\n \t; k=1\r\n"sv, "S", "k", "2",
     "[S]\r\nk=2\r\n;k=1\r\n \t; k=1\r\n"sv},
    {"header with a trailing comment", "[fuel]     //Long. Lat. = x\r\nx=1\r\n"sv, "FUEL", "x", "2",
     "[fuel]     //Long. Lat. = x\r\nx=2\r\n"sv},
    {"blanks around and inside the brackets", " \t[ \vS\t]\r\n"sv, "S", "k", "v", " \t[ \vS\t]\r\nk=v\r\n"sv},
    {"header without ']'", "[S   \r\nk=1\r\n"sv, "S", "k", "2", "[S   \r\nk=2\r\n"sv},
    {"lower-case section updated in place, its spellings kept", "[fuel]\r\nleftmain=1\r\n[next]\r\n"sv, "FUEL",
     "LEFTMAIN", "2", "[fuel]\r\nleftmain=2\r\n[next]\r\n"sv},
    {"lower-case section gets a new key spelled as given", "[fuel]\r\nleftmain=1\r\n[next]\r\n"sv, "FUEL", "LEFTAUX",
     "2", "[fuel]\r\nleftmain=1\r\nLEFTAUX=2\r\n[next]\r\n"sv},
    {"duplicate sections: the first one gets the key, the later one stays", "[S]\r\na=1\r\n[S]\r\nk=old\r\n"sv, "S",
     "k", "new", "[S]\r\na=1\r\nk=new\r\n[S]\r\nk=old\r\n"sv},
    {"duplicate keys: the first one is replaced", "[S]\r\nk=1\r\nk=2\r\n"sv, "S", "k", "3", "[S]\r\nk=3\r\nk=2\r\n"sv},
    {"a key of the next section is not the key", "[S]\r\na=1\r\n[T]\r\nk=1\r\n"sv, "S", "k", "2",
     "[S]\r\na=1\r\nk=2\r\n[T]\r\nk=1\r\n"sv},
    {"lines before the first section belong to none", "k=1\r\n[S]\r\n"sv, "S", "k", "2", "k=1\r\n[S]\r\nk=2\r\n"sv},
    {"missing final newline: a replaced last line gets none", "[S]\r\nk=1"sv, "S", "k", "22", "[S]\r\nk=22"sv},
    {"missing final newline: the new line becomes the last one, without one", "[S]\r\nk=1"sv, "S", "z", "2",
     "[S]\r\nk=1\r\nz=2"sv},
    {"missing final newline: a new section, LF", "[S]\nk=1"sv, "T", "z", "2", "[S]\nk=1\n[T]\nz=2"sv},
    {"new section at the end, no blank line added", "[S]\r\nk=1\r\n\r\n"sv, "T", "z", "2",
     "[S]\r\nk=1\r\n\r\n[T]\r\nz=2\r\n"sv},
    {"a file without any line ending writes CRLF", "[S]"sv, "S", "k", "v", "[S]\r\nk=v"sv},
    {"the first line ending decides", "[S]\nk=1\r\n"sv, "S", "z", "2", "[S]\nk=1\r\nz=2\n"sv},
    {"a lone CR would join the next LF: the new line ends in CRLF, the empty line stays", "a\r[S]\n\n[T]\nb=1\n"sv, "S",
     "k", "v", "a\r[S]\nk=v\r\n\n[T]\nb=1\n"sv},
    {"an empty file", ""sv, "settings", "passengers", "43", "[settings]\r\npassengers=43\r\n"sv},
    {"NUL and bytes >= 0x80 pass through untouched", "\x01\0junk\r\n[S]\r\nd=\xA9 caf\xE9\0\r\nk=1\r\n"sv, "S", "k",
     "\xB0"sv, "\x01\0junk\r\n[S]\r\nd=\xA9 caf\xE9\0\r\nk=\xB0\r\n"sv},
    {"a UTF-8 byte order mark hides the first header", "\xEF\xBB\xBF[S]\r\nk=1\r\n"sv, "S", "k", "2",
     "\xEF\xBB\xBF[S]\r\nk=1\r\n[S]\r\nk=2\r\n"sv},
};

TEST(IniWrite, ChangesExactlyTheEntry)
{
    for (const WriteCase& row : kWriteCases) {
        SCOPED_TRACE(row.name);
        // Made before the file is written, because the relative names below resolve against the
        // current directory, which this object changes. One folder per row also keeps a row from
        // seeing the file of the row before.
        ScratchFolder folder;
        WriteBytes("Aircraft.cfg", row.input);
        IniFile(".\\Aircraft.cfg").WriteString(row.section, row.key, row.value);
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), row.expected);
        // The folder must hold nothing else afterwards, so a lock file or temporary file left
        // behind by the write fails the row even when the bytes are right.
        EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"Aircraft.cfg"});
    }
}

// Several entries in one update: each goes where a write of its own would put it; a refused entry
// among them writes none.
TEST(IniWrite, SeveralEntriesInOneUpdate)
{
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", "[S]\r\na=1\r\n");
    IniFile file(".\\Aircraft.cfg");
    // The list holds the cases where entries depend on each other: "a" is set twice, so the later
    // 5 wins over 2, and "t" must join the section [T] that the second entry only just caused to
    // be added. "b" still goes into [S], although [T] was asked for before it.
    const IniEntry entries[] = {{"S", "a", "2"}, {"T", "x", "1"}, {"S", "b", "3"}, {"t", "y", "4"}, {"S", "a", "5"}};
    file.WriteStrings(entries);
    const std::string written = "[S]\r\na=5\r\nb=3\r\n[T]\r\nx=1\r\ny=4\r\n";
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), written);

    // The acceptable entry stands first on purpose: a store that wrote entry by entry would
    // already have put a=9 in the file before reaching the value whose line break would start a
    // new section.
    const IniEntry refused[] = {{"S", "a", "9"}, {"S", "k", "1\r\n[X]"}};
    EXPECT_THROW(file.WriteStrings(refused), WriteError);
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), written);
    EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"Aircraft.cfg"});
}

// Random texts and random lists of entries: one edit of all of them is the text as setting them one after
// the other leaves it, as ordered splices; setting them again changes nothing.
TEST(IniWrite, EntriesInOneEditAsOneAfterAnother)
{
    // The NUL piece needs its sv suffix, since as a plain literal it would convert to an empty
    // view and add nothing. The pieces contain no "V" and no "z", so entries using these names
    // exercise adding a section or a key, and "V" with "v" in one list must share one added
    // section.
    const std::string_view pieces[] = {"[S]", "[ s ]", "[T]", "[S",   "k=1", " K = 2 ", "j=3",  ";k=4", "=",
                                       "]",   "\r",    "\n",  "\r\n", " ",   "\t",      "\0"sv, "x",    "[U]"};
    const std::string_view sections[] = {"S", "s", "T", "U", "V", "v", ""};
    const std::string_view keys[] = {"k", "K", "j", "z", ""};
    const std::string_view values[] = {"1", "", "2", "a;b ="};
    // A fixed seed makes the generator give the same numbers on each run, so a failing round can
    // be met again.
    std::mt19937 random(20261218);
    // Both bounds of the distribution are inclusive, hence the size minus one: a list of 5 draws
    // indexes 0 to 4.
    const auto any = [&](const auto& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)];
    };
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = std::uniform_int_distribution(0, 12)(random); n > 0; --n)
            text += any(pieces);
        std::vector<IniEntry> entries;
        for (int n = std::uniform_int_distribution(1, 6)(random); n > 0; --n)
            entries.push_back({any(sections), any(keys), any(values)});
        // The printed form shows line endings and NUL bytes as escapes, so a failing text can be
        // read and copied into a test of its own.
        SCOPED_TRACE(::testing::PrintToString(text));

        // This is the reference result: each entry is applied to the text the previous one left,
        // so later entries see sections and keys that earlier ones added.
        std::string oneAfterAnother = text;
        for (const IniEntry& entry : entries)
            oneAfterAnother = SetValue(oneAfterAnother, entry.section, entry.key, entry.value);
        const Splices splices = SetValues(text, entries);
        for (std::size_t i = 0; i < splices.size(); ++i) {
            // Splice positions all refer to the original text, so they must be in ascending order
            // and must not overlap. An end may equal the next begin, which lets two splices touch,
            // and the last end may equal the text's size for an addition at the end of the file.
            EXPECT_LE(splices[i].begin, splices[i].end);
            EXPECT_LE(splices[i].end, i + 1 < splices.size() ? splices[i + 1].begin : text.size());
        }
        EXPECT_EQ(Applied(text, splices), oneAfterAnother);
        // The list has to be judged by its net effect. With k=1 followed by k=2 the text already
        // holds k=2, and although the first entry taken alone would change it, no splice may come
        // out.
        EXPECT_TRUE(SetValues(oneAfterAnother, entries).empty());
    }
}

// More splices than one write call takes, lengthening the file's lines, then shortening them: every byte
// lands where the splices put it.
TEST(IniWrite, ManySplicesInOneUpdate)
{
    ScratchFolder folder;
    WriteBytes("Aircraft.cfg", ManyLines());
    // The rounds build on each other's file. The line "key0=0" becomes ";;key0=0", then loses
    // three bytes and becomes "ey0=0", then grows to "xey0=0". Each line has at least three bytes
    // when three are removed, so the splices never overlap.
    for (const auto& [removed, inserted] : {std::pair<std::size_t, std::string_view>{0, ";;"}, {3, ""}, {0, "x"}}) {
        const std::string before = ReadBytes("Aircraft.cfg");
        const Splices splices = AtEveryLineStart(before, removed, inserted);
        // The callback can ignore the bytes it is handed, because the splices were worked out from
        // the same file just before and nothing else writes to it in between. A failed update
        // stops the test, as the later rounds would start from the wrong bytes.
        ASSERT_TRUE(UpdateFile(NativePath(".\\Aircraft.cfg"), [&](std::string_view) { return splices; }));
        EXPECT_EQ(ReadBytes("Aircraft.cfg"), Applied(before, splices));
    }
    EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"Aircraft.cfg"});
}

// The two limits are in the rows because they are where conversions break: -2147483648 has no
// positive counterpart in 32 bits, so code that negates first and prints the digits afterwards
// would fail on it.
TEST(IniWrite, IntegersArePlainDecimal)
{
    const struct {
        std::int32_t value;
        const char* text;
    } rows[] = {{0, "0"}, {7310, "7310"}, {-1, "-1"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        ScratchFolder folder;
        // The old value is not a plain decimal and has a blank behind it. Both go, while the
        // blanks around '=' stay: for 7310 the line becomes "Fuel_Weight = 7310".
        WriteBytes("Ballastra.cfg", "[settings]\r\nFuel_Weight = $10 \r\n");
        IniFile(".\\Ballastra.cfg").WriteInteger("settings", "Fuel_Weight", row.value);
        EXPECT_EQ(ReadBytes("Ballastra.cfg"), "[settings]\r\nFuel_Weight = "s + row.text + "\r\n");
    }
}

// The program's first confirmed save with no settings file yet.
TEST(IniWrite, CreatesAMissingFile)
{
    ScratchFolder folder;
    IniFile own(".\\Ballastra.cfg");
    own.WriteInteger("settings", "passengers", 43);
    // The second write has to find the section that the first one created and add its key below
    // "passengers", not start another [settings].
    own.WriteInteger("settings", "Fuel_Weight", 18250);
    EXPECT_EQ(ReadBytes("Ballastra.cfg"), "[settings]\r\npassengers=43\r\nFuel_Weight=18250\r\n");
    EXPECT_EQ(FolderEntries("."), std::vector<std::string>{"Ballastra.cfg"});
}

// Backslashes separate folders; the name given stays the file's name.
TEST(IniWrite, BackslashesSeparateFolders)
{
    ScratchFolder folder;
    std::filesystem::create_directory("sub");
    IniFile file(".\\sub\\Aircraft.cfg");
    file.WriteInteger("WEIGHT_AND_BALANCE", "empty_weight", 43308);
    EXPECT_EQ(file.FileName(), ".\\sub\\Aircraft.cfg");
    // Read through a forward slash, so the check fails if the backslashes had become part of a
    // single file name in the scratch folder itself.
    EXPECT_EQ(ReadBytes("sub/Aircraft.cfg"), "[WEIGHT_AND_BALANCE]\r\nempty_weight=43308\r\n");
    EXPECT_EQ(file.ReadInteger("weight_and_balance", "EMPTY_WEIGHT", 0), 43308);
}

// Huge lines, NUL bytes and a few megabytes: the entry after them is still found and edited.
TEST(IniWrite, LargeFileWithHugeLinesAndNuls)
{
    ScratchFolder folder;
    // 3 << 20 is 3,145,728 NUL bytes. Together with the 500,000 letters behind them they form a
    // single line, so neither a fixed line buffer nor a search that ends at a NUL would reach
    // [FUEL].
    const std::string junk(3 << 20, '\0');
    const std::string head = "[junk]\r\nline=" + junk + std::string(500000, 'x') + "\r\n";
    WriteBytes("Aircraft.cfg", head + "[FUEL]\r\nLEFTMAIN=1\r\n");
    IniFile file(".\\Aircraft.cfg");
    // The default of -1 differs from the stored 1, so a read that stopped inside the junk would
    // show up here before anything is written.
    EXPECT_EQ(file.ReadInteger("FUEL", "LEFTMAIN", -1), 1);
    file.WriteInteger("FUEL", "LEFTMAIN", 760);
    file.WriteInteger("FUEL", "LEFTAUX", 761);
    EXPECT_EQ(ReadBytes("Aircraft.cfg"), head + "[FUEL]\r\nLEFTMAIN=760\r\nLEFTAUX=761\r\n");
}

// Random texts built from the pieces that matter (headers, entries, comments, every line ending,
// NUL, a byte >= 0x80): one write sets exactly one entry, changes at most one line's bytes, and
// leaves every other entry reading as before.
TEST(IniWrite, RandomTextsKeepEverythingElse)
{
    const std::string_view pieces[] = {"[S]", "[ s ]", "[T]", "[S",   "k=1", " K = 2 ", "j=3",  ";k=4", "=",
                                       "]",   "\r",    "\n",  "\r\n", " ",   "\t",      "\0"sv, "\xA9", "x"};
    const std::string_view values[] = {"v", "", "0x10", "a;b ="};
    // These are the near misses of the entry being written: another key in the same section, in
    // both spellings, and the same key name in another section or under an empty section name.
    const std::pair<std::string_view, std::string_view> others[] = {{"S", "j"}, {"T", "k"}, {"s", "J"}, {"", "k"}};
    std::mt19937 random(20240517);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = std::uniform_int_distribution(0, 12)(random); n > 0; --n)
            text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
        // The round number picks the section's spelling and the value, so they cycle without using
        // the generator: round 6 writes "0x10" to "s", round 7 writes "a;b =" to "S".
        const std::string_view section = round % 2 ? "S" : "s";
        const std::string_view value = values[round % std::size(values)];
        SCOPED_TRACE(::testing::PrintToString(text));

        const std::string out = SetValue(text, section, "k", value);
        // Looked up with the key in the other case. The comparison is with an optional so that an
        // empty value, which must be found as empty, is told apart from a key that is not there.
        EXPECT_EQ(FindValue(out, "S", "K"), std::optional(value));
        // Writing the value that is already there must give the same bytes, so a second write may
        // neither add a second "k" nor touch the blanks.
        EXPECT_EQ(SetValue(out, section, "k", value), out);
        for (const auto& [otherSection, otherKey] : others)
            EXPECT_EQ(FindValue(out, otherSection, otherKey), FindValue(text, otherSection, otherKey));

        // The common beginning and the common end of both texts are skipped, and what is left of
        // the old text is what the write took out. From "[S]\r\nk=1\r\n" to "[S]\r\nk=v\r\n" that
        // is just "1".
        std::size_t prefix = 0;
        while (prefix < text.size() && prefix < out.size() && text[prefix] == out[prefix])
            ++prefix;
        std::size_t suffix = 0;
        // The end may not reach back into the beginning already counted. From "k=1" to "k=11" the
        // prefix is 3; without this limit the final "1" would be counted again, and the length 3 -
        // 3 - 1 below would wrap around to a huge number.
        while (suffix < text.size() - prefix && suffix < out.size() - prefix
               && text[text.size() - 1 - suffix] == out[out.size() - 1 - suffix])
            ++suffix;
        const std::string_view removed = std::string_view(text).substr(prefix, text.size() - prefix - suffix);
        // A line ending among the removed bytes would mean that the write joined two lines or
        // dropped one. Added bytes may contain line endings, since a new key or section brings its
        // own.
        EXPECT_EQ(removed.find_first_of("\r\n"), std::string_view::npos) << "removed " << removed;
    }
}

}  // namespace
}  // namespace profile::test
