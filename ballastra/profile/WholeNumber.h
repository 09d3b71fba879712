#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace profile {

// The whole number a text stands for when it is wholly a decimal number with an optional '+' or '-' sign
// that fits a signed 32-bit integer, else nothing ("", "-", "1.5", "12 ", "2147483648"). The INI reader
// reads decimal values so.
std::optional<std::int32_t> ParseDecimal(std::string_view text);

// As ParseDecimal, but a decimal number beyond the signed 32-bit range gives the nearest value in it
// ("99999999999" gives 2147483647, "-2147483649" gives -2147483648) instead of nothing. A spin edit reads
// its text so.
std::optional<std::int32_t> ParseDecimalToNearest(std::string_view text);

}  // namespace profile
