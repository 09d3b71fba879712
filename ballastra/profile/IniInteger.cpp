/*
 * Turns an INI value into a 32-bit integer: one pair of matching quotes comes off, then the prefix
 * chooses between hex and ParseDecimal.
 */
#include "ballastra/profile/IniInteger.h"

#include "ballastra/profile/WholeNumber.h"

namespace profile {
namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits)
{
    // Eight digits fill 32 bits; a ninth would push the first one out. A bare "0x" or "$" is no
    // number.
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t pattern = 0;
    for (const char c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        pattern = pattern << 4 | static_cast<std::uint32_t>(d);
    }
    // The bits are kept as they are, so "FFFFFFFF" gives -1 and "7FFFFFFF" gives 2147483647.
    return static_cast<std::int32_t>(pattern);
}

}  // namespace

std::string_view Unquoted(std::string_view value)
{
    // The size check stops a lone quote from matching itself.
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\''))
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<std::int32_t> ParseInteger(std::string_view value)
{
    value = Unquoted(value);
    if (value.starts_with("0x") || value.starts_with("0X"))
        return ParseHex(value.substr(2));
    if (value.starts_with('$'))
        return ParseHex(value.substr(1));
    return ParseDecimal(value);
}

}  // namespace profile
