// Entry of every gauge test program: `<test> <module file> [GoogleTest options]`.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/gauges/loader/GaugeTestMain.h"

namespace {
std::string path;
}

const std::string& gauge_test::ModulePath()
{
    return path;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <module file> [GoogleTest options]\n", argv[0]);
        return 2;
    }
    path = argv[1];
    return RUN_ALL_TESTS();
}
