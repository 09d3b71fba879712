/*
 * Walks the module's element tree in emulated memory and flattens it into copies on the host's
 * side. ReadElements starts the recursion with an empty vector and an empty set of addresses, and
 * ReadTree shares both across every level. Each Element keeps its address beside its copied
 * record, and Bindings needs both: token ids and callbacks come from the copy, variable addresses
 * point into the module's own memory. A malformed list ends the whole read with an exception, so
 * no partial result is returned.
 */
#include "gauges/host/Elements.h"

#include <cstddef>
#include <set>

namespace gauge_host {

namespace {

void ReadTree(Machine& machine, uint32_t list, std::vector<Element>& out, std::set<uint32_t>& seen, int depth)
{
    // Comes before the depth check, so that an element at depth 16 may still end the tree with a
    // zero NextList.
    if (list == 0)
        return;
    if (depth > 16)
        throw ModuleFault("element lists nest more than 16 deep");
    for (int i = 0;; ++i) {
        // The zero that ends the list must be among its first 1024 words; without this bound a
        // list lacking one would be read on through memory.
        if (i == kLongestElementList)
            throw ModuleFault("an element list runs on past " + std::to_string(kLongestElementList) + " entries");
        const auto address = machine.Read<uint32_t>(list + 4 * i);
        if (address == 0)
            return;
        // The set covers the whole walk and not just this list, so it stops a NextList that leads
        // back to an ancestor as well as one element shared by two lists.
        if (!seen.insert(address).second)
            throw ModuleFault("the element at " + std::to_string(address) + " is listed twice");
        const auto header = machine.Read<gauge::ElementHeader>(address);
        Element element;
        element.address = address;
        switch (header.Kind) {
        case gauge::kStaticImage:
            element.record = machine.Read<gauge::StaticImageElement>(address);
            break;
        case gauge::kNeedle: {
            const auto needle = machine.Read<gauge::NeedleElement>(address);
            // Checked before the loop, because the count comes from the module and sets how many
            // entries are read and stored.
            if (needle.AngleTableCount > kLongestAngleTable)
                throw ModuleFault("a needle's angle table of " + std::to_string(needle.AngleTableCount) + " entries");
            for (uint32_t n = 0; n < needle.AngleTableCount; ++n)
                element.angles.push_back(machine.Read<gauge::AngleTableEntry>(
                    needle.AngleTable.Value + n * static_cast<uint32_t>(sizeof(gauge::AngleTableEntry))));
            element.record = needle;
            break;
        }
        case gauge::kString:
            element.record = machine.Read<gauge::StringElement>(address);
            break;
        case gauge::kSlider:
            element.record = machine.Read<gauge::SliderElement>(address);
            break;
        case gauge::kIcon:
            element.record = machine.Read<gauge::IconElement>(address);
            break;
        default:
            throw ModuleFault("an element of the unknown kind " + std::to_string(header.Kind));
        }
        // The parent goes in before its children, which gives the depth-first order. The header is
        // a separate copy, so its NextList can still be used after the element is moved away.
        out.push_back(std::move(element));
        ReadTree(machine, header.NextList.Value, out, seen, depth + 1);
    }
}

}  // namespace

std::vector<Binding> Element::Bindings() const
{
    // The variable's address is the element's address plus the field's offset: for an element at
    // 0x5000 and an offset of 24 it is 0x5018. Callers index the result, so a slider's horizontal
    // binding has to stay ahead of its vertical one.
    const uint32_t a = address;
    const auto binding = [a](size_t offset, const gauge::TokenVariable& variable, uint32_t callback) {
        return Binding{a + static_cast<uint32_t>(offset), variable.TokenId, callback};
    };
    switch (Header().Kind) {
    case gauge::kNeedle: {
        const auto& r = As<gauge::NeedleElement>();
        return {binding(offsetof(gauge::NeedleElement, Variable), r.Variable, r.Callback.Value)};
    }
    case gauge::kString: {
        const auto& r = As<gauge::StringElement>();
        return {binding(offsetof(gauge::StringElement, Variables[0]), r.Variables[0], 0),
                binding(offsetof(gauge::StringElement, Variables[1]), r.Variables[1], 0),
                binding(offsetof(gauge::StringElement, Variables[2]), r.Variables[2], 0)};
    }
    case gauge::kSlider: {
        const auto& r = As<gauge::SliderElement>();
        return {binding(offsetof(gauge::SliderElement, Horizontal), r.Horizontal, r.HorizontalCallback.Value),
                binding(offsetof(gauge::SliderElement, Vertical), r.Vertical, r.VerticalCallback.Value)};
    }
    case gauge::kIcon: {
        const auto& r = As<gauge::IconElement>();
        return {binding(offsetof(gauge::IconElement, Variable), r.Variable, r.Callback.Value)};
    }
    default:
        return {};
    }
}

std::vector<Element> ReadElements(Machine& machine, uint32_t elements_list)
{
    std::vector<Element> elements;
    std::set<uint32_t> seen;
    ReadTree(machine, elements_list, elements, seen, 0);
    return elements;
}

}  // namespace gauge_host
