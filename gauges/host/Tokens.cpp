/*
 * Converts token values to and from their 8 stored bytes, with TypeOfToken choosing the layout in
 * both directions.
 */
#include "gauges/host/Tokens.h"

#include <bit>
#include <cmath>

namespace gauge_host {

namespace {
constexpr uint32_t kFuelState = 307;
}

TokenType TypeOfToken(uint32_t token)
{
    return token == kFuelState ? TokenType::Int32 : TokenType::Double;
}

uint64_t TokenBits(uint32_t token, double value)
{
    if (TypeOfToken(token) == TokenType::Double)
        return std::bit_cast<uint64_t>(value);
    int32_t word = 0;
    // Limits are tested before the cast, which is undefined for a double out of range.
    if (value >= 2147483647.0)
        word = INT32_MAX;
    else if (value <= -2147483648.0)
        word = INT32_MIN;
    else if (!std::isnan(value))
        word = static_cast<int32_t>(value);
    // Going through uint32_t prevents sign extension: -1 gives 0x00000000FFFFFFFF.
    return static_cast<uint32_t>(word);
}

double TokenValue(uint32_t token, uint64_t bits)
{
    if (TypeOfToken(token) == TokenType::Double)
        return std::bit_cast<double>(bits);
    return static_cast<int32_t>(static_cast<uint32_t>(bits));
}

}  // namespace gauge_host
