/*
 * Raises a counter in one file and puts the new count into a second, both handed to UpdateFiles as
 * one update. The second edit uses the count the first one worked out, so their order matters.
 */
#include "tests/win32/CountedSave.h"

#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/IniInteger.h"
#include "ballastra/profile/IniText.h"

namespace profile::test {

int CountedSave(const std::string& writer, std::string& previous)
{
    std::string count;
    const FileEdit files[] = {
        {FindPath(".\\Ballastra.cfg"),
         [&](std::string_view text) {
             const std::optional<std::string_view> value = FindValue(text, "writers", "count");
             // A missing or unreadable count is taken as 0, so the first save writes 1.
             count = std::to_string((value ? ParseInteger(*value).value_or(0) : 0) + 1);
             previous = std::string(FindValue(text, "writers", "last").value_or(""));
             const IniEntry entries[] = {{"writers", "count", count}, {"writers", "last", writer}};
             return SetValues(text, entries);
         }},
        {FindPath(".\\Aircraft.cfg"),
         [&](std::string_view text) {
             const IniEntry entry{"writers", "count", count};
             return SetValues(text, {&entry, 1});
         }},
    };
    return UpdateFiles(files) ? -1 : std::stoi(count);
}

}  // namespace profile::test
