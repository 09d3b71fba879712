#pragma once

// Weights and how they are shown. Weights are whole pounds; kilograms are only ever shown, truncated.
// Products and sums are taken in 64 bits, so seat counts far beyond any aircraft never wrap around.

#include <cstdint>
#include <string>

namespace core {

// Pounds per passenger.
inline constexpr std::int64_t PassengerWeight = 170;

// Kilograms shown for a weight in pounds: pounds / 2.205 with the fraction dropped, which for whole pounds is
// exactly pounds * 200 / 441 truncating toward zero (18264 lbs give 8282 kg).
inline constexpr std::int64_t PoundsToKilograms(std::int64_t pounds)
{
    return pounds * 200 / 441;
}

// The weight of `passengers` passengers.
inline constexpr std::int64_t PassengerPounds(std::int64_t passengers)
{
    return passengers * PassengerWeight;
}

// The quantity that goes into each of the four fuel tank entries: the fuel weight divided by 6, then by 4,
// each truncating toward zero (18250 lbs give 760, 23 lbs give 0, -25 lbs give -1).
inline constexpr std::int32_t TankQuantity(std::int32_t fuelWeight)
{
    return fuelWeight / 6 / 4;
}

// The weight of an aircraft loaded to all its limits: empty weight, every seat taken, full tanks.
inline constexpr std::int64_t FullyLoadedWeight(std::int32_t emptyWeight, std::int32_t seats, std::int32_t fuel)
{
    return std::int64_t{emptyWeight} + PassengerPounds(seats) + fuel;
}

// The main window's weight displays: "7310 lbs = 3315 kg".
std::string LoadWeightText(std::int64_t pounds);

// The weight settings dialog's displays beside a weight field, continuing the number in the field:
// "lbs = 19640 kg".
std::string KilogramsText(std::int64_t pounds);

// The weight settings dialog's display beside the seat count, for that many passengers: "11390 lbs=5165 kg".
std::string SeatsWeightText(std::int32_t seats);

// What the dialog's displays read until their field first changes.
inline constexpr const char* kUnchangedWeightText = "lbs";

}  // namespace core
