#include "ballastra/profile/IniText.h"

#include "ballastra/profile/AsciiCase.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace profile {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v';
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

namespace {

// Offsets into the text: [begin, end) is the line's content, [end, next) its line ending.
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

// Finds lines front to back. It remembers the next CR and the next LF it found, so that a text with one
// kind of line break only is searched for the other kind once, not to its end at every line.
class LineFinder {
public:
    explicit LineFinder(std::string_view text)
        : text_(text)
    {}

    // The line starting at `begin`, a line's start before the end of the text, and at or after the
    // line asked for before.
    Line At(std::size_t begin)
    {
        const std::size_t end = std::min(Next('\n', lf_, begin), Next('\r', cr_, begin));
        std::size_t next = end;
        if (next < text_.size())
            next += text_[next] == '\r' && next + 1 < text_.size() && text_[next + 1] == '\n' ? 2 : 1;
        return {begin, end, next};
    }

private:
    // No `c` in [from, at); at `at` there is one, or the text ends.
    struct Found {
        std::size_t from = 1;
        std::size_t at = 0;
    };

    std::size_t Next(char c, Found& found, std::size_t from)
    {
        if (from < found.from || from > found.at) {
            const void* hit = std::memchr(text_.data() + from, c, text_.size() - from);
            found = {from, hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data()) : text_.size()};
        }
        return found.at;
    }

    std::string_view text_;
    Found lf_;
    Found cr_;
};

// The start of the first line at or after `from`, a line's start, whose first non-blank byte is '[';
// the text's size when there is none. Only the '[' are looked at, and the blanks before them.
std::size_t NextHeader(std::string_view text, std::size_t from)
{
    for (std::size_t pos = from; pos < text.size();) {
        const void* hit = std::memchr(text.data() + pos, '[', text.size() - pos);
        if (!hit)
            break;
        const std::size_t bracket = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        std::size_t start = bracket;
        while (start > from && IsBlank(text[start - 1]))
            --start;
        if (start == from || text[start - 1] == '\r' || text[start - 1] == '\n')
            return start;
        pos = bracket + 1;
    }
    return text.size();
}

// A key looked for in a section, and where its first entry there stands, with its trimmed value.
struct KeyFind {
    explicit KeyFind(std::string_view key, std::string_view newValue = {})
        : key(key),
          newValue(newValue)
    {}

    std::string_view key;
    std::string_view newValue;  // the value a write sets
    std::optional<Line> line;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

// A section looked for, with the keys looked for in it: where its first header stands and the last entry
// under that header (the line a new entry goes after, else the header).
struct SectionFind {
    explicit SectionFind(std::string_view section)
        : section(section)
    {}

    std::string_view section;
    std::vector<KeyFind> keys;
    std::optional<Line> header;
    std::optional<Line> lastEntry;
};

// Goes through the lines of `section` from `pos`, the line after its header, and returns the start of
// the next header, or the text's size.
std::size_t FindEntries(std::string_view text, LineFinder& lines, std::size_t pos, SectionFind& section)
{
    while (pos < text.size()) {
        const Line line = lines.At(pos);
        const std::string_view content = text.substr(line.begin, line.end - line.begin);
        const std::size_t first = content.find_first_not_of(" \t\v");
        if (first != std::string_view::npos && content[first] == '[')
            return pos;
        pos = line.next;
        if (first == std::string_view::npos || content[first] == ';')
            continue;
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos)
            continue;
        section.lastEntry = line;
        const std::string_view key = TrimBlanks(content.substr(0, equals));
        for (KeyFind& find : section.keys) {
            if (find.line || !SameIgnoringAsciiCase(find.key, key))
                continue;
            const std::string_view value = TrimBlanks(content.substr(equals + 1));
            find.line = line;
            find.valueBegin = static_cast<std::size_t>(value.data() - text.data());
            find.valueEnd = find.valueBegin + value.size();
            break;
        }
    }
    return pos;
}

// Finds every section of `sections`, and their keys, in one pass over the text.
void Find(std::string_view text, std::vector<SectionFind>& sections)
{
    LineFinder lines(text);
    std::size_t missing = sections.size();
    for (std::size_t pos = 0; missing > 0;) {
        pos = NextHeader(text, pos);
        if (pos == text.size())
            return;
        const Line header = lines.At(pos);
        pos = header.next;
        std::string_view name = text.substr(header.begin, header.end - header.begin);
        name.remove_prefix(name.find('[') + 1);
        name = TrimBlanks(name.substr(0, name.find(']')));
        const auto section = std::find_if(sections.begin(), sections.end(), [&](const SectionFind& s) {
            return !s.header && SameIgnoringAsciiCase(s.section, name);
        });
        if (section == sections.end())
            continue;  // another section, or a later one of a name already found
        section->header = header;
        --missing;
        pos = FindEntries(text, lines, pos, *section);
    }
}

// The text's own line ending: that of its first line, CRLF when no line has one.
std::string_view LineEnding(std::string_view text)
{
    if (text.empty())
        return "\r\n";
    const Line first = LineFinder(text).At(0);
    return first.next > first.end ? text.substr(first.end, first.next - first.end) : std::string_view("\r\n");
}

void AppendEntryLine(std::string& out, const KeyFind& key)
{
    out.append(key.key).append("=").append(key.newValue);
}

bool HasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

bool IsPadded(std::string_view s)
{
    return !s.empty() && (IsBlank(s.front()) || IsBlank(s.back()));
}

}  // namespace

std::optional<std::string_view> FindValue(std::string_view text, std::string_view section, std::string_view key)
{
    std::vector<SectionFind> sections{SectionFind(section)};
    sections.front().keys.emplace_back(key);
    Find(text, sections);
    const KeyFind& found = sections.front().keys.front();
    if (!found.line)
        return std::nullopt;
    return text.substr(found.valueBegin, found.valueEnd - found.valueBegin);
}

// Entries set one after the other only ever replace the value of an entry of the text, add entry lines
// after the last entry of a section of the text (or its header), or add sections at the end; so each
// section and each key in it is settled once, on the text as it is, with the last value given for it. A
// key added by an earlier entry is the one a later entry sets again; a section added by one is the one
// a later one adds to.
Splices SetValues(std::string_view text, std::span<const IniEntry> entries)
{
    std::vector<SectionFind> sections;
    for (const IniEntry& entry : entries) {
        auto section = std::find_if(sections.begin(), sections.end(), [&](const SectionFind& s) {
            return SameIgnoringAsciiCase(s.section, entry.section);
        });
        if (section == sections.end())
            section = sections.emplace(sections.end(), entry.section);
        const auto key = std::find_if(section->keys.begin(), section->keys.end(),
                                      [&](const KeyFind& k) { return SameIgnoringAsciiCase(k.key, entry.key); });
        if (key == section->keys.end())
            section->keys.emplace_back(entry.key, entry.value);
        else
            key->newValue = entry.value;
    }
    Find(text, sections);

    const std::string_view eol = LineEnding(text);
    Splices splices;
    std::string atEnd;  // goes after the text's last byte, after every other splice
    for (const SectionFind& section : sections) {
        if (!section.header)
            continue;
        const Line& anchor = section.lastEntry ? *section.lastEntry : *section.header;
        const bool anchorEnds = anchor.next > anchor.end;
        // A lone CR before the LF of the line that follows would join it into one line ending.
        const std::string_view newEol =
            eol == "\r" && anchor.next < text.size() && text[anchor.next] == '\n' ? "\r\n" : eol;
        std::string added;
        for (const KeyFind& key : section.keys) {
            if (key.line) {
                if (text.substr(key.valueBegin, key.line->end - key.valueBegin) != key.newValue)
                    splices.push_back({key.valueBegin, key.line->end, std::string(key.newValue)});
            } else if (anchorEnds) {
                AppendEntryLine(added, key);
                added.append(newEol);
            } else {  // after the last line, which has no line ending: neither has the last new one
                AppendEntryLine(added.append(eol), key);
            }
        }
        if (added.empty())
            continue;
        if (anchorEnds)
            splices.push_back({anchor.next, anchor.next, std::move(added)});
        else
            atEnd = std::move(added);  // only one section holds the last line
    }
    std::sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) { return a.begin < b.begin; });

    // A new section's lines, joined by line endings, follow one more where the text does not end with
    // one, and otherwise end with one.
    const bool endsWithLineEnding = text.empty() || text.back() == '\r' || text.back() == '\n';
    for (const SectionFind& section : sections) {
        if (section.header)
            continue;
        std::string lines;
        lines.append("[").append(section.section).append("]");
        for (const KeyFind& key : section.keys)
            AppendEntryLine(lines.append(eol), key);
        if (endsWithLineEnding)
            atEnd.append(lines).append(eol);
        else
            atEnd.append(eol).append(lines);
    }
    if (!atEnd.empty())
        splices.push_back({text.size(), text.size(), std::move(atEnd)});
    return splices;
}

std::string SetValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value)
{
    const IniEntry entry{section, key, value};
    return Applied(text, SetValues(text, {&entry, 1}));
}

bool IsWritableEntry(std::string_view section, std::string_view key, std::string_view value)
{
    return !HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value)
           && section.find(']') == std::string_view::npos && key.find('=') == std::string_view::npos
           && !IsPadded(section) && !IsPadded(key) && (key.empty() || (key.front() != '[' && key.front() != ';'));
}

}  // namespace profile
