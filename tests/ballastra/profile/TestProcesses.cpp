/*
 * Reads file modes and inodes for tests, and runs callables in forked children whose outcome comes
 * back as a single int. The starting functions fork through StartChild, which runs a setup step
 * before the body, and WaitForChild turns the wait status into the int. A started child stays a
 * zombie until WaitForChild collects it.
 */
#include "tests/ballastra/profile/TestProcesses.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace profile::test {

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

ino_t InodeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_ino;
}

std::string MemoryParent()
{
    return ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path().string();
}

User Nobody()
{
    const passwd* entry = ::getpwnam("nobody");
    if (!entry)
        throw std::runtime_error("no user nobody");
    return {entry->pw_uid, entry->pw_gid};
}

namespace {

pid_t StartChild(const std::function<bool()>& setup, const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!setup())
            ::_exit(200);
        // The catch leaves 99 in place, so an exception cannot unwind into the child's copy of the
        // test runner; _exit also skips that copy's exit handlers. Only the low eight bits
        // survive: a body returning 256 would read as 0.
        int result = 99;
        try {
            result = body();
        } catch (...) {
        }
        ::_exit(result);
    }
    return pid;
}

}  // namespace

int WaitForChild(pid_t child)
{
    int status = 0;
    // The sign is tested first because waitpid(-1) would wait for any child at all.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return 255;
    if (WIFSIGNALED(status))
        return 100 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

pid_t StartAs(User user, const std::function<int()>& body)
{
    return StartChild(
        [user] {
            // The order matters: once setuid has given up root, setgroups and setgid would be
            // refused. An empty group list drops the inherited supplementary groups.
            return ::setgroups(user.groups.size(), user.groups.data()) == 0 && ::setgid(user.gid) == 0
                   && ::setuid(user.uid) == 0 && ::geteuid() == user.uid;
        },
        body);
}

int RunAs(User user, const std::function<int()>& body)
{
    return WaitForChild(StartAs(std::move(user), body));
}

int RunInChild(const std::function<int()>& body)
{
    return WaitForChild(StartInChild(body));
}

pid_t StartInChild(const std::function<int()>& body)
{
    return StartChild([] { return true; }, body);
}

bool KillWhileRunning(const std::function<void()>& body, std::chrono::microseconds delay)
{
    int started[2];
    if (::pipe(started) != 0)
        return false;
    const pid_t child = StartInChild([&] {
        ::close(started[0]);
        const int told = static_cast<int>(::write(started[1], "!", 1));
        (void)told;
        for (;;)
            body();
        return 0;
    });
    ::close(started[1]);
    char sign = 0;
    // With the parent's write end closed, a child that dies before writing makes this read return
    // 0 instead of blocking.
    const bool running = child > 0 && ::read(started[0], &sign, 1) == 1;
    ::close(started[0]);
    if (running) {
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
    }
    // The wait stands left of && so that the child is reaped even when it never reported. A
    // throwing body gives 99, not 109, and so false.
    return WaitForChild(child) == 100 + SIGKILL && running;
}

}  // namespace profile::test
