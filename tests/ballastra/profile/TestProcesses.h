#pragma once

// POSIX-only test helpers: permission bits, inodes, a folder in memory, and running a piece of code in
// a forked child, as the unprivileged user "nobody", with process-wide limits of its own, side by side
// with others, or until it is killed.

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace profile::test {

mode_t ModeOf(const std::string& path);  // permission bits, links followed
ino_t InodeOf(const std::string& path);  // links followed

// A folder kept in memory (/dev/shm) where the system has one, else the temporary folder: for tests
// that write thousands of times, where flushing to a disk would only cost time.
std::string MemoryParent();

// A user to run as: its ids and its supplementary groups. Any ids will do, also ones no user has.
struct User {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups = {};
};

// The ids of the unprivileged user "nobody"; throws when there is none.
User Nobody();

// Runs `body` in a forked child that has dropped to `user` (with its supplementary groups) and returns
// its result (0..99; whatever the body throws counts as 99), 100 + the signal that ended the child,
// 200 when it could not drop to the user, or 255 when it could not be started.
int RunAs(User user, const std::function<int()>& body);

// RunAs in two steps, for a child that acts while the test goes on: StartAs returns the child's process
// id (-1 when it could not be started), WaitForChild its result.
pid_t StartAs(User user, const std::function<int()>& body);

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
