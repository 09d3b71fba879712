#pragma once

// The Windows profile tests start copies of their own program in a role (a writer that other writers
// meet, a writer to be killed); main() hands such a start to RunChildRole instead of GoogleTest.

#include <windows.h>

#include <string>

namespace profile::test {

// Starts this program as "<program> --role <arguments>"; the process handle, or null when it cannot.
HANDLE StartChild(const std::wstring& arguments);

// Waits for a child started by StartChild and closes its handle; its exit code, or -1 when it had not
// ended within `milliseconds`.
int FinishChild(HANDLE child, DWORD milliseconds);

// Runs the role named in argv[2] with the arguments after it; its exit code.
int RunChildRole(int argc, char** argv);

}  // namespace profile::test
