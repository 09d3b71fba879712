// A Windows program for MixedWritersTest: "CountedSaves <folder> <saves>" makes the file "wine.ready" in the
// folder once it runs, waits (at most a minute) for a file "go" there, then makes that many counted saves
// in the folder, a millisecond apart. Exit code 0 when every save went through, 1 when one was refused, 2
// for anything else.

#include "tests/win32/CountedSave.h"

#include <windows.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 || !::SetCurrentDirectoryA(argv[1]))
        return 2;
    const HANDLE ready =
        ::CreateFileA("wine.ready", GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (ready == INVALID_HANDLE_VALUE)
        return 2;
    ::CloseHandle(ready);
    for (int waited = 0; ::GetFileAttributesA("go") == INVALID_FILE_ATTRIBUTES; ++waited) {
        if (waited == 60000)
            return 2;
        ::Sleep(1);
    }
    std::string previous;
    for (int save = std::atoi(argv[2]); save > 0; --save) {
        if (profile::test::CountedSave("wine", previous) < 0)
            return 1;
        ::Sleep(1);  // a writer that saves without a break would keep the other from its turn
    }
    return 0;
}
