// A panel host for tests: a HostServices table whose operations record every call a module makes,
// with its arguments, in order. One RecordingHost is active at a time (the operations are plain
// functions); creating one makes it the active one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gauges/frame/Records.h"

namespace gauge_test {

struct HostCall {
    std::string operation;        // e.g. "install_elements"
    std::vector<uintptr_t> args;  // every argument as its 32-bit value
    bool operator==(const HostCall&) const = default;
};

class RecordingHost {
public:
    RecordingHost();
    ~RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // The table to store into a module's ImportTable.
    gauge::HostServices* Services() { return &services_; }

    // Every call so far, oldest first.
    std::vector<HostCall> calls;
    // install_elements points the background's Image here, as the host does with a loaded bitmap.
    gauge::HostImage image{0, {600, 251}};
    // What send_key_event returns.
    uint32_t keyEventResult = 0;
    // Run by install_elements after it has set Image, before it returns to the module.
    std::function<void()> afterInstallElements;

    static RecordingHost& Active();

private:
    gauge::HostServices services_;
};

}  // namespace gauge_test
