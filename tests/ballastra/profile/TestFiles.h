#pragma once

// File helpers for the INI tests: a scratch folder that is also the current directory, whole-file
// reads and writes, and running a piece of code as an unprivileged user.

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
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
mode_t ModeOf(const std::string& path);                           // permission bits, links followed

// The ids of the unprivileged user "nobody"; throws when there is none.
struct User {
    uid_t uid;
    gid_t gid;
};
User Nobody();

// Runs `body` in a forked child that has dropped to `user` (no supplementary groups) and returns
// its result (0..99; whatever the body throws counts as 99), 100 + the signal that ended the child,
// 200 when it could not drop to the user, or 255 when it could not be started.
int RunAs(User user, const std::function<int()>& body);

// Runs `body` in a forked child as the current user, for process-wide limits such as
// RLIMIT_FSIZE. Same results as RunAs.
int RunInChild(const std::function<int()>& body);

}  // namespace profile::test
