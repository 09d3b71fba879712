#include "tests/ballastra/profile/TestProcesses.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace profile::test {

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

User Nobody()
{
    const passwd* entry = ::getpwnam("nobody");
    if (!entry)
        throw std::runtime_error("no user nobody");
    return {entry->pw_uid, entry->pw_gid};
}

namespace {

int RunChild(const std::function<bool()>& setup, const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!setup())
            ::_exit(200);
        int result = 99;
        try {
            result = body();
        } catch (...) {
        }
        ::_exit(result);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return 255;
    if (WIFSIGNALED(status))
        return 100 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace

int RunAs(User user, const std::function<int()>& body)
{
    return RunChild(
        [user] {
            return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0
                   && ::geteuid() == user.uid;
        },
        body);
}

int RunInChild(const std::function<int()>& body)
{
    return RunChild([] { return true; }, body);
}

}  // namespace profile::test
