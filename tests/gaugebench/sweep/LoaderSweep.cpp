// `gauge_loader_sweep MODULE`: the sweep's transcript from the 32-bit loader, which runs the module
// in this (i386) process with the recording host. Run under qemu-i386.
#include <cstdio>
#include <cstring>
#include <iostream>

#include "gauges/host/PeImage.h"
#include "tests/gaugebench/sweep/Sweep.h"
#include "tests/gauges/loader/Msvcrt.h"
#include "tests/gauges/loader/RecordingHost.h"
#include "tests/gauges/loader/WindowsFpu.h"

namespace {

using gauge_test::InModule;

// The module is loaded into this same 32-bit process, so an address it holds is also an ordinary
// pointer here.
template <class T>
T* At(uint32_t address)
{
    return reinterpret_cast<T*>(static_cast<uintptr_t>(address));
}

// Carries out the sweep's requests directly in this process: memory is copied with memcpy, and
// each callback is entered through InModule, as Install is in main. It borrows the recording host,
// which must outlive it.
class LoaderHost : public gauge_sweep::SweepHost {
public:
    explicit LoaderHost(gauge_test::RecordingHost& host)
        : host_(host)
    {}
    void Read(uint32_t address, void* out, uint32_t size) override { std::memcpy(out, At<void>(address), size); }
    void Write(uint32_t address, const void* data, uint32_t size) override
    {
        std::memcpy(At<void>(address), data, size);
    }
    double CallValue(uint32_t callback, uint32_t variable) override
    {
        const auto function = reinterpret_cast<gauge::ValueCallback>(static_cast<uintptr_t>(callback));
        return InModule([&] { return function(At<gauge::TokenVariable>(variable)); });
    }
    double CallString(uint32_t callback, double value) override
    {
        const auto function = reinterpret_cast<gauge::StringCallback>(static_cast<uintptr_t>(callback));
        return InModule([&] { return function(value); });
    }
    uint32_t CallMouse(uint32_t callback, uint32_t pointer, uint32_t flags) override
    {
        const auto function = reinterpret_cast<gauge::MouseCallback>(static_cast<uintptr_t>(callback));
        return InModule([&] { return function(At<gauge::Point>(pointer), flags); });
    }
    // There is a single scratch point, so each mouse call overwrites the position left by the one
    // before.
    uint32_t Scratch() override { return gauge::address_value(&scratch_); }
    std::vector<std::pair<uint32_t, int32_t>> TakeKeyEvents() override
    {
        // Only key events are returned, but the whole log is cleared, so other recorded calls are
        // dropped and the next take starts from an empty log.
        std::vector<std::pair<uint32_t, int32_t>> events;
        for (const gauge_test::HostCall& call : host_.calls)
            if (call.operation == "send_key_event")
                events.emplace_back(static_cast<uint32_t>(call.args.at(0)), static_cast<int32_t>(call.args.at(1)));
        host_.calls.clear();
        return events;
    }
    void SetKeyEventResult(uint32_t result) override { host_.keyEventResult = result; }

private:
    gauge_test::RecordingHost& host_;
    gauge::Point scratch_{};
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MODULE\n", argv[0]);
        return 2;
    }
    gauge_host::PeImage module(argv[1], gauge_host::Placement::Preferred, gauge_test::MsvcrtImports());
    gauge_test::RecordingHost host;
    // The host's services must be in place before Install runs, because the calls that Install
    // makes to them are what the mouse list is taken from.
    module.ExportAs<gauge::ImportTable>("ImportTable")->Services = host.Services();
    gauge::GaugeHeader* header = module.ExportAs<gauge::Linkage>("Linkage")->Gauges[0];
    InModule([&] { header->Install(0); });
    // The mouse list is the first argument of the second call recorded during Install. It has to
    // be read before the log is cleared, and at() throws if Install made fewer calls.
    const uintptr_t mouse_list = host.calls.at(1).args.at(0);
    host.calls.clear();

    // The host's text buffers, as install_elements would hang them on the strings.
    static char texts[16][64];
    gauge::ElementHeader** next = reinterpret_cast<gauge::StaticImageElement*>(header->Elements[0])->Header.NextList;
    // The list ends at a null pointer and may itself be null. A string takes the buffer of its
    // position in the list, so entries of other kinds leave theirs unused, and entries from the
    // seventeenth on are not looked at.
    for (int i = 0; next && next[i] && i < 16; ++i)
        if (next[i]->Kind == gauge::kString)
            reinterpret_cast<gauge::StringElement*>(next[i])->Text = texts[i];

    LoaderHost sweep_host(host);
    gauge_sweep::Sweep(sweep_host, gauge::address_value(header), static_cast<uint32_t>(mouse_list), std::cout);
    return 0;
}
