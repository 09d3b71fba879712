#pragma once

// The load presets of the two panels' lists, and the random source "Random Load ..." draws from.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace core {

// The lists' entries, in their order.
inline constexpr std::array<const char*, 4> kPresetNames = {"Random Load ...", "Full Load", "Half Load", "Empty Load"};

// The program's random generator. Seeded once per run, from the time of day.
class Random {
public:
    void Seed(std::uint32_t millisecondsOfDay);
    // A whole number from 0 to limit - 1, each equally likely; 0 when the limit is 0 or less.
    std::int32_t Below(std::int32_t limit);

private:
    std::mt19937 generator_;
};

// The value a list's text sets for a panel with this limit: "Random Load ..." draws below the limit (never the
// limit itself), "Full Load" gives the limit, "Half Load" half of it truncated, "Empty Load" 0. Any other
// text (the list's own caption, partial typing, another case) gives nothing. The whole text must match.
std::optional<std::int32_t> PresetValue(std::string_view text, std::int32_t limit, Random& random);

}  // namespace core
