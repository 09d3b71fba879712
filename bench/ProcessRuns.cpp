/*
 * Forks and executes a program with its standard output and error on two pipes, reads both to
 * their ends, then reaps it and turns exit status and resource usage into a ProcessRun. The parent
 * closes its write ends before Drain, which would otherwise never see an end. Drain comes before
 * wait4, because a child blocked on a full pipe would never exit.
 */
#include "bench/ProcessRuns.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Reads both pipes to their ends.
void Drain(int out, int err, std::string& output, std::string& errors)
{
    // Both pipes are polled together: reading one to its end first could hang once the child fills
    // the other.
    pollfd fds[] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* into[] = {&output, &errors};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("poll failed");
        }
        for (int i = 0; i < 2; ++i) {
            // A hang-up also sets revents, so a pipe closed without data still reaches read, which
            // returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                // poll ignores negative descriptors, so a finished pipe drops out while the other
                // goes on.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

ProcessRun RunProcess(const std::vector<std::string>& command, const std::filesystem::path& folder,
                      const Environment& environment)
{
    int out[2];
    int err[2];
    // The copies dup2 makes at 1 and 2 do not inherit O_CLOEXEC and so survive execve; the
    // original ends close there.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    for (const auto& [name, value] : environment)
        variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const std::string where = folder.string();

    const Clock::time_point start = Clock::now();
    variables.push_back(
        std::string(kStartVariable) + "="
        + std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count()));
    // Pointers are taken only after the last push_back, which may move the strings.
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // _exit skips the exit handlers and buffered output copied from the parent. Code 126 means
        // the set-up failed, 127 that execve returned.
        if (::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0 || ::chdir(where.c_str()) != 0)
            ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    if (child < 0)
        throw std::runtime_error("fork failed");
    ProcessRun run{};
    std::string errors;
    Drain(out[0], err[0], run.output, errors);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Linux reports ru_maxrss in KiB: 51200 becomes 50 MiB.
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    // The message shows the raw wait status, not the exit code: code 127 appears as 32512.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command.front() + " failed (status " + std::to_string(status) + "):\n" + errors);
    return run;
}

}  // namespace bench
