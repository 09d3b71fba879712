/*
 * Builds the save's entries and performs the floor's version of it. AircraftFileSave filters the
 * full plan down to the aircraft file, FloorAircraftFileSave respells those keys, and FloorSave
 * splices the new values between untouched stretches of the text it read. The splice list only
 * points into that text and the entries, so both must outlive the write.
 */
#include "bench/Saves.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace bench {
namespace {

// The sample aircraft file's spelling of the keys a save writes.
struct Spelling {
    std::string_view program;
    std::string_view file;
};
// Matching is exact, and a key without a row here is left out of the floor's lines.
constexpr Spelling kFileSpellings[] = {
    {"station_load.0", "station_load.0"}, {"LEFTMAIN", "LeftMain"}, {"LEFTAUX", "LeftAux"},
    {"RIGHTMAIN", "RightMain"},           {"RIGHTAUX", "RightAux"},
};

bool ReadWhole(int fd, char* buffer, std::size_t size)
{
    // read may deliver less than asked, so it is repeated; an end before `size` bytes counts as
    // failure.
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Takes the list by value because partial writes shorten its pieces.
bool WriteWhole(int fd, std::vector<iovec> pieces)
{
    for (std::size_t first = 0; first < pieces.size();) {
        // writev refuses more than IOV_MAX pieces in one call.
        const int count = static_cast<int>(std::min<std::size_t>(pieces.size() - first, IOV_MAX));
        ssize_t n = ::writev(fd, &pieces[first], count);
        if (n < 0)
            return false;
        // Skips what was written in full. With pieces of 10, 5 and 20 bytes and n = 12, the first
        // is dropped, n becomes 2, and the second resumes 2 bytes in with 3 left.
        while (first < pieces.size() && static_cast<std::size_t>(n) >= pieces[first].iov_len)
            n -= static_cast<ssize_t>(pieces[first++].iov_len);
        if (first < pieces.size()) {
            pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + n;
            pieces[first].iov_len -= static_cast<std::size_t>(n);
        }
    }
    return true;
}

}  // namespace

core::WritePlan AircraftFileSave(int round)
{
    // Even rounds give 43 and 18250, odd ones 44 and 18226.
    const int odd = round % 2;
    core::WritePlan plan;
    for (core::EntryWrite& entry : core::LoadWrites(43 + odd, 18250 - 24 * odd))
        if (entry.file == std::string_view(core::kAircraftFile))
            plan.push_back(std::move(entry));
    return plan;
}

std::vector<FloorEntry> FloorAircraftFileSave(int round)
{
    std::vector<FloorEntry> entries;
    for (const core::EntryWrite& entry : AircraftFileSave(round))
        for (const Spelling& spelling : kFileSpellings)
            if (spelling.program == entry.key)
                entries.push_back({std::string(spelling.file), entry.value});
    return entries;
}

bool FloorSave(const std::string& path, const std::vector<FloorEntry>& entries)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (file < 0 || ::fstat(file, &st) != 0)
        return false;
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    // malloc leaves the buffer unfilled, sparing a pass over memory that the read overwrites
    // anyway.
    const std::unique_ptr<char, decltype(&std::free)> buffer(static_cast<char*>(std::malloc(size)), &std::free);
    const bool read = buffer && ReadWhole(file, buffer.get(), size);
    ::close(file);
    if (!read)
        return false;

    const std::string_view text(buffer.get(), size);
    std::vector<iovec> pieces;
    std::size_t kept = 0;
    for (const FloorEntry& entry : entries) {
        // The search starts where the last value ended, so entries must come in file order; one
        // standing earlier is not found and fails the save.
        const std::size_t line = text.find("\n" + entry.key, kept);
        if (line == std::string_view::npos)
            return false;
        std::size_t value = text.find('=', line) + 1;
        while (text[value] == ' ')
            ++value;
        const std::size_t end = text.find_first_of("\r\n", value);
        // Each entry adds the text up to its value, spaces after '=' included, then the new value.
        // For "LeftMain= 50\r\n" the old "50" is skipped and "\r\n" opens the next stretch. Five
        // entries make 11 pieces with the tail.
        pieces.push_back({const_cast<char*>(text.data() + kept), value - kept});
        pieces.push_back({const_cast<char*>(entry.value.data()), entry.value.size()});
        kept = end;
    }
    pieces.push_back({const_cast<char*>(text.data() + kept), size - kept});

    const std::string temporary = path + ".floor";
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        return false;
    // The data is flushed before the rename, so that a crash cannot leave the file's name on
    // unwritten contents.
    const bool written = WriteWhole(out, std::move(pieces)) && ::fsync(out) == 0;
    // close stands first so that the descriptor is released even when writing failed.
    if (::close(out) != 0 || !written || ::rename(temporary.c_str(), path.c_str()) != 0)
        return false;
    const std::size_t slash = path.rfind('/');
    // The slash is kept so that a file directly under the root gives "/" and not an empty path.
    const std::string folderPath = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Flushing the folder makes the rename itself durable. If this fails the result is false,
    // though the file has already been replaced.
    const bool flushed = folder >= 0 && ::fsync(folder) == 0;
    if (folder >= 0)
        ::close(folder);
    return flushed;
}

}  // namespace bench
