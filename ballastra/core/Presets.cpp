/*
 * Matches the text against the preset names in turn; only the first one draws from the random
 * source.
 */
#include "ballastra/core/Presets.h"

namespace core {

void Random::Seed(std::uint32_t millisecondsOfDay)
{
    generator_.seed(millisecondsOfDay);
}

std::int32_t Random::Below(std::int32_t limit)
{
    // The distribution requires a lower bound no greater than its upper, hence the test; 86 draws
    // from 0 to 85.
    return limit > 0 ? std::uniform_int_distribution<std::int32_t>(0, limit - 1)(generator_) : 0;
}

std::optional<std::int32_t> PresetValue(std::string_view text, std::int32_t limit, Random& random)
{
    if (text == kPresetNames[0])
        return random.Below(limit);
    if (text == kPresetNames[1])
        return limit;
    if (text == kPresetNames[2])
        return limit / 2;
    if (text == kPresetNames[3])
        return 0;
    return std::nullopt;
}

}  // namespace core
