// libFuzzer target over the INI reader and writer: any bytes are the text of a configuration file.
// Every section and key the text names, a variant in another case and the program's own names are
// looked up and read as whole numbers; each is written with a value, and the write must read back
// as written, add or change exactly the entry's lines, leave the other entries reading as before,
// and change nothing when repeated. The program's save entries then go through a real file in one
// update, which must hold the same bytes as the same edits in memory.

#include "ballastra/profile/IniFile.h"
#include "ballastra/profile/IniInteger.h"
#include "ballastra/profile/IniText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using profile::FindValue;

// Stops the run with the input that broke a rule; libFuzzer keeps the input as a crash file.
void Require(bool rule, const char* what)
{
    if (!rule) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char Fold(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return true;
}

// A line as the reader splits the text: at LF, CRLF or a lone CR.
struct Line {
    std::string_view content;
    std::string_view ending;
};

std::vector<Line> Lines(std::string_view text)
{
    std::vector<Line> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        std::size_t next = end;
        if (next < text.size())
            next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
        lines.push_back({text.substr(pos, end - pos), text.substr(end, next - end)});
        pos = next;
    }
    return lines;
}

void AddName(std::vector<std::string>& names, std::string_view name)
{
    constexpr std::size_t kNamesFromText = 3;
    if (names.size() >= kNamesFromText)
        return;
    for (const std::string& known : names)
        if (known == name)
            return;
    names.emplace_back(name);
}

// The section names and keys the text holds, as the reader sees them, and a few more.
struct Names {
    std::vector<std::string> sections;
    std::vector<std::string> keys;
    std::string value;  // the first value the text holds
};

Names NamesIn(const std::vector<Line>& lines)
{
    Names names;
    bool valueSeen = false;
    for (const Line& line : lines) {
        const std::string_view content = Trim(line.content);
        if (content.starts_with('[')) {
            AddName(names.sections, Trim(content.substr(1, content.find(']') - 1)));
        } else if (const std::size_t equals = content.find('='); equals != std::string_view::npos) {
            AddName(names.keys, Trim(content.substr(0, equals)));
            if (!valueSeen)
                names.value = Trim(content.substr(equals + 1));
            valueSeen = true;
        }
    }
    for (std::vector<std::string>* list : {&names.sections, &names.keys}) {
        if (!list->empty()) {
            std::string other = list->front();
            for (char& c : other)
                c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : Fold(c);
            list->push_back(other);
        }
    }
    names.sections.insert(names.sections.end(), {"WEIGHT_AND_BALANCE", "settings"});
    names.keys.insert(names.keys.end(), {"empty_weight", "new_key"});
    return names;
}

// The lookups a read makes, with what it promises of the value.
void CheckRead(std::string_view text, std::string_view section, std::string_view key)
{
    const std::optional<std::string_view> value = FindValue(text, section, key);
    if (!value)
        return;
    Require(value->data() >= text.data() && value->data() + value->size() <= text.data() + text.size(),
            "the value lies in the text");
    Require(value->find_first_of("\r\n") == std::string_view::npos, "the value is on one line");
    Require(Trim(*value) == *value, "the value is trimmed");
    static_cast<void>(profile::ParseInteger(*value));
}

// `after` is the text of lines `a` with one entry's line changed, or with one or two lines added in one place
// (a new entry, or a new section with it); every other line keeps its bytes, but for a last line
// without a line ending, which may gain one.
void CheckLines(const std::vector<Line>& a, std::string_view after, bool replaced)
{
    const std::vector<Line> b = Lines(after);
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix].content == b[prefix].content)
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix
           && a[a.size() - 1 - suffix].content == b[b.size() - 1 - suffix].content)
        ++suffix;
    if (replaced)
        Require(b.size() == a.size() && prefix + suffix + 1 >= a.size(), "a replaced entry changes one line");
    else
        Require(b.size() > a.size() && b.size() - a.size() <= 2 && prefix + suffix == a.size(),
                "a new entry adds its lines in one place");
    const auto endingKept = [&](std::size_t i, const Line& now) {
        return a[i].ending == now.ending || (i + 1 == a.size() && a[i].ending.empty());
    };
    for (std::size_t i = 0; i < prefix; ++i)
        Require(endingKept(i, b[i]), "the lines before keep their endings");
    for (std::size_t i = 0; i < suffix; ++i)
        Require(endingKept(a.size() - 1 - i, b[b.size() - 1 - i]), "the lines after keep their endings");
}

void CheckWrite(std::string_view text, const std::vector<Line>& lines, const Names& names, std::string_view section,
                std::string_view key, std::string_view value)
{
    if (!profile::IsWritableEntry(section, key, value))
        return;
    const std::string out = profile::SetValue(text, section, key, value);
    Require(FindValue(out, section, key) == value, "the entry reads back as written");
    Require(profile::SetValue(out, section, key, value) == out, "writing it again changes nothing");
    CheckLines(lines, out, FindValue(text, section, key).has_value());
    // The text's first names stand for all of them, to keep each run short.
    for (std::size_t s = 0; s < 2 && s < names.sections.size(); ++s) {
        for (std::size_t k = 0; k < 2 && k < names.keys.size(); ++k) {
            const std::string& otherSection = names.sections[s];
            const std::string& otherKey = names.keys[k];
            if (!SameName(otherSection, section) || !SameName(otherKey, key))
                Require(FindValue(out, otherSection, otherKey) == FindValue(text, otherSection, otherKey),
                        "the other entries read as before");
        }
    }
}

// A file in a scratch folder for the whole run, in memory where the system has a memory file system;
// removed at the end.
class ScratchFile {
public:
    ScratchFile()
    {
        folder_ = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/ini-fuzz-XXXXXX");
        if (!::mkdtemp(folder_.data()))
            std::abort();
        path_ = folder_ + "/Aircraft.cfg";
    }
    ~ScratchFile()
    {
        ::unlink(path_.c_str());
        ::rmdir(folder_.c_str());
    }
    const std::string& Path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

void CheckFileUpdate(std::string_view text)
{
    const profile::IniEntry save[] = {
        {"settings", "passengers", "43"},
        {"WEIGHT_AND_BALANCE", "station_load.0", "7310,0.000000,0.000000,0.000000"},
        {"fuel", "LEFTMAIN", "0.000000,-16.666667,0.000000,760,0.000000"},
        {"settings", "Fuel_Weight", "18250"},
    };
    std::string expected(text);
    for (const profile::IniEntry& entry : save)
        expected = profile::SetValue(expected, entry.section, entry.key, entry.value);

    static const ScratchFile scratch;
    std::ofstream(scratch.Path(), std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    profile::IniFile file(scratch.Path());
    file.WriteStrings(save);
    std::ifstream in(scratch.Path(), std::ios::binary);
    Require(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == expected,
            "the file holds the edits made in memory");
    Require(file.ReadInteger("SETTINGS", "passengers", -1) == 43, "the file reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<Line> lines = Lines(text);
    const Names names = NamesIn(lines);
    const std::string_view values[] = {"1", "", "a;b =", "'0x10'", names.value};
    std::size_t round = 0;
    for (const std::string& section : names.sections) {
        for (const std::string& key : names.keys) {
            CheckRead(text, section, key);
            CheckWrite(text, lines, names, section, key, values[round++ % std::size(values)]);
        }
    }
    CheckFileUpdate(text);
    return 0;
}
