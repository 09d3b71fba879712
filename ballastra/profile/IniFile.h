#pragma once

// The program's access to its INI files: one object per file, named as the program names it.

#include "ballastra/profile/IniText.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace profile {

// A write the system refused. what() is "Unable to write to " followed by the file's name as the
// program names it, e.g. "Unable to write to .\Aircraft.cfg" (no final period).
class WriteError : public std::runtime_error {
public:
    explicit WriteError(const std::string& fileName);
};

// One INI file, named as the program names it (".\\Aircraft.cfg"): backslashes separate folders,
// so that name opens "./Aircraft.cfg" in the current directory, or the one file there whose name
// matches it without regard to case (FindPath in FileStore.h). Every call finds the file afresh,
// opens it, does its work and releases it; nothing is cached or locked between calls. The text rules
// (sections, entries, matching, where writes go) are those of IniText.h.
class IniFile {
public:
    explicit IniFile(std::string name);

    // The name as given to the constructor.
    const std::string& FileName() const;

    // The entry's value with its blanks trimmed (quotes and all), or nothing when the file (missing,
    // a directory, unreadable), the section or the key is missing. Never throws.
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;

    // The entry's value read as a whole number by the rules of ParseInteger (IniInteger.h), or
    // `def` when the file (missing, a directory, unreadable), the section, the key or a valid
    // number is missing. Never throws.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;

    // Writes `value` in plain decimal, with a leading '-' when negative; as WriteString.
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

    // Sets the entry to `value`; as WriteStrings with this one entry.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Sets every entry as IniText's SetValues does, in their order, in one update of the file as
    // FileStore's UpdateFile does it: the file is created when missing, and it holds either all of
    // the entries or, after a refusal or a crash, none of them.
    // Throws WriteError when the file cannot be written (read-only, unreadable, a directory of
    // that name, a missing folder, another process updating it for too long, a full disk or any
    // other I/O error; the file is then left as it was, but for the two late failures UpdateFile
    // names), and, before touching the file, when a name or a value could add or hide lines (see
    // IsWritableEntry).
    void WriteStrings(std::span<const IniEntry> entries);

private:
    std::string name_;
};

}  // namespace profile
