// A sweep of a gauge's callbacks over a few thousand inputs each, written as one line per call: the
// inputs, the result, what the callback left in the records and the key events it sent. Built for
// both hosts, the 32-bit loader (in this process) and the emulated host, so that their transcripts
// can be compared line by line.
#pragma once

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "gauges/frame/Records.h"

namespace gauge_sweep {

// What a host offers the sweep: the module's memory and calls into it, by 32-bit address.
class SweepHost {
public:
    virtual ~SweepHost() = default;
    virtual void Read(uint32_t address, void* out, uint32_t size) = 0;
    virtual void Write(uint32_t address, const void* data, uint32_t size) = 0;
    virtual double CallValue(uint32_t callback, uint32_t variable) = 0;
    virtual double CallString(uint32_t callback, double value) = 0;
    virtual uint32_t CallMouse(uint32_t callback, uint32_t pointer, uint32_t flags) = 0;
    // Eight bytes of the host's own memory, for the pointer position.
    virtual uint32_t Scratch() = 0;
    // The key events sent since the last call, and the result send_key_event gives from now on.
    virtual std::vector<std::pair<uint32_t, int32_t>> TakeKeyEvents() = 0;
    virtual void SetKeyEventResult(uint32_t result) = 0;

    template <class T>
    T Read(uint32_t address)
    {
        T value;
        Read(address, &value, sizeof value);
        return value;
    }
    template <class T>
    void Write(uint32_t address, const T& value)
    {
        Write(address, &value, sizeof value);
    }
};

// Sweeps the gauge at `header`, installed (its background's Image set, its strings' Text set),
// with its mouse list at `mouse_list`.
void Sweep(SweepHost& host, uint32_t header, uint32_t mouse_list, std::ostream& out);

}  // namespace gauge_sweep
