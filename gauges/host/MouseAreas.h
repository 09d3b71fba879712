// A gauge's mouse list as the host reads it: groups and active areas with their boxes in pixels of
// the background bitmap. A group's box is the gauge's; an area's box is relative to the top-left
// corner of its enclosing group's box.
#pragma once

#include <cstdint>
#include <vector>

#include "gauges/frame/Records.h"
#include "gauges/host/Machine.h"

namespace gauge_host {

struct MouseAreaEntry {
    uint32_t address;         // of the record in the module
    gauge::MouseArea record;  // as the module declares it
    gauge::Box box;           // in background pixels
    int depth;                // 0 for the outermost group
};

// The groups and active areas of the list at `list`, in list order, closing and end records left
// out. Throws ModuleFault for a list that runs on past kLongestMouseList records, closes a group
// that is not open, or names an unknown area type.
std::vector<MouseAreaEntry> ReadMouseList(Machine& machine, uint32_t list);
inline constexpr int kLongestMouseList = 4096;

// The first active area in list order whose box holds (x, y) and which reacts to one of the
// mouse actions in `event_mask`; nullptr when there is none.
const MouseAreaEntry* AreaAt(const std::vector<MouseAreaEntry>& areas, int32_t x, int32_t y, uint32_t event_mask);

}  // namespace gauge_host
