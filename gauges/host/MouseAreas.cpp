/*
 * Turns a module's mouse list into host entries and finds the one under a point. ReadMouseList
 * walks the records in module memory, keeping a stack of open group boxes to place each active
 * area. AreaAt then searches the entries by those placed boxes, not by the raw ones in the
 * records.
 */
#include "gauges/host/MouseAreas.h"

#include <string>

namespace gauge_host {

std::vector<MouseAreaEntry> ReadMouseList(Machine& machine, uint32_t list)
{
    std::vector<MouseAreaEntry> entries;
    std::vector<gauge::Box> groups;
    for (int i = 0; i < kLongestMouseList; ++i) {
        const uint32_t address = list + i * static_cast<uint32_t>(sizeof(gauge::MouseArea));
        const auto record = machine.Read<gauge::MouseArea>(address);
        switch (record.Type) {
        case gauge::kEndOfList:
            return entries;
        case gauge::kOpenGroup:
            entries.push_back({address, record, record.Area, static_cast<int>(groups.size())});
            groups.push_back(record.Area);
            break;
        case gauge::kActiveArea: {
            // Only the innermost group's box is added, not the sum of the open ones: an area at
            // (10, 5) in a group at (100, 50) lands at (110, 55), however deep that group is
            // nested.
            gauge::Box box = record.Area;
            if (!groups.empty()) {  // wrapping, as the module's 32-bit arithmetic would
                box.X = static_cast<int32_t>(static_cast<uint32_t>(box.X) + static_cast<uint32_t>(groups.back().X));
                box.Y = static_cast<int32_t>(static_cast<uint32_t>(box.Y) + static_cast<uint32_t>(groups.back().Y));
            }
            entries.push_back({address, record, box, static_cast<int>(groups.size())});
            break;
        }
        case gauge::kCloseGroup:
            if (groups.empty())
                throw ModuleFault("mouse list record " + std::to_string(i) + " closes a group that is not open");
            groups.pop_back();
            break;
        default:
            throw ModuleFault("mouse list record " + std::to_string(i) + " has the unknown type "
                              + std::to_string(record.Type));
        }
    }
    throw ModuleFault("the mouse list runs on past " + std::to_string(kLongestMouseList) + " records");
}

const MouseAreaEntry* AreaAt(const std::vector<MouseAreaEntry>& areas, int32_t x, int32_t y, uint32_t event_mask)
{
    for (const MouseAreaEntry& area : areas) {
        const gauge::Box& box = area.box;
        // Right and bottom edges lie outside the box: X 10 with Width 5 takes x from 10 to 14. The
        // sums are 64-bit because a box near the int32_t limit would overflow.
        if (area.record.Type == gauge::kActiveArea && (area.record.EventMask & event_mask) && x >= box.X && y >= box.Y
            && int64_t{x} < int64_t{box.X} + box.Width && int64_t{y} < int64_t{box.Y} + box.Height)
            return &area;
    }
    return nullptr;
}

}  // namespace gauge_host
