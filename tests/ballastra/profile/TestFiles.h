#pragma once

// File helpers for the tests that touch files: a scratch folder that is also the current directory,
// whole-file reads and writes. Portable; what needs POSIX processes and users is in TestProcesses.h.

#include <string>
#include <string_view>
#include <vector>

namespace profile::test {

// A fresh folder under the system's temporary folder, made the current directory for its
// lifetime; removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder();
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

}  // namespace profile::test

#ifndef _WIN32
#include "tests/ballastra/profile/TestProcesses.h"
#endif
