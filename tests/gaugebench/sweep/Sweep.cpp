/*
 * Calls a gauge's value, string and mouse callbacks with a fixed sequence of inputs and writes one
 * line of text per call, so that transcripts of one module run by different hosts can be compared.
 * Sweep walks the elements behind the background in list order and then the mouse areas. Memory
 * and calls go through SweepHost with 32-bit addresses, so nothing here depends on where the
 * module runs. Callbacks work on the module's live records, which makes the order of calls part of
 * the result. Key events are taken after each call and end up on that call's line.
 */
#include "tests/gaugebench/sweep/Sweep.h"

#include <cinttypes>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

namespace gauge_sweep {

namespace {

// This is the total per callback: 34 fixed patterns come first, and random ones fill up the rest.
constexpr int kValues = 3000;   // per value or string callback
constexpr int kPointers = 400;  // per mouse callback

// splitmix64: the same numbers on every architecture.
uint64_t Next(uint64_t& state)
{
    // The caller owns the state, so each sequence restarts from its own seed. The additions and
    // multiplications are meant to wrap at 64 bits.
    uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// The bytes are copied, not converted, so -0.0 and 0.0 stay distinct in the transcript.
uint64_t Bits(double value)
{
    uint64_t bits;
    static_assert(sizeof bits == sizeof value);
    __builtin_memcpy(&bits, &value, sizeof bits);
    return bits;
}

double FromBits(uint64_t bits)
{
    double value;
    __builtin_memcpy(&value, &bits, sizeof value);
    return value;
}

// Values as 8-byte patterns: the edges every gauge of the kit has, then random patterns of every
// kind (NaNs and denormals among them), small integers and values in steps of 1/256.
std::vector<uint64_t> Values()
{
    std::vector<uint64_t> values;
    for (double v : {0.0,        -0.0,    1.0,         -1.0,      0.5,     2.0,   0.0625, -0.15625,
                     3.90234375, 3.90625, -0.38671875, -0.390625, 999.0,   -99.0, 4096.0, 8192.0,
                     12288.0,    16384.0, 20480.0,     20480.5,   25000.0, 1e300, -1e300})
        values.push_back(Bits(v));
    // infinities, NaNs, denormals, an integer 1 in either half, the neighbours of 20480
    const uint64_t patterns[] = {0x7FF0000000000000, 0xFFF0000000000000, 0x7FF8000000000000, 0xFFF8000000000000,
                                 0x7FF0000000000001, 0x0000000000000001, 0x8000000000000001, 0x0000000100000000,
                                 0x000000003FF00000, 0x40D4000000000001, 0x40D3FFFFFFFFFFFF};
    values.insert(values.end(), std::begin(patterns), std::end(patterns));
    uint64_t state = 2024;
    while (values.size() < kValues) {
        const uint64_t r = Next(state);
        // The current size picks the case, so the four kinds take turns.
        switch (values.size() % 4) {
        case 0:
            values.push_back(r);
            break;
        case 1:
            // The top five bits of r give a shift of 0 to 31, which spreads the magnitudes. A
            // shift of 24, for example, leaves -128 to 127, so values from -0.5 to just under 0.5.
            values.push_back(Bits(static_cast<double>(static_cast<int32_t>(r) >> (r >> 59)) / 256.0));
            break;
        case 2:
            // The upper half stays zero, so read as a double this is zero or a denormal.
            values.push_back(static_cast<uint32_t>(r) >> (r >> 59));  // an integer in the first four bytes
            break;
        default:
            // Whole numbers from -20000 to 39999, which reach well past both 0 and 20480.
            values.push_back(Bits(static_cast<double>(static_cast<int32_t>(r % 60000) - 20000)));
        }
    }
    return values;
}

std::string Hex(uint64_t bits)
{
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIX64, bits);
    return text;
}

std::string Events(SweepHost& host)
{
    std::string text;
    for (const auto& [id, value] : host.TakeKeyEvents())
        text += " key " + std::to_string(id) + " " + std::to_string(value);
    return text;
}

void SweepValueCallback(SweepHost& host, const std::string& name, uint32_t callback, uint32_t variable,
                        std::ostream& out)
{
    const uint32_t value_field = variable + offsetof(gauge::TokenVariable, Value);
    for (uint64_t bits : Values()) {
        // The pattern is written as an integer, so a signalling NaN reaches the field without
        // passing through a floating-point register that could alter it.
        host.Write(value_field, bits);
        const double result = host.CallValue(callback, variable);
        // Value is read back after the call because the callback may have changed its own
        // variable.
        out << name << " " << Hex(bits) << " -> " << Hex(Bits(result)) << " Value "
            << Hex(host.Read<uint64_t>(value_field)) << Events(host) << "\n";
    }
}

void SweepString(SweepHost& host, const std::string& name, uint32_t element, std::ostream& out)
{
    // The record is copied once for its callback, text address and length, while the text itself
    // is read afresh after every call.
    const auto record = host.Read<gauge::StringElement>(element);
    const uint32_t unit_field = element + offsetof(gauge::StringElement, Variables[1].Value);
    // The units rotate with the index, so each value meets one of them. Both zeros, a NaN and
    // numbers other than 0 and 1 show how the callback tests its unit.
    const double units[] = {1.0, 0.0, -0.0, -1.0, FromBits(0x7FF8000000000000u), 2.0};
    const std::vector<uint64_t> values = Values();
    for (size_t i = 0; i < values.size(); ++i) {
        const double unit = units[i % std::size(units)];
        host.Write(unit_field, unit);
        const double result = host.CallString(gauge::address_value(record.Callback), FromBits(values[i]));
        char text[64] = {};
        // One byte more than MaxChars is read to include the terminator, so MaxChars may be at
        // most 63 here.
        host.Read(gauge::address_value(record.Text), text, record.MaxChars + 1);
        out << name << " " << Hex(values[i]) << " unit " << Hex(Bits(unit)) << " -> " << Hex(Bits(result)) << " \""
            << std::string(text) << "\"" << Events(host) << "\n";
    }
}

void SweepMouse(SweepHost& host, uint32_t background, uint32_t mouse_list, std::ostream& out)
{
    const auto image = gauge::address_value(host.Read<gauge::StaticImageElement>(background).Image);
    const uint32_t height_field = image + offsetof(gauge::HostImage, Size.Height);
    // The height is changed in the module's own image record for every call, so it is kept here
    // and put back after the last area.
    const int32_t height = host.Read<int32_t>(height_field);
    const int32_t heights[] = {251, 1, 2, 7, 24, 600, 65535, 1 << 24, INT32_MAX, 0};
    const uint32_t pointer = host.Scratch();
    uint64_t state = 307;
    for (uint32_t record = mouse_list;; record += sizeof(gauge::MouseArea)) {
        const auto area = host.Read<gauge::MouseArea>(record);
        if (area.Type == gauge::kEndOfList)
            break;
        const uint32_t callback = gauge::address_value(area.Callback);
        // Skipped records draw no random numbers, so the inputs depend only on the areas that have
        // a callback.
        if (area.Type != gauge::kActiveArea || !callback)
            continue;
        for (int i = 0; i < kPointers; ++i) {
            const uint64_t r = Next(state);
            // Even turns give y from -100 to 299, around a normal picture. Odd turns shift a full
            // 32-bit number by 0 to 31 places, for everything from tiny to extreme.
            const int32_t y = i % 2 ? static_cast<int32_t>(r) >> (r >> 59) : static_cast<int32_t>(r % 400) - 100;
            const int32_t h = heights[(r >> 40) % std::size(heights)];
            const auto flags = static_cast<uint32_t>(r >> 32);
            host.Write(height_field, h);
            host.Write(pointer, gauge::Point{area.Area.X + 3, y});
            // Each call gets a different result from the host, so the transcript shows whether the
            // callback lets it influence what it returns.
            host.SetKeyEventResult(static_cast<uint32_t>(i) * 7919u);
            const uint32_t result = host.CallMouse(callback, pointer, flags);
            // The area number counts all records from the start of the list, including those
            // skipped.
            out << "area " << (record - mouse_list) / sizeof(gauge::MouseArea) << " y " << y << " height " << h
                << " flags " << flags << " -> " << result << Events(host) << "\n";
        }
    }
    host.Write(height_field, height);
}

}  // namespace

void Sweep(SweepHost& host, uint32_t header, uint32_t mouse_list, std::ostream& out)
{
    const auto gauge_record = host.Read<gauge::GaugeHeader>(header);
    const auto background = host.Read<uint32_t>(gauge::address_value(gauge_record.Elements));
    const auto next = gauge::address_value(host.Read<gauge::StaticImageElement>(background).Header.NextList);
    for (uint32_t i = 0; next; ++i) {
        // Pointers in the module are four bytes wide, whatever the width on the machine running
        // the sweep.
        const auto element = host.Read<uint32_t>(next + 4 * i);
        if (!element)
            break;
        // Numbering starts at 1 and counts elements that produce no lines, so the name gives the
        // position in the list.
        const std::string name = "element " + std::to_string(i + 1);
        const auto header_record = host.Read<gauge::ElementHeader>(element);
        switch (header_record.Kind) {
        case gauge::kNeedle: {
            const auto needle = host.Read<gauge::NeedleElement>(element);
            // An element without a callback has nothing to call and is left out of the transcript.
            if (const uint32_t callback = gauge::address_value(needle.Callback))
                SweepValueCallback(host, name, callback, element + offsetof(gauge::NeedleElement, Variable), out);
            break;
        }
        case gauge::kIcon: {
            const auto icon = host.Read<gauge::IconElement>(element);
            if (const uint32_t callback = gauge::address_value(icon.Callback))
                SweepValueCallback(host, name, callback, element + offsetof(gauge::IconElement, Variable), out);
            break;
        }
        case gauge::kString:
            SweepString(host, name, element, out);
            break;
        default:
            break;
        }
    }
    SweepMouse(host, background, mouse_list, out);
}

}  // namespace gauge_sweep
