// What gaugebench, playing the simulator, does with the key events the kit's gauges send: the
// bench's own model of the simulator, not the simulator's. One rule covers the kit: an event of
// the table sets one variable to the value the event carries, held within the event's range.
// - Each of levbank's twelve lever events moves its own lever's variable to the position sent,
//   held within the lever's travel (0 to 16384), so a dragged knob follows the pointer.
// - FUEL's event sent while variable 307 is zero (65956) switches the fuel on: 307 becomes 1;
//   the one sent while it is non-zero (65955) switches it off: 307 becomes 0. The lamp follows.
// Every other event (AUTO START's 66224 among them) moves no variable of the kit: it is only
// logged. The numbers are the modules' own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gauges/host/PanelHost.h"

namespace gaugebench {

struct KeyEventEffect {
    uint32_t keyEvent;
    uint32_t token;  // the variable it sets
    double low;      // the value sent, held within low .. high
    double high;
};

// The table, levbank's levers first (in the order of its elements), then FUEL's two events.
const std::vector<KeyEventEffect>& KeyEventTable();

// The effect of `key_event`, or nullptr for an event outside the table.
const KeyEventEffect* FindKeyEventEffect(uint32_t key_event);

// What an effect does, in words: "sets 128 throttle, engine 1 to the value sent, within 0 to 16384".
std::string DescribeEffect(const KeyEventEffect& effect);

// Applies the events of the table among `events`, in order, to the gauge's variables; returns the
// variables set, in the order first set. Throws ModuleFault as Gauge::SetToken does.
std::vector<uint32_t> ApplyKeyEvents(gauge_host::Gauge& gauge, const std::vector<gauge_host::KeyEvent>& events);

}  // namespace gaugebench
