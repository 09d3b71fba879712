// A gauge module mapped at its preferred base or relocated, with a recording host, and the record
// checks every module's tests share. Each module's fixture derives from GaugeModuleTest and is
// instantiated for both placements with GAUGE_TEST_BOTH_PLACEMENTS.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <span>
#include <utility>

#include "gauges/frame/Records.h"
#include "gauges/host/PeImage.h"
#include "gauges/host/Resources.h"
#include "tests/gauges/loader/GaugeTestMain.h"
#include "tests/gauges/loader/RecordingHost.h"
#include "tests/gauges/loader/WindowsFpu.h"

namespace gauge_test {

using gauge_host::Dib;
using gauge_host::kBlack;
using gauge_host::kWhite;
using gauge_host::PeImage;
using gauge_host::Placement;
using gauge_host::ReadDib;
using gauge_host::ReadVersion;
using gauge_host::Resource;
using gauge_host::Rgb;
using gauge_host::VersionInfo;

// Calls the module's entry point as the Windows loader does, with `reason` (1: process attach).
int CallEntry(const PeImage& module, uint32_t reason);

std::string PlacementName(const testing::TestParamInfo<Placement>& info);

#define GAUGE_TEST_BOTH_PLACEMENTS(fixture)                                                                            \
    INSTANTIATE_TEST_SUITE_P(Placements, fixture,                                                                      \
                             testing::Values(gauge_test::Placement::Preferred, gauge_test::Placement::Relocated),      \
                             gauge_test::PlacementName)

class GaugeModuleTest : public testing::TestWithParam<Placement> {
protected:
    // `imports`: the host functions the module may import.
    explicit GaugeModuleTest(std::span<const gauge_host::ImportBinding> imports = {})
        : module(ModulePath(), GetParam(), imports)
    {}

    PeImage module;
    RecordingHost host;

    gauge::Linkage& Linkage() { return *module.ExportAs<gauge::Linkage>("Linkage"); }
    gauge::ImportTable& Imports() { return *module.ExportAs<gauge::ImportTable>("ImportTable"); }
    gauge::GaugeHeader& Header() { return *Linkage().Gauges[0]; }
    gauge::StaticImageElement& Background()
    {
        return *reinterpret_cast<gauge::StaticImageElement*>(Header().Elements[0]);
    }
    // Entry `index` of the background's NextList.
    template <class Element>
    Element& Follower(int index)
    {
        return *reinterpret_cast<Element*>(Background().Header.NextList[index]);
    }

    // Stores the recording host's table as the panel host does after loading.
    void Connect() { Imports().Services = host.Services(); }

    // The mouse list, as the host learns it: from Install's call of install_mouse_areas. Leaves the
    // host connected and its record of calls empty.
    gauge::MouseArea* MouseList();

    // Bitmap resource `id`, decoded; fails the test when the module does not carry it.
    Dib Bitmap(uint32_t id);
};

// Checks that every byte of `record` is zero but the bytes of the fields the test compared.
template <class Record>
void ExpectZeroExcept(const Record& record, std::initializer_list<std::pair<size_t, size_t>> fields)
{
    unsigned char bytes[sizeof(Record)];
    std::memcpy(bytes, &record, sizeof bytes);
    for (const auto& [offset, size] : fields)
        std::memset(bytes + offset, 0, size);
    for (size_t i = 0; i < sizeof bytes; ++i)
        EXPECT_EQ(bytes[i], 0) << "byte " << i << " of a " << sizeof bytes << "-byte record";
}

#define FIELD(Record, field)                                                                                           \
    std::pair<size_t, size_t>                                                                                          \
    {                                                                                                                  \
        offsetof(Record, field), sizeof(Record::field)                                                                 \
    }

// One record of a mouse list as documented.
struct MouseRow {
    gauge::AreaType type;
    gauge::Box box;
    int32_t cursor;
    uint32_t help;
    uint32_t eventMask;
    uint32_t keyEvent;
    bool callback;  // a mouse callback inside the module, else null
};

// Compares `list` record by record with `rows`, whose last row is the end record.
void ExpectMouseList(const PeImage& module, const gauge::MouseArea* list, std::span<const MouseRow> rows);

// The 8 bytes of a double as stored, for comparisons bit for bit.
uint64_t Bits(double value);
double FromBits(uint64_t bits);

}  // namespace gauge_test
