#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

// The whole number a text stands for when it is wholly a decimal number with an optional '+' or '-' sign
// that fits a signed 32-bit integer, else nothing ("", "-", "1.5", "12 ", "2147483648"). A spin edit reads
// its text so, and the INI reader reads decimal values so.
std::optional<std::int32_t> ParseDecimal(std::string_view text);

}  // namespace core
