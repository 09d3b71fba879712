/*
 * Starts another copy of the running program with a role on its command line, and later collects
 * its exit code, killing it if it outlasts the wait.
 */
#include "tests/win32/ChildProcesses.h"

#include <vector>

namespace profile::test {

HANDLE StartChild(const std::wstring& arguments)
{
    std::wstring program(MAX_PATH, L'\0');
    program.resize(::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    // The quotes keep a path with spaces in one argument, and the string is writable because
    // CreateProcessW may modify it.
    std::wstring command = L"\"" + program + L"\" --role " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return nullptr;
    ::CloseHandle(process.hThread);
    return process.hProcess;
}

int FinishChild(HANDLE child, DWORD milliseconds)
{
    DWORD code = 0;
    const bool ended =
        ::WaitForSingleObject(child, milliseconds) == WAIT_OBJECT_0 && ::GetExitCodeProcess(child, &code);
    if (!ended)
        ::TerminateProcess(child, 1);
    ::CloseHandle(child);
    return ended ? static_cast<int>(code) : -1;
}

}  // namespace profile::test
