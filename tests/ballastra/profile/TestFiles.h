#pragma once

// File helpers for the tests that touch files: a scratch folder that is also the current directory,
// whole-file reads and writes, the usual write and its outcome. Portable; what needs POSIX processes and
// users is in TestProcesses.h.

#include "ballastra/profile/FileStore.h"
#include "ballastra/profile/Splice.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace profile::test {

// The system's temporary folder.
std::string TemporaryParent();

// A fresh folder under `parent`, made the current directory for its lifetime; removed with
// everything in it afterwards.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& parent = TemporaryParent());
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

std::string ReadBytes(const std::string& path);  // fails the test when unreadable
void WriteBytes(const std::string& path, std::string_view bytes);
std::vector<std::string> FolderEntries(const std::string& path);  // sorted names, no "." or ".."
// Makes the file read-only (no write permission for anyone; the read-only attribute on Windows), which
// the file store refuses for every user, root included.
void MakeReadOnly(const std::string& path);

// A file of more lines than one write call of any system takes pieces, and the splices that replace the
// first `removed` bytes of each of its lines by `inserted`: a file store has to write them all, in order.
std::string ManyLines();
Splices AtEveryLineStart(std::string_view text, std::size_t removed, std::string_view inserted);

// The write most file tests make, as the weight settings dialog makes it: the aircraft file's empty
// weight. Its usual edit grows the file in its middle, so that a write cut short would show.
std::string AircraftWithEmptyWeight(const std::string& value);
inline const std::string kOriginal = AircraftWithEmptyWeight("100");
inline const std::string kUpdated = AircraftWithEmptyWeight("43308");

// WriteEmptyWeight's results: the write went through, or it threw WriteError naming the file as given
// (98: a WriteError naming something else).
constexpr int kWritten = 0;
constexpr int kRefused = 1;
int WriteEmptyWeight(const std::string& name, std::int32_t value = 43308);

// Writes wait only briefly while it lives, for the turn and for programs holding the file, so that a write
// that meets a held turn or file is refused at once: the refusal is the same after any wait.
class BriefWriterWaits {
public:
    BriefWriterWaits()
        : previous_(SetWriterWaits({kBrief, kBrief}))
    {}
    ~BriefWriterWaits() { SetWriterWaits(previous_); }
    BriefWriterWaits(const BriefWriterWaits&) = delete;
    BriefWriterWaits& operator=(const BriefWriterWaits&) = delete;

private:
    static constexpr std::chrono::milliseconds kBrief{50};
    WriterWaits previous_;
};

}  // namespace profile::test
