#include "ballastra/profile/WholeNumber.h"

namespace profile {
namespace {

// The decimal number in `text`; one beyond the signed 32-bit range gives its nearest end when `toNearest`,
// else nothing.
std::optional<std::int32_t> Parse(std::string_view text, bool toNearest)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    // Magnitudes are gathered in 64 bits and stop growing as soon as no 32-bit value can come out.
    const std::int64_t limit = negative ? std::int64_t{INT32_MAX} + 1 : INT32_MAX;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (c - '0');
    }
    if (magnitude > limit) {
        if (!toNearest)
            return std::nullopt;
        magnitude = limit;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> ParseDecimal(std::string_view text)
{
    return Parse(text, false);
}

std::optional<std::int32_t> ParseDecimalToNearest(std::string_view text)
{
    return Parse(text, true);
}

}  // namespace profile
