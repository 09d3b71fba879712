#pragma once

#include <cstdint>

// The load planner's one shared record: the limits read from the configuration files, the load they were
// last saved with, and whether the load shown in the main window changed since. Weights are whole pounds.
struct LoadState {
    int32_t MaxPassengers = 0;  // passenger seats: upper limit and base of the passenger presets
    int32_t FuelCapacity = 0;   // fuel limit in pounds: upper limit and base of the fuel presets
    int32_t Passengers = 0;     // passenger count last saved (the value to start from)
    int32_t FuelWeight = 0;     // fuel weight last saved, pounds
    bool Modified = false;      // the passenger count or fuel weight shown changed since last applied or saved
};

// Pounds per passenger.
inline constexpr int64_t PassengerWeight = 170;

// Kilograms shown for a weight in pounds: pounds / 2.205 with the fraction dropped, which for whole pounds is
// exactly pounds * 200 / 441 truncating toward zero. Taken in 64 bits so a passenger weight never overflows.
inline constexpr int64_t PoundsToKilograms(int64_t pounds)
{
    return pounds * 200 / 441;
}

// The two configuration files, named as the program names them (in messages too): relative to the
// working folder, which is the aircraft's folder.
inline constexpr const char* kAircraftConfigFile = ".\\Aircraft.cfg";
inline constexpr const char* kOwnConfigFile = ".\\Ballastra.cfg";
