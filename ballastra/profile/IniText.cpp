#include "ballastra/profile/IniText.h"

#include <optional>

namespace profile {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v';
}

// Only ASCII letters fold: the files are bytes in no known code page.
char FoldCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Offsets into the text: [begin, end) is the line's content, [end, next) its line ending.
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

Line LineAt(std::string_view text, std::size_t begin)
{
    std::size_t end = begin;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    std::size_t next = end;
    if (next < text.size())
        next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
    return {begin, end, next};
}

// What a lookup found: the line a new entry goes after (the section's last entry, else its
// header; none when the section is missing), and the entry of the key with its trimmed value.
struct Location {
    std::optional<Line> anchor;
    std::optional<Line> entry;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

Location Locate(std::string_view text, std::string_view section, std::string_view key)
{
    Location found;
    bool inSection = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const Line line = LineAt(text, pos);
        pos = line.next;
        const std::string_view content = text.substr(line.begin, line.end - line.begin);
        std::size_t first = 0;
        while (first < content.size() && IsBlank(content[first]))
            ++first;
        if (first == content.size())
            continue;
        if (content[first] == '[') {
            if (inSection)
                break;  // a later section of the same name is never looked at
            std::string_view name = content.substr(first + 1);
            name = name.substr(0, name.find(']'));
            if (SameName(TrimBlanks(name), section)) {
                inSection = true;
                found.anchor = line;
            }
            continue;
        }
        if (!inSection || content[first] == ';')
            continue;
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos)
            continue;
        found.anchor = line;
        if (SameName(TrimBlanks(content.substr(0, equals)), key)) {
            const std::string_view value = TrimBlanks(content.substr(equals + 1));
            found.entry = line;
            found.valueBegin = static_cast<std::size_t>(value.data() - text.data());
            found.valueEnd = found.valueBegin + value.size();
            break;
        }
    }
    return found;
}

// The text's own line ending: that of its first line, CRLF when no line has one.
std::string_view LineEnding(std::string_view text)
{
    const Line first = LineAt(text, 0);
    return first.next > first.end ? text.substr(first.end, first.next - first.end) : std::string_view("\r\n");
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
    const Location found = Locate(text, section, key);
    if (!found.entry)
        return std::nullopt;
    return text.substr(found.valueBegin, found.valueEnd - found.valueBegin);
}

std::string SetValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value)
{
    const Location found = Locate(text, section, key);
    std::string out;
    out.reserve(text.size() + section.size() + key.size() + value.size() + 8);

    if (found.entry) {
        out.append(text.substr(0, found.valueBegin)).append(value).append(text.substr(found.entry->end));
        return out;
    }

    const std::string_view eol = LineEnding(text);
    if (found.anchor) {
        const Line& after = *found.anchor;
        if (after.next > after.end) {
            // A lone CR before the LF of the line that follows would join it into one line ending.
            const bool joins = eol == "\r" && after.next < text.size() && text[after.next] == '\n';
            out.append(text.substr(0, after.next)).append(key).append("=").append(value).append(joins ? "\r\n" : eol);
            out.append(text.substr(after.next));
        } else {  // the last line, without a line ending: the new line becomes the last one
            out.append(text).append(eol).append(key).append("=").append(value);
        }
        return out;
    }

    const bool endsWithLineEnding = text.empty() || text.back() == '\r' || text.back() == '\n';
    out.append(text);
    if (!endsWithLineEnding)
        out.append(eol);
    out.append("[").append(section).append("]").append(eol).append(key).append("=").append(value);
    if (endsWithLineEnding)
        out.append(eol);
    return out;
}

bool IsWritableEntry(std::string_view section, std::string_view key, std::string_view value)
{
    return !HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value)
           && section.find(']') == std::string_view::npos && key.find('=') == std::string_view::npos
           && !IsPadded(section) && !IsPadded(key) && (key.empty() || (key.front() != '[' && key.front() != ';'));
}

}  // namespace profile
