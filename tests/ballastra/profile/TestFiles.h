#pragma once

// File helpers for the INI tests: a scratch folder that is also the current directory, whole-file
// reads and writes, and running a piece of code as an unprivileged user.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace profile::test {

// The system's temporary folder.
std::string TemporaryParent();
// A folder kept in memory (/dev/shm) where the system has one, else the temporary folder: for tests
// that write thousands of times, where flushing to a disk would only cost time.
std::string MemoryParent();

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
mode_t ModeOf(const std::string& path);                           // permission bits, links followed
ino_t InodeOf(const std::string& path);                           // links followed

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

// RunInChild in two steps, for children that run side by side: StartInChild returns the child's
// process id (-1 when it could not be started), WaitForChild its result.
pid_t StartInChild(const std::function<int()>& body);
int WaitForChild(pid_t child);

// Runs `body` over and over in a forked child and kills the child with SIGKILL `delay` after its
// first run began. Returns whether the kill ended it (false: the body threw, or no child started).
bool KillWhileRunning(const std::function<void()>& body, std::chrono::microseconds delay);

}  // namespace profile::test
