// Our reader against the platform's own, GetPrivateProfileStringA, in one process: on the real aircraft
// files and on generated texts (600 unless BALLASTRA_ORACLE_TEXTS asks for more), every lookup the
// program makes gives the same text (our value with its quotes removed, as the platform hands values
// out), and after our writes the platform reads every other entry as before.
//
// Under Wine, Wine is that platform: a second reader, not the judge. Where Wine is known to read
// differently from Windows, Windows' reading stands, and the text Wine reads is first put into a form
// that both read alike (WindowsForm). Those departures, and why Windows reads as it does:
// - A header holding a second ']' ("[fuel]  // see [notes]"): Windows ends the section name at the first
//   ']' and ignores the rest of the line; Wine ends it at the last ']'.
// - A header without ']' ("[fuel"): Windows reads the name to the end of the line; Wine takes the line
//   for something else.
// - A line holding only a name, without '=', before the real entry of that name: Wine takes the line for
//   a key without a value and stops there; we skip it and find the entry after it. What Windows answers
//   for that lookup is not recorded; what is (in the conformance tests Wine's project runs on Windows) is
//   that Windows leaves such a line out when it lists a section's keys, while it lists a key with an
//   empty value: it counts no entry there. So Windows finds the entry after it, and our reading stays.
// - Lone CR line ends: Windows reads a file with CR-only line ends as it reads the same file with CRLF
//   (the same conformance tests run their whole series both ways), and we end a line at a lone CR too.
//   Wine agrees on every such lookup here, so no form is needed; their count shows it.
// The counts of lookups and of Wine's own differing readings go to the test's properties.

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniInteger.h"
#include "ballastra/profile/IniText.h"
#include "tests/ballastra/profile/TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace profile::test {
namespace {

using Lookup = std::pair<std::string, std::string>;  // section, key

// Every (section, key) the program reads or writes.
std::vector<Lookup> ProgramLookups()
{
    std::set<Lookup> lookups;
    for (const core::IntegerEntry& entry :
         {core::kStartScreenDelay, core::kSavedPassengers, core::kSavedFuelWeight, core::kMaxPassengers,
          core::kFuelCapacity, core::kMaxGrossWeight, core::kEmptyWeight})
        lookups.insert({entry.section, entry.key});
    for (const core::EntryWrite& entry : core::LoadWrites(0, 0))
        lookups.insert({entry.section, entry.key});
    return {lookups.begin(), lookups.end()};
}

std::optional<std::string> OurValue(std::string_view text, const Lookup& lookup)
{
    const std::optional<std::string_view> value = FindValue(text, lookup.first, lookup.second);
    if (!value)
        return std::nullopt;
    return std::string(Unquoted(*value));
}

// No value the tests write holds this, so the platform handing it back means "missing".
constexpr char kMissing[] = "\x7f\x7f";

std::optional<std::string> PlatformValue(const std::string& file, const Lookup& lookup)
{
    static std::array<char, 4096> buffer;  // longer than any value the tests read
    const DWORD length = ::GetPrivateProfileStringA(lookup.first.c_str(), lookup.second.c_str(), kMissing,
                                                    buffer.data(), static_cast<DWORD>(buffer.size()), file.c_str());
    const std::string value(buffer.data(), length);
    if (value == kMissing)
        return std::nullopt;
    return value;
}

// Lines with their endings, split where our reader splits them.
std::vector<std::pair<std::string_view, std::string_view>> Lines(std::string_view text)
{
    std::vector<std::pair<std::string_view, std::string_view>> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        std::size_t next = end;
        if (next < text.size())
            next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
        lines.emplace_back(text.substr(pos, end - pos), text.substr(end, next - end));
        pos = next;
    }
    return lines;
}

// Where Wine departs from Windows (see the top of this file).
enum Departure {
    kSecondBracket,
    kNoBracket,
    kNameOnly,
    kDepartures
};
constexpr const char* kDepartureNames[] = {"header_with_a_second_bracket", "header_without_bracket",
                                           "line_holding_only_a_name"};

// The text as both Windows and Wine read it as Windows does, with the departures `which` rewritten: a
// header cut after its first ']', a ']' added to a header without one, a name-only line made a comment.
std::string WindowsForm(std::string_view text, std::array<bool, kDepartures> which = {true, true, true},
                        std::array<bool, kDepartures>* found = nullptr)
{
    std::string out;
    for (const auto& [content, ending] : Lines(text)) {
        std::string line(content);
        const std::size_t first = line.find_first_not_of(" \t\v");
        std::optional<Departure> departure;
        if (first != std::string::npos && line[first] == '[') {
            const std::size_t close = line.find(']', first);
            if (close == std::string::npos) {
                departure = kNoBracket;
                if (which[kNoBracket])
                    line += ']';
            } else if (line.find(']', close + 1) != std::string::npos) {
                departure = kSecondBracket;
                if (which[kSecondBracket])
                    line.resize(close + 1);
            }
        } else if (first != std::string::npos && line[first] != ';' && line.find('=') == std::string::npos) {
            departure = kNameOnly;
        }
        if (departure && found)
            (*found)[*departure] = true;
        if (departure == kNameOnly && which[kNameOnly])
            out.push_back(';');
        out.append(line).append(ending);
    }
    return out;
}

bool HasLoneCr(std::string_view text)
{
    for (std::size_t pos = text.find('\r'); pos != std::string_view::npos; pos = text.find('\r', pos + 1))
        if (pos + 1 == text.size() || text[pos + 1] != '\n')
            return true;
    return false;
}

std::string Shown(const std::optional<std::string>& value)
{
    return value ? ::testing::PrintToString(*value) : "(missing)";
}

std::string Shown(const Lookup& lookup)
{
    return "[" + lookup.first + "] " + lookup.second;
}

// Names match in any case.
Lookup Folded(Lookup lookup)
{
    for (std::string* name : {&lookup.first, &lookup.second})
        for (char& c : *name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lookup;
}

// Writes a text into the scratch folder under a name of its own: the platform keeps the files it has
// read in a cache, so a name is never used for two texts.
class PlatformFiles {
public:
    std::string Write(std::string_view text)
    {
        const std::string name = ".\\oracle" + std::to_string(count_++) + ".ini";
        WriteBytes(name, text);
        return name;
    }

private:
    int count_ = 0;
};

// What the comparisons found, for the test's properties.
struct Tally {
    long texts = 0;
    long lookups = 0;
    long programLookups = 0;
    long loneCrLookups = 0;  // of the program's
    long disagreements = 0;  // of the program's, with Wine's own reading of the text as it is
    std::array<long, kDepartures> byDeparture{};
    long byMoreThanOne = 0;
    long lookupsAfterSaves = 0;

    void Record(::testing::Test& test) const
    {
        test.RecordProperty("texts", std::to_string(texts));
        test.RecordProperty("lookups", std::to_string(lookups));
        test.RecordProperty("program_lookups", std::to_string(programLookups));
        test.RecordProperty("program_lookups_in_texts_with_lone_cr", std::to_string(loneCrLookups));
        test.RecordProperty("program_lookups_wine_reads_otherwise_as_is", std::to_string(disagreements));
        for (int d = 0; d < kDepartures; ++d)
            test.RecordProperty(std::string("of_them_") + kDepartureNames[d], std::to_string(byDeparture[d]));
        test.RecordProperty("of_them_needing_more_than_one_form", std::to_string(byMoreThanOne));
        test.RecordProperty("lookups_after_saves", std::to_string(lookupsAfterSaves));
    }
};

// Every lookup gives our value from the text and the platform's from the text's Windows form; where Wine
// reads the text as it is differently in a lookup the program makes, the departure that explains it is
// counted. The platform's values, by lookup.
std::map<Lookup, std::optional<std::string>> Compare(std::string_view text, const std::vector<Lookup>& lookups,
                                                     PlatformFiles& files, Tally& tally)
{
    std::array<bool, kDepartures> found{};
    const std::string windowsForm = WindowsForm(text, {true, true, true}, &found);
    const std::string windows = files.Write(windowsForm);
    const std::string asIs = windowsForm == text ? windows : files.Write(text);
    const bool loneCr = HasLoneCr(text);
    static const std::set<Lookup> programLookups = [] {
        const std::vector<Lookup> lookups = ProgramLookups();
        return std::set<Lookup>(lookups.begin(), lookups.end());
    }();
    std::map<Lookup, std::optional<std::string>> platform;
    ++tally.texts;
    for (const Lookup& lookup : lookups) {
        const std::optional<std::string> ours = OurValue(text, lookup);
        platform[lookup] = PlatformValue(windows, lookup);
        EXPECT_EQ(Shown(ours), Shown(platform[lookup]))
            << Shown(lookup) << " in " << ::testing::PrintToString(std::string(text));
        ++tally.lookups;
        if (!programLookups.contains(lookup))
            continue;
        ++tally.programLookups;
        tally.loneCrLookups += loneCr;
        if (asIs == windows || ours == PlatformValue(asIs, lookup))
            continue;
        ++tally.disagreements;
        bool explained = false;
        for (int d = 0; d < kDepartures && !explained; ++d) {
            std::array<bool, kDepartures> only{};
            only[d] = true;
            explained = found[d] && ours == PlatformValue(files.Write(WindowsForm(text, only)), lookup);
            tally.byDeparture[d] += explained;
        }
        tally.byMoreThanOne += !explained;
    }
    return platform;
}

// Both saves the program makes: the load, then the weight limits.
core::WritePlan ProgramSaves()
{
    core::WritePlan plan = core::LoadWrites(43, 18250);
    const core::WritePlan limits = core::LimitWrites({43308, 73014, 86, 18250});
    plan.insert(plan.end(), limits.begin(), limits.end());
    return plan;
}

// After a save the platform reads every lookup as `before` gave it, but the written ones, which read
// as written.
void ExpectOnlyTheWrittenChanged(const std::map<Lookup, std::optional<std::string>>& before, const std::string& after,
                                 const core::WritePlan& written, const std::string& shown, Tally& tally)
{
    std::map<Lookup, std::string> values;
    for (const core::EntryWrite& entry : written)
        values[Folded({entry.section, entry.key})] = entry.value;
    for (const auto& [lookup, value] : before) {
        const auto writtenValue = values.find(Folded(lookup));
        EXPECT_EQ(Shown(PlatformValue(after, lookup)),
                  Shown(writtenValue == values.end() ? value : std::optional(writtenValue->second)))
            << Shown(lookup) << " in " << shown;
        ++tally.lookupsAfterSaves;
    }
}

// Texts built from the program's own names in random case and the lines around them that matter:
// duplicate sections and keys, blanks round '=', quotes, comments after headers and in lines, name-only
// lines, headers Wine reads differently, bytes >= 0x80, CR, LF and CRLF, a missing final newline; half
// of them line by line, half from smaller pieces that put line ends anywhere.
class TextGenerator {
public:
    explicit TextGenerator(unsigned seed)
        : random_(seed)
    {
        for (const Lookup& lookup : ProgramLookups()) {
            sections_.push_back(lookup.first);
            keys_.push_back(lookup.second);
        }
    }

    std::string Next() { return Coin(2) ? ByLines() : ByPieces(); }

private:
    template <typename List>
    const auto& Pick(const List& list)
    {
        return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random_)];
    }
    bool Coin(int oneIn) { return std::uniform_int_distribution(0, oneIn - 1)(random_) == 0; }

    std::string InRandomCase(std::string name)
    {
        for (char& c : name)
            if (Coin(3))
                c = static_cast<char>(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c));
        return name;
    }

    std::string Header()
    {
        static const char* const kAround[][2] = {
            {"[", "]"}, {" [ ", " ]"}, {"\t[", "]\t// tanks"}, {"[", "] ;x"}, {"[", "]  // see [notes]"},
            {"[", ""},  {"[", "   "},  {"[", "]\xA9"}};
        const auto& around = Pick(kAround);
        return around[0] + InRandomCase(Pick(sections_)) + around[1];
    }

    std::string Entry()
    {
        static const char* const kEquals[] = {"=", " = ", "\t=\t", " =", "=  ", "\v=\v"};
        static const char* const kValues[] = {"1",
                                              "  2  ",
                                              "\"3\"",
                                              "'4'",
                                              "\"5'",
                                              "\"  6  \"",
                                              "x=y",
                                              "a;b",
                                              "",
                                              "\"",
                                              "''",
                                              "\"'7'\"",
                                              "0.000000,-16.666667,0.000000,760,0.000000",
                                              "18756.0   //comment",
                                              "\xA9 caf\xE9",
                                              "\xB0"};
        std::string entry = Coin(6) ? " " : "";
        entry.append(InRandomCase(Pick(keys_))).append(Pick(kEquals)).append(Pick(kValues));
        return entry;
    }

    std::string Line()
    {
        static const char* const kOthers[] = {"",         "  ", "\t", ";note", " ;LEFTMAIN=9", "//Types: 1=beacon",
                                              "\xA9 2003"};
        switch (std::uniform_int_distribution(0, 6)(random_)) {
        case 0:
        case 1:
            return Header();
        case 2:
            return InRandomCase(Pick(keys_)) + (Coin(2) ? " " : "");  // a name-only line
        case 3:
            return Pick(kOthers);
        default:
            return Entry();
        }
    }

    std::string ByLines()
    {
        static const char* const kEndings[] = {"\r\n", "\n", "\r"};
        std::string text;
        const int lines = std::uniform_int_distribution(1, 16)(random_);
        const char* ending = Pick(kEndings);
        for (int n = 0; n < lines; ++n) {
            if (Coin(4))
                ending = Pick(kEndings);
            text += Line();
            if (n + 1 < lines || !Coin(4))
                text += ending;
        }
        return text;
    }

    std::string ByPieces()
    {
        static const char* const kPieces[] = {"[",    "]",  "=", "=", " ",    "\t", "\v", "\r", "\n",
                                              "\r\n", "\"", "'", ";", "\xA9", "x",  "1",  "//"};
        std::string text;
        for (int n = std::uniform_int_distribution(0, 40)(random_); n > 0; --n) {
            switch (std::uniform_int_distribution(0, 3)(random_)) {
            case 0:
                text += InRandomCase(Pick(sections_));
                break;
            case 1:
                text += InRandomCase(Pick(keys_));
                break;
            default:
                text += Pick(kPieces);
            }
        }
        return text;
    }

    std::mt19937 random_;
    std::vector<std::string> sections_;
    std::vector<std::string> keys_;
};

std::filesystem::path FixtureFolder()
{
    return std::filesystem::path(BALLASTRA_AIRCRAFT_CFG_DIR);
}

std::vector<std::filesystem::path> Fixtures()
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FixtureFolder(), error))
        if (entry.path().extension() == ".cfg")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Every (section, key) written in the text that a lookup can name (ASCII, not empty), and the program's.
std::vector<Lookup> LookupsIn(std::string_view text)
{
    std::set<Lookup> lookups;
    for (const Lookup& lookup : ProgramLookups())
        lookups.insert(lookup);
    const auto trimmed = [](std::string_view s) {
        const std::size_t first = s.find_first_not_of(" \t\v");
        return first == std::string_view::npos ? std::string()
                                               : std::string(s.substr(first, s.find_last_not_of(" \t\v") - first + 1));
    };
    const auto nameable = [](const std::string& name) {
        return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c < 0x7f; });
    };
    std::string section;
    for (const auto& [content, ending] : Lines(text)) {
        const std::string line = trimmed(content);
        if (line.starts_with('[')) {
            section = trimmed(std::string_view(line).substr(1, line.find(']') - 1));
        } else if (!line.starts_with(';') && line.find('=') != std::string::npos) {
            const std::string key = trimmed(std::string_view(line).substr(0, line.find('=')));
            if (nameable(section) && nameable(key))
                lookups.insert({section, key});
        }
    }
    return {lookups.begin(), lookups.end()};
}

// The real files, read; then each as the aircraft file, saved through the program's own writing. Each file
// in parts that take every fourth of its lookups, so that a large file's spread over the test processes
// (the platform's reader takes about a millisecond a lookup in a 58 KB file under Wine).
constexpr int kRealFileParts = 4;

struct RealFilePart {
    std::filesystem::path file;  // none: there are no real files
    int part = 0;
};

class PlatformOracleRealFile : public ::testing::TestWithParam<RealFilePart> {};

TEST_P(PlatformOracleRealFile, ReadAndSaved)
{
    if (GetParam().file.empty())
        GTEST_SKIP() << "no real aircraft files in " << FixtureFolder() << " (the shared fixtures beside the project)";
    Tally tally;
    ScratchFolder folder;
    PlatformFiles files;
    const std::string text = ReadBytes(GetParam().file.string());
    const std::vector<Lookup> lookups = LookupsIn(WindowsForm(text));
    std::vector<Lookup> part;
    for (std::size_t n = static_cast<std::size_t>(GetParam().part); n < lookups.size(); n += kRealFileParts)
        part.push_back(lookups[n]);
    const auto read = Compare(text, part, files, tally);
    WriteBytes("Aircraft.cfg", WindowsForm(text));
    const core::WritePlan saves = ProgramSaves();
    core::WriteEntries(saves);
    core::WritePlan written;
    std::copy_if(saves.begin(), saves.end(), std::back_inserter(written),
                 [](const core::EntryWrite& entry) { return entry.file == std::string_view(core::kAircraftFile); });
    ExpectOnlyTheWrittenChanged(read, files.Write(ReadBytes("Aircraft.cfg")), written, "the aircraft file", tally);
    tally.Record(*this);
}

// The parts of every real file, or one that says there are none.
std::vector<RealFilePart> RealFilePartsOrNone()
{
    std::vector<RealFilePart> parts;
    for (const std::filesystem::path& file : Fixtures())
        for (int part = 0; part < kRealFileParts; ++part)
            parts.push_back({file, part});
    if (parts.empty())
        parts.emplace_back();
    return parts;
}

INSTANTIATE_TEST_SUITE_P(Files, PlatformOracleRealFile, ::testing::ValuesIn(RealFilePartsOrNone()),
                         [](const ::testing::TestParamInfo<RealFilePart>& info) {
                             std::string name = info.param.file.stem().string();
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name.empty() ? std::string("none") : name + "_" + std::to_string(info.param.part);
                         });

// Generated texts in batches, each from a seed of its own: the program's lookups read, then the text saved.
// Both saves' entries go into the text's Windows form, which both readers read alike (the two files get
// different entries; one text taking all of them covers every edit either file gets), and every name in
// the text is looked up after.
class PlatformOracleTexts : public ::testing::TestWithParam<int> {};

// 600 texts by default, which keeps the test run short; the environment variable BALLASTRA_ORACLE_TEXTS
// asks for more (or fewer).
constexpr int kTextsPerBatch = 100;

int Batches()
{
    const char* texts = std::getenv("BALLASTRA_ORACLE_TEXTS");
    return std::max(1, (texts ? std::atoi(texts) : 600) / kTextsPerBatch);
}

TEST_P(PlatformOracleTexts, ReadAndSaved)
{
    const core::WritePlan saves = ProgramSaves();
    Tally tally;
    ScratchFolder folder;
    PlatformFiles files;
    TextGenerator generator(20240611 + static_cast<unsigned>(GetParam()));
    for (int n = 0; n < kTextsPerBatch && !HasFailure(); ++n) {
        const std::string text = generator.Next();
        auto before = Compare(text, ProgramLookups(), files, tally);
        // The text's other names read before as we read them: a difference shows after the save.
        for (const Lookup& lookup : LookupsIn(WindowsForm(text)))
            if (!before.contains(lookup))
                before[lookup] = OurValue(WindowsForm(text), lookup);
        std::string saved = WindowsForm(text);
        for (const core::EntryWrite& entry : saves)
            saved = SetValue(saved, entry.section, entry.key, entry.value);
        ExpectOnlyTheWrittenChanged(before, files.Write(saved), saves, ::testing::PrintToString(WindowsForm(text)),
                                    tally);
    }
    tally.Record(*this);
}

INSTANTIATE_TEST_SUITE_P(Batches, PlatformOracleTexts, ::testing::Range(0, Batches()));

}  // namespace
}  // namespace profile::test
