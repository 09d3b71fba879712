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

    // Sets every entry, as WriteFiles does for one file.
    void WriteStrings(std::span<const IniEntry> entries);

private:
    std::string name_;
};

// One file's entries in a write of several files.
struct IniFileEntries {
    const IniFile& file;
    std::span<const IniEntry> entries;
};

// Sets every file's entries as IniText's SetValues does, in their order, in one write of all the files
// as FileStore's UpdateFiles makes it: a missing file is created, and after a refusal or a crash each
// file holds either all of its entries or none; a refusal of any file writes none of them.
// Throws WriteError naming the file that cannot be written (read-only, unreadable, a directory of that
// name, a missing folder, another process writing there for too long, a full disk or any other I/O
// error; every file is then left as it was, but for the late failures UpdateFiles names, which leave
// the files before it written), and, before touching any file, naming the first file with a name or a
// value that could add or hide lines (see IsWritableEntry).
void WriteFiles(std::span<const IniFileEntries> files);

}  // namespace profile
