/*
 * Joins the INI text rules to the file store. Reads go through ReadValue, which loads the whole
 * file anew; writes narrow down to WriteFiles, which checks the entries, wraps each file's entries
 * in an edit callback and hands the batch to UpdateFiles. The object holds just a name, resolved
 * by FindPath on each call.
 */
#include "ballastra/profile/IniFile.h"

#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniInteger.h"
#include "ballastra/profile/IniText.h"

#include <optional>
#include <utility>
#include <vector>

namespace profile {

WriteError::WriteError(const std::string& fileName)
    : std::runtime_error("Unable to write to " + fileName)
{}

IniFile::IniFile(std::string name)
    : name_(std::move(name))
{}

const std::string& IniFile::FileName() const
{
    return name_;
}

std::optional<std::string> IniFile::ReadValue(std::string_view section, std::string_view key) const
{
    const std::optional<std::string> text = ReadFileBytes(FindPath(name_));
    if (!text)
        return std::nullopt;
    const std::optional<std::string_view> value = FindValue(*text, section, key);
    if (!value)
        return std::nullopt;
    // Copied out, since a view into `text` would dangle after the return.
    return std::string(*value);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const
{
    const std::optional<std::string> value = ReadValue(section, key);
    if (!value)
        return def;
    return ParseInteger(*value).value_or(def);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    const IniEntry entry{section, key, value};
    WriteStrings({&entry, 1});
}

void IniFile::WriteStrings(std::span<const IniEntry> entries)
{
    const IniFileEntries file{*this, entries};
    WriteFiles({&file, 1});
}

void WriteFiles(std::span<const IniFileEntries> files)
{
    std::vector<FileEdit> edits;
    edits.reserve(files.size());
    for (const IniFileEntries& file : files) {
        // This loop just collects edits, so a bad entry in the last file still throws before
        // UpdateFiles runs.
        for (const IniEntry& entry : file.entries)
            if (!IsWritableEntry(entry.section, entry.key, entry.value))
                throw WriteError(file.file.FileName());
        // The callback captures a span, not the entries; the caller's array must live until
        // UpdateFiles returns.
        edits.push_back({FindPath(file.file.FileName()),
                         [entries = file.entries](std::string_view text) { return SetValues(text, entries); }});
    }
    // `edits` has one element per file in the same order, so the failed index fits `files` too.
    if (const std::optional<std::size_t> failed = UpdateFiles(edits))
        throw WriteError(files[*failed].file.FileName());
}

}  // namespace profile
