// The span the window's slider gives each token variable a gauge reads, taken from the gauge's own
// tables, where its first element that reads the token has one:
// - a needle: its value-to-angle table's first to last value;
// - a slider: from 0 to the value that moves its bitmap to the edge of the active mouse area under
//   its middle at 0 (the background's edge when there is none), in the direction its scale moves it;
// - an icon: from 0 to its last picture;
// - a string's shown variable: the span over which its string callback's result changes, found by
//   calling the callback (a readout that clamps gives the clamped span);
// - anything else: 0 to 1, as for a switch.
// Variables the simulator keeps as integers step by 1.
#pragma once

#include <cstdint>

#include "gauges/host/PanelHost.h"

namespace gaugebench {

struct TokenRange {
    double low;
    double high;
    bool integer;
};

// Throws ModuleFault when a string callback faults.
TokenRange RangeOfToken(gauge_host::PanelHost& host, const gauge_host::Gauge& gauge, uint32_t token);

}  // namespace gaugebench
