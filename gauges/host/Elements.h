// A gauge's drawing elements as the host reads them at install_elements: each element's record
// read whole, and what the host draws it with after the last update_elements.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "gauges/frame/Records.h"
#include "gauges/host/Machine.h"

namespace gauge_host {

// A TokenVariable of an element and the value callback that turns it into a drawn value (0: none).
struct Binding {
    uint32_t variable;  // address of the TokenVariable
    uint32_t token;
    uint32_t callback;
};

struct Element {
    uint32_t address = 0;
    std::variant<gauge::StaticImageElement, gauge::NeedleElement, gauge::StringElement, gauge::SliderElement,
                 gauge::IconElement>
        record;
    std::vector<gauge::AngleTableEntry> angles;  // a needle's value-to-angle table
    uint32_t textBuffer = 0;                     // a string's, in the host's data block
    uint32_t textBufferSize = 0;

    // From the last update: a needle's value, an icon's picture number, a slider's horizontal and
    // vertical values, a string's callback result and text.
    double values[2] = {0.0, 0.0};
    std::string text;

    const gauge::ElementHeader& Header() const
    {
        return std::visit([](const auto& r) -> const gauge::ElementHeader& { return r.Header; }, record);
    }
    template <class Record>
    const Record& As() const
    {
        return std::get<Record>(record);
    }
    // The element's token variables with their callbacks: a string's three variables (no
    // callbacks: its string callback is its own), a slider's horizontal and vertical bindings, the
    // one variable of a needle or icon.
    std::vector<Binding> Bindings() const;
};

// The gauge's elements: the `Elements` list's entries in order, each followed by its `NextList`
// (depth first). Throws ModuleFault for an unknown kind, a list longer than kLongestElementList,
// or an element met twice.
std::vector<Element> ReadElements(Machine& machine, uint32_t elements_list);
inline constexpr int kLongestElementList = 1024;
// A needle table longer than this is refused.
inline constexpr uint32_t kLongestAngleTable = 1024;
// The longest side, in pixels, of a bitmap or a string's box that the host draws: far beyond any
// panel, and small enough that drawing one costs little.
inline constexpr int32_t kLargestSide = 8192;

}  // namespace gauge_host
