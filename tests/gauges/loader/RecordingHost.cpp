/*
 * Gives a module a HostServices table to call. The functions it supports append their name and
 * arguments to the calls of the active RecordingHost. They get no host object as an argument, so
 * they find it through a pointer that the constructor sets and the destructor clears.
 * install_elements also supplies an image and runs a hook, and send_key_event returns a value the
 * test chose. Any other entry ends the test program.
 */
#include "tests/gauges/loader/RecordingHost.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

// Called from module code, which keeps the stack aligned on 4 bytes only.
#define HOST_CALL __attribute__((stdcall, force_align_arg_pointer))

namespace gauge_test {

namespace {

RecordingHost* active_host = nullptr;

template <class... Args>
void Record(const char* operation, Args... args)
{
    // The arguments here are pointers; integers go through AsWord in functions that push their
    // record themselves.
    RecordingHost::Active().calls.push_back({operation, {reinterpret_cast<uintptr_t>(args)...}});
}

uintptr_t AsWord(uint32_t value)
{
    return value;
}
uintptr_t AsWord(int32_t value)
{
    // -1 is recorded as 0xFFFFFFFF, so a test must compare against that word.
    return static_cast<uint32_t>(value);
}

void HOST_CALL query_elements(gauge::ElementHeader* background)
{
    Record("query_elements", background);
}

void HOST_CALL install_elements(gauge::ElementHeader* background, uint32_t value)
{
    RecordingHost& host = RecordingHost::Active();
    host.calls.push_back({"install_elements", {reinterpret_cast<uintptr_t>(background), AsWord(value)}});
    reinterpret_cast<gauge::StaticImageElement*>(background)->Image = &host.image;
    // By now the call is recorded and Image is set, so the hook can see or change both. Calling an
    // empty std::function would throw, hence the check.
    if (host.afterInstallElements)
        host.afterInstallElements();
}

void HOST_CALL initialize_elements(gauge::ElementHeader* background)
{
    Record("initialize_elements", background);
}

void HOST_CALL update_elements(gauge::ElementHeader* background)
{
    Record("update_elements", background);
}

void HOST_CALL generate_elements(gauge::ElementHeader* background, uint32_t value)
{
    RecordingHost::Active().calls.push_back(
        {"generate_elements", {reinterpret_cast<uintptr_t>(background), AsWord(value)}});
}

void HOST_CALL draw_elements(gauge::ElementHeader* background)
{
    Record("draw_elements", background);
}

void HOST_CALL kill_elements(gauge::ElementHeader* background)
{
    Record("kill_elements", background);
}

void HOST_CALL install_mouse_areas(gauge::MouseArea* list, gauge::GaugeHeader* gauge, gauge::ImageSize* size)
{
    Record("install_mouse_areas", list, gauge, size);
}

void HOST_CALL register_mouse_areas(gauge::MouseArea* list, gauge::GaugeHeader* gauge)
{
    Record("register_mouse_areas", list, gauge);
}

void HOST_CALL unregister_mouse_areas(gauge::MouseArea* list, gauge::GaugeHeader* gauge)
{
    Record("unregister_mouse_areas", list, gauge);
}

uint32_t HOST_CALL send_key_event(uint32_t key_event, int32_t value)
{
    RecordingHost& host = RecordingHost::Active();
    host.calls.push_back({"send_key_event", {AsWord(key_event), AsWord(value)}});
    return host.keyEventResult;
}

// Every other entry of the table: a module that calls one stops the test, naming the entry.
template <std::size_t entry>
void HOST_CALL UnexpectedEntry()
{
    // The message counts entries from 1: index 2 is reported as entry 3 at byte 0x8, pointers
    // being 4 bytes wide. Because abort does not return, it does not matter that this stdcall
    // function declares no arguments to pop.
    std::fprintf(stderr, "the module called host entry %zu (byte 0x%zX), which it must not\n", entry + 1, entry * 4);
    std::abort();
}

template <std::size_t... entry>
void FillUnexpected(void** table, std::index_sequence<entry...>)
{
    ((table[entry] = reinterpret_cast<void*>(&UnexpectedEntry<entry>)), ...);
}

}  // namespace

RecordingHost::RecordingHost()
{
    void** table = reinterpret_cast<void**>(&services_);
    // Must run before the assignments below, which replace the stubs of the supported entries; run
    // later, it would overwrite them.
    FillUnexpected(table, std::make_index_sequence<sizeof(gauge::HostServices) / sizeof(void*)>());
    services_.query_elements = query_elements;
    services_.install_elements = install_elements;
    services_.initialize_elements = initialize_elements;
    services_.update_elements = update_elements;
    services_.generate_elements = generate_elements;
    services_.draw_elements = draw_elements;
    services_.kill_elements = kill_elements;
    services_.install_mouse_areas = install_mouse_areas;
    services_.register_mouse_areas = register_mouse_areas;
    services_.unregister_mouse_areas = unregister_mouse_areas;
    services_.send_key_event = send_key_event;
    active_host = this;
}

RecordingHost::~RecordingHost()
{
    // A newer host may have taken over, and it stays active when an older one is destroyed. When
    // the newer one goes, the older is not made active again.
    if (active_host == this)
        active_host = nullptr;
}

RecordingHost& RecordingHost::Active()
{
    if (!active_host) {
        std::fprintf(stderr, "a module called its host with no RecordingHost active\n");
        std::abort();
    }
    return *active_host;
}

}  // namespace gauge_test
