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
#include "tests/gauges/loader/GaugeTestMain.h"
#include "tests/gauges/loader/PeImage.h"
#include "tests/gauges/loader/RecordingHost.h"
#include "tests/gauges/loader/Resources.h"
#include "tests/gauges/loader/WindowsFpu.h"

namespace gauge_test {

std::string placement_name(const testing::TestParamInfo<Placement>& info);

#define GAUGE_TEST_BOTH_PLACEMENTS(fixture)                                                                            \
    INSTANTIATE_TEST_SUITE_P(Placements, fixture,                                                                      \
                             testing::Values(gauge_test::Placement::Preferred, gauge_test::Placement::Relocated),      \
                             gauge_test::placement_name)

class GaugeModuleTest : public testing::TestWithParam<Placement> {
protected:
    // `imports`: the host functions the module may import.
    explicit GaugeModuleTest(std::span<const ImportBinding> imports = {})
        : module(module_path(), GetParam(), imports)
    {}

    PeImage module;
    RecordingHost host;

    gauge::Linkage& linkage() { return *module.export_as<gauge::Linkage>("Linkage"); }
    gauge::ImportTable& import_table() { return *module.export_as<gauge::ImportTable>("ImportTable"); }
    gauge::GaugeHeader& header() { return *linkage().Gauges[0]; }
    gauge::StaticImageElement& background()
    {
        return *reinterpret_cast<gauge::StaticImageElement*>(header().Elements[0]);
    }
    // Entry `index` of the background's NextList.
    template <class Element>
    Element& follower(int index)
    {
        return *reinterpret_cast<Element*>(background().Header.NextList[index]);
    }

    // Stores the recording host's table as the panel host does after loading.
    void connect() { import_table().Services = host.services(); }

    // The mouse list, as the host learns it: from Install's call of install_mouse_areas. Leaves the
    // host connected and its record of calls empty.
    gauge::MouseArea* mouse_list();

    // Bitmap resource `id`, decoded; fails the test when the module does not carry it.
    Dib bitmap(uint32_t id);
};

// Checks that every byte of `record` is zero but the bytes of the fields the test compared.
template <class Record>
void expect_zero_except(const Record& record, std::initializer_list<std::pair<size_t, size_t>> fields)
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
    uint32_t event_mask;
    uint32_t key_event;
    bool callback;  // a mouse callback inside the module, else null
};

// Compares `list` record by record with `rows`, whose last row is the end record.
void expect_mouse_list(const PeImage& module, const gauge::MouseArea* list, std::span<const MouseRow> rows);

// The 8 bytes of a double as stored, for comparisons bit for bit.
uint64_t bits(double value);
double from_bits(uint64_t bits);

}  // namespace gauge_test
