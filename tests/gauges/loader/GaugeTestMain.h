// The module under test: the path a gauge test program is started with.
#pragma once

#include <string>

namespace gauge_test {

const std::string& ModulePath();

}  // namespace gauge_test
