#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace profile {

// An entry's value (already trimmed of blanks) without one pair of enclosing matching quotes (both '"'
// or both '\''), as the platform's profile functions hand out every value.
std::string_view Unquoted(std::string_view value);

// The whole number an entry's value (already trimmed of blanks) stands for, or nothing.
// The Unquoted value must be wholly a decimal number with an optional '+' or '-' sign, or "0x", "0X"
// or "$" followed by 1 to 8 hexadecimal digits, read as a 32-bit two's-complement pattern
// ("0xFFFFFFFF" is -1). A decimal number outside the signed 32-bit range, an empty text and any
// trailing text give nothing.
std::optional<std::int32_t> ParseInteger(std::string_view value);

}  // namespace profile
