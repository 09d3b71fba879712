#pragma once

// POSIX-only test helpers: permission bits, and running a piece of code in a forked child, as the
// unprivileged user "nobody" or with process-wide limits of its own.

#include <functional>
#include <string>
#include <sys/types.h>

namespace profile::test {

mode_t ModeOf(const std::string& path);  // permission bits, links followed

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
