// The Windows profile tests: GoogleTest, unless the program was started as a child in a role.

#include "tests/win32/ChildProcesses.h"

#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--role") == 0)
        return profile::test::RunChildRole(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
