#pragma once

// For the Linux tests that start Windows programs under Wine.

#include <algorithm>
#include <string>

namespace profile::test {

// How Windows programs name a Linux path: through drive Z:, the root of the file system.
inline std::string WindowsPath(const std::string& path)
{
    std::string windows = "Z:" + path;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
}

}  // namespace profile::test
