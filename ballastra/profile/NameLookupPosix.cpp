/*
 * Finds a file whose name may be written in another case. The path as given wins if it exists;
 * otherwise its folder is read for an entry that differs in ASCII case only.
 */
#include "ballastra/profile/FileStore.h"

#include "ballastra/profile/AsciiCase.h"

#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace profile {
namespace {

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

}  // namespace

std::string FindPath(std::string_view name)
{
    const std::string path = NativePath(name);
    // lstat does not follow links, so a dangling symbolic link counts as found too.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        return path;

    // The folder part keeps its final '/', so the entry found is named as the path names its folder.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string_view base = std::string_view(path).substr(folder.size());
    const std::unique_ptr<DIR, CloseFolder> entries(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!entries)
        return path;
    std::optional<std::string> first;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view entryName(entry->d_name);
        // readdir gives no fixed order, so the bytewise smallest match is kept: "Aircraft.cfg"
        // before "aircraft.CFG".
        if (SameIgnoringAsciiCase(entryName, base) && (!first || entryName < *first))
            first = std::string(entryName);
    }
    return first ? folder + *first : path;
}

}  // namespace profile
