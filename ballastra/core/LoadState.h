#pragma once

#include <cstdint>

namespace core {

// The load planner's one shared record: the limits read from the configuration files, the load they were
// last saved with, and whether the load shown in the main window changed since. Weights are whole pounds.
struct LoadState {
    std::int32_t MaxPassengers = 0;  // passenger seats: upper limit and base of the passenger presets
    std::int32_t FuelCapacity = 0;   // fuel limit in pounds: upper limit and base of the fuel presets
    std::int32_t Passengers = 0;     // passenger count last saved (the value to start from)
    std::int32_t FuelWeight = 0;     // fuel weight last saved, pounds
    bool Modified = false;           // the load shown changed since it was last applied or saved
};

}  // namespace core
