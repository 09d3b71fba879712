/*
 * Runs module code on behalf of the tests and checks what it leaves in memory. CallEntry() and
 * MouseList() enter the module through InModule(); MouseList() must store the host's table first,
 * because Install calls through it. The list it returns can then be passed to ExpectMouseList().
 */
#include "tests/gauges/loader/GaugeFixture.h"

#include <bit>
#include <string>

namespace gauge_test {

int CallEntry(const PeImage& module, uint32_t reason)
{
    using Entry = int(__attribute__((stdcall))*)(void*, uint32_t, void*);
    const auto entry = reinterpret_cast<Entry>(module.Base() + module.EntryPointRva());
    return InModule([&] { return entry(module.Base(), reason, nullptr); });
}

std::string PlacementName(const testing::TestParamInfo<Placement>& info)
{
    return info.param == Placement::Preferred ? "AtPreferredBase" : "Relocated";
}

gauge::MouseArea* GaugeModuleTest::MouseList()
{
    Connect();
    InModule([&] { Header().Install(0); });
    // Install calls install_elements first, so install_mouse_areas is at index 1, provided no
    // calls were recorded before.
    const HostCall call = host.calls.at(1);
    EXPECT_EQ(call.operation, "install_mouse_areas");
    // Dropping these calls lets the test that follows count its own from zero.
    host.calls.clear();
    return reinterpret_cast<gauge::MouseArea*>(call.args.at(0));
}

Dib GaugeModuleTest::Bitmap(uint32_t id)
{
    constexpr uint32_t kBitmapType = 2;
    const Resource* resource = module.FindResource(kBitmapType, id);
    if (!resource) {
        ADD_FAILURE() << "no bitmap " << id;
        return {};
    }
    return ReadDib(resource->data, resource->size);
}

void ExpectMouseList(const PeImage& module, const gauge::MouseArea* list, std::span<const MouseRow> rows)
{
    // A failed ASSERT leaves only this function, before a record is read; the calling test goes
    // on.
    ASSERT_TRUE(module.Contains(list));
    for (size_t i = 0; i < rows.size(); ++i) {
        const MouseRow& row = rows[i];
        const gauge::MouseArea& area = list[i];
        SCOPED_TRACE("mouse list record " + std::to_string(i));
        EXPECT_EQ(area.Type, row.type);
        EXPECT_EQ(area.Area.X, row.box.X);
        EXPECT_EQ(area.Area.Y, row.box.Y);
        EXPECT_EQ(area.Area.Width, row.box.Width);
        EXPECT_EQ(area.Area.Height, row.box.Height);
        EXPECT_EQ(area.Cursor, row.cursor);
        EXPECT_EQ(area.HelpId, row.help);
        EXPECT_EQ(area.EventMask, row.eventMask);
        EXPECT_EQ(area.KeyEvent, row.keyEvent);
        if (row.callback)
            EXPECT_TRUE(module.Contains(reinterpret_cast<void*>(area.Callback)));
        else
            EXPECT_EQ(area.Callback, nullptr);
        EXPECT_EQ(area.Unused, 0u);
    }
}

uint64_t Bits(double value)
{
    // Bits tell 0.0 from -0.0, which == treats as equal, and let identical NaNs match.
    return std::bit_cast<uint64_t>(value);
}

double FromBits(uint64_t bits)
{
    return std::bit_cast<double>(bits);
}

}  // namespace gauge_test
