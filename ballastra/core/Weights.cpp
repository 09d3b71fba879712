/*
 * Formats weights as display texts, with the kilograms computed from the pounds through
 * PoundsToKilograms.
 */
#include "ballastra/core/Weights.h"

namespace core {

std::string LoadWeightText(std::int64_t pounds)
{
    return std::to_string(pounds) + " lbs = " + std::to_string(PoundsToKilograms(pounds)) + " kg";
}

std::string KilogramsText(std::int64_t pounds)
{
    return "lbs = " + std::to_string(PoundsToKilograms(pounds)) + " kg";
}

std::string SeatsWeightText(std::int32_t seats)
{
    // The seat count widens to 64 bits at this call, so even 2147483647 seats multiply by 170
    // without overflow.
    const std::int64_t pounds = PassengerPounds(seats);
    return std::to_string(pounds) + " lbs=" + std::to_string(PoundsToKilograms(pounds)) + " kg";
}

}  // namespace core
