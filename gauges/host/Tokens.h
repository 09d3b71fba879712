// Token variables as the simulator keeps them. The host stores a variable's current value into the
// 8 bytes of every TokenVariable.Value bound to it, in the variable's own type.
#pragma once

#include <cstdint>

namespace gauge_host {

enum class TokenType {
    Double,  // a 64-bit float in all 8 bytes
    Int32,   // a 32-bit integer in the first four bytes, zero in the other four
};

// Every variable the kit's gauges read is a double but 307, the fuel state, a 32-bit integer.
TokenType TypeOfToken(uint32_t token);

// The 8 bytes the host stores for `value` of `token`. An Int32 token takes the value truncated
// toward zero and held within the 32-bit range; not a number becomes 0.
uint64_t TokenBits(uint32_t token, double value);

// The value `bits` (as stored in a Value) holds, read in the token's own type.
double TokenValue(uint32_t token, uint64_t bits);

}  // namespace gauge_host
