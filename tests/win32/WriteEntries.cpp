// A Windows program for UnprivilegedWineTest: in each folder named on the command line (at most seven),
// it sets the aircraft file's empty weight as the weight settings dialog does. Its exit code has bit n
// set when the write in the n-th folder went through, and clear when it was refused with the error that
// names the file; 254 stands for anything else.

#include "tests/ballastra/profile/TestFiles.h"

#include <windows.h>

int main(int argc, char** argv)
{
    if (argc > 8)
        return 254;
    int written = 0;
    for (int n = 1; n < argc; ++n) {
        if (!::SetCurrentDirectoryA(argv[n]))
            return 254;
        const int result = profile::test::WriteEmptyWeight(".\\Aircraft.cfg");
        if (result == profile::test::kWritten)
            written |= 1 << (n - 1);
        else if (result != profile::test::kRefused)
            return 254;
    }
    return written;
}
