#pragma once

// The INI text itself, as bytes in memory: finding an entry's value and editing entries.
// No file access here; IniFile does that around these functions.
//
// The text is split into lines at LF, CRLF or a lone CR. Blanks are space, tab and vertical tab.
// A line whose first non-blank byte is '[' opens a section named by the text up to the first ']'
// (or to the end of the line), blanks trimmed; the rest of such a line is ignored. A line whose
// first non-blank byte is ';' is a comment. Any other line holding '=' is an entry: its key is the
// text before the first '=', its value the text after it, both with blanks trimmed. Lines before
// the first section belong to none. Names match ASCII case-insensitively; only the first section
// of a name is looked at, and in it the first entry of a key.
//
// Each function goes through the text once, and through the lines of a section only where it needs an
// entry of that section: from one section to the next it only looks for the next '['.

#include "ballastra/profile/Splice.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace profile {

// Whether c is a blank: space, tab or vertical tab.
bool IsBlank(char c);

// `s` without the blanks at its start and its end.
std::string_view TrimBlanks(std::string_view s);

// One entry to set.
struct IniEntry {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// The trimmed value of `key` in `section`, or nothing when the section or the key is missing.
// The view points into `text`.
std::optional<std::string_view> FindValue(std::string_view text, std::string_view section, std::string_view key);

// The splices that set every entry of `entries`, in their order, each as SetValue sets one; a later
// entry sees the text as the earlier ones left it (an entry added by one is the entry a later one of the
// same key replaces). No splice for an entry that already holds its value. The caller has checked every
// entry with IsWritableEntry.
Splices SetValues(std::string_view text, std::span<const IniEntry> entries);

// `text` with `key` in `section` set to `value`, every other byte kept:
// - an existing entry keeps its bytes up to its value (key, spacing, '=', blanks after it) and its
//   line ending; the old value, and anything after it on that line, is replaced;
// - a missing key becomes a line "key=value" right after the last entry of the section, or right
//   after its header when it has none;
// - a missing section becomes "[section]" and "key=value" at the end of the text.
// New lines end like the text's first line (CRLF when it has no line ending), but a new entry
// ends in CRLF where a lone CR would join the LF of the line after it. A text that does not end
// with a line ending still does not afterwards. The caller has checked the names and value
// with IsWritableEntry.
std::string SetValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

// Whether SetValue can store this entry so that it reads back as written and adds no other line:
// no CR or LF anywhere; no ']' in the section name and no '=' in the key; neither name starts or
// ends with a blank; the key does not start with '[' or ';'.
bool IsWritableEntry(std::string_view section, std::string_view key, std::string_view value);

}  // namespace profile
