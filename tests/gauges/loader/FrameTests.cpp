/*
 * Compares one loaded gauge module with the values TheModuleFacts() returns, so the same tests
 * serve modules that differ only in those facts. Each test constructs its own module image and
 * recording host through GaugeModuleTest. The record tests read the module as loaded, before a
 * host table is stored in it. The routine tests call Connect() first, run the gauge's routines and
 * then compare the calls the host recorded.
 */
#include "tests/gauges/loader/FrameTests.h"

#include "tests/gauges/loader/GaugeFixture.h"

namespace gauge_test {
namespace {

class GaugeFrame : public GaugeModuleTest {
protected:
    // The base class loads the module before the member facts is initialised, so the bindings are
    // fetched straight from TheModuleFacts().
    GaugeFrame()
        : GaugeModuleTest(TheModuleFacts().bindings)
    {}
    const ModuleFacts& facts = TheModuleFacts();
};

uintptr_t Word(const void* address)
{
    return reinterpret_cast<uintptr_t>(address);
}

// --- The module as a file ---

TEST_P(GaugeFrame, ExportsOnlyLinkageAndImportTableUnderItsFileName)
{
    std::vector<std::string> names;
    for (const auto& [name, address] : module.Exports()) {
        names.push_back(name);
        EXPECT_TRUE(module.ContainsAddress(address)) << name;
    }
    // The PE format keeps export names sorted, so ImportTable comes before Linkage; a third export
    // would fail too.
    EXPECT_EQ(names, (std::vector<std::string>{"ImportTable", "Linkage"}));
    EXPECT_EQ(module.ExportName(), facts.fileName);
}

TEST_P(GaugeFrame, ImportsOnlyWhatItNames)
{
    EXPECT_EQ(module.Imported(), facts.imports);
    if (facts.imports.empty()) {
        // Directory 1 is the import directory. A module without imports must have both its address
        // and size zero, not a directory without entries.
        EXPECT_EQ(module.DataDirectory(1), (std::pair<uint32_t, uint32_t>{0, 0}));
    }
}

TEST_P(GaugeFrame, EntryPointReportsSuccessForEveryNotification)
{
    // An RVA of 0 means there is no entry point, and CallEntry would then jump to the start of the
    // image.
    ASSERT_NE(module.EntryPointRva(), 0u);
    for (uint32_t reason : {1u, 2u, 3u, 0u})  // attach, thread attach, thread detach, detach
        EXPECT_EQ(CallEntry(module, reason), 1) << "reason " << reason;
    EXPECT_TRUE(host.calls.empty());
}

TEST_P(GaugeFrame, LoadsWhereAsked)
{
    const auto base = reinterpret_cast<uintptr_t>(module.Base());
    EXPECT_EQ(base, module.LoadAddress());
    if (GetParam() == Placement::Preferred)
        EXPECT_EQ(base, module.PreferredBase());
    else
        EXPECT_NE(base, module.PreferredBase());
    // The branches above hold for whatever preferred base the file states, so its value is pinned
    // separately.
    EXPECT_EQ(module.PreferredBase(), 0x10000000u);
}

// Startup and Shutdown do nothing; in particular they never call the host (none is connected).
TEST_P(GaugeFrame, StartupAndShutdownAreEmptyRoutines)
{
    ASSERT_TRUE(module.Contains(reinterpret_cast<void*>(Linkage().Startup)));
    ASSERT_TRUE(module.Contains(reinterpret_cast<void*>(Linkage().Shutdown)));
    // One comparison covers both kinds of module: equal addresses are required when
    // sharedStartStop is set, different ones when it is not.
    EXPECT_EQ(Linkage().Startup == Linkage().Shutdown, facts.sharedStartStop);
    InModule([&] { Linkage().Startup(); });
    InModule([&] { Linkage().Shutdown(); });
    EXPECT_TRUE(host.calls.empty());
}

// --- The records the host finds through the exports ---

TEST_P(GaugeFrame, LinkageNamesTheStartStopRoutinesAndTheOneGauge)
{
    const gauge::Linkage& record = Linkage();
    EXPECT_EQ(record.KindTag, 19u);
    ASSERT_TRUE(module.Contains(record.Gauges[0]));
    EXPECT_EQ(record.Gauges[1], nullptr);
    ExpectZeroExcept(record, {FIELD(gauge::Linkage, KindTag), FIELD(gauge::Linkage, Startup),
                              FIELD(gauge::Linkage, Shutdown), FIELD(gauge::Linkage, Gauges[0])});
}

TEST_P(GaugeFrame, ImportTableWaitsForTheHostServices)
{
    const gauge::ImportTable& record = Imports();
    EXPECT_EQ(record.TableId, 15u);
    // Only TableId is excused, so Services must still be null; calling Connect() earlier in this
    // test would break that.
    ExpectZeroExcept(record, {FIELD(gauge::ImportTable, TableId)});
}

TEST_P(GaugeFrame, GaugeHeaderNamesTheBackgroundAndTheSevenRoutines)
{
    using gauge::GaugeHeader;
    const GaugeHeader& record = Header();
    EXPECT_EQ(record.FormatVersion, 610u);
    ASSERT_TRUE(module.Contains(record.Name));
    // The expected name is a std::string, so this compares text and reads through the pointer,
    // which is why its address is checked first.
    EXPECT_EQ(record.Name, facts.gaugeName);
    ASSERT_TRUE(module.Contains(record.Elements));
    EXPECT_TRUE(module.Contains(record.Elements[0]));
    EXPECT_EQ(record.Elements[1], nullptr);
    const void* routines[] = {reinterpret_cast<void*>(record.Query),      reinterpret_cast<void*>(record.Install),
                              reinterpret_cast<void*>(record.Initialize), reinterpret_cast<void*>(record.Update),
                              reinterpret_cast<void*>(record.Generate),   reinterpret_cast<void*>(record.Draw),
                              reinterpret_cast<void*>(record.Kill)};
    for (const void* routine : routines)
        EXPECT_TRUE(module.Contains(routine));
    EXPECT_EQ(record.SizeMm, facts.sizeMm);
    ExpectZeroExcept(record, {FIELD(GaugeHeader, FormatVersion), FIELD(GaugeHeader, Name), FIELD(GaugeHeader, Elements),
                              FIELD(GaugeHeader, Query), FIELD(GaugeHeader, Install), FIELD(GaugeHeader, Initialize),
                              FIELD(GaugeHeader, Update), FIELD(GaugeHeader, Generate), FIELD(GaugeHeader, Draw),
                              FIELD(GaugeHeader, Kill), FIELD(GaugeHeader, SizeMm)});
}

TEST_P(GaugeFrame, BackgroundIsItsBitmapWithItsFollowersDrawnOverIt)
{
    using gauge::StaticImageElement;
    const StaticImageElement& record = Background();
    const BackgroundFacts& expected = facts.background;
    EXPECT_EQ(record.Header.Kind, gauge::kStaticImage);
    EXPECT_EQ(record.Header.ResourceId, expected.bitmap);
    EXPECT_EQ(record.Header.Gauge, &Header());
    EXPECT_EQ(record.Header.DrawFlags, expected.drawFlags);
    ASSERT_TRUE(module.Contains(record.Header.NextList));
    for (size_t i = 0; i < expected.followers; ++i)
        EXPECT_TRUE(module.Contains(record.Header.NextList[i])) << "follower " << i;
    // The entry after the last follower must be the null that ends the list.
    EXPECT_EQ(record.Header.NextList[expected.followers], nullptr);

    const gauge::FailureEntry* failures = record.Header.Failures;
    if (expected.failures.empty()) {
        EXPECT_EQ(failures, nullptr);
    } else {
        ASSERT_TRUE(module.Contains(failures));
        std::vector<std::pair<uint32_t, uint32_t>> found;
        // The <= reads one entry more than the facts name, to reach the 0, 0 pair that ends the
        // table: two failures mean three entries.
        for (size_t i = 0; i <= expected.failures.size(); ++i)
            found.emplace_back(failures[i].FailureId, failures[i].ActionId);
        std::vector<std::pair<uint32_t, uint32_t>> ended = expected.failures;
        ended.emplace_back(0, 0);
        EXPECT_EQ(found, ended);
    }
    // Header.Kind was compared above but is not excused here, so the test passes only while
    // kStaticImage is zero. The position is not excused either: the background must sit at 0, 0.
    ExpectZeroExcept(record, {FIELD(StaticImageElement, Header.ResourceId), FIELD(StaticImageElement, Header.Gauge),
                              FIELD(StaticImageElement, Header.NextList), FIELD(StaticImageElement, Header.Failures),
                              FIELD(StaticImageElement, Header.DrawFlags)});
}

// --- The seven gauge routines ---

TEST_P(GaugeFrame, EachRoutineCallsItsHostOperationsInOrder)
{
    Connect();
    const uintptr_t gauge = Word(&Header());
    const uintptr_t back = Word(&Background());
    gauge::GaugeHeader& h = Header();
    InModule([&] { h.Query(); });
    // This argument and the one for Generate have their top bit set, so a value cut short on its
    // way to the host would show.
    InModule([&] { h.Install(0x80000001); });
    // The mouse list is not exported, so its address is taken from the third call, after
    // query_elements and install_elements. If that call is missing, at() throws.
    const uintptr_t list = host.calls.at(2).args.at(0);
    InModule([&] { h.Initialize(); });
    InModule([&] { h.Update(); });
    InModule([&] { h.Generate(0xFFFFFFFE); });
    InModule([&] { h.Draw(); });
    InModule([&] { h.Kill(); });

    // Install makes three host calls and Kill two; the other routines make one each. Kill
    // unregisters the mouse list before it ends the elements.
    const std::vector<HostCall> expected = {
        {"query_elements", {back}},
        {"install_elements", {back, 0x80000001}},
        // the size pair: 4 bytes into the record install_elements has just hung on the background
        {"install_mouse_areas", {list, gauge, Word(&host.image) + 4}},
        {"register_mouse_areas", {list, gauge}},
        {"initialize_elements", {back}},
        {"update_elements", {back}},
        {"generate_elements", {back, 0xFFFFFFFE}},
        {"draw_elements", {back}},
        {"unregister_mouse_areas", {list, gauge}},
        {"kill_elements", {back}},
    };
    EXPECT_EQ(host.calls, expected);
    // The expected calls reuse the recorded list address, so they prove only that it stays the
    // same; this shows that it lies in the module.
    EXPECT_TRUE(module.Contains(reinterpret_cast<void*>(list)));
    // Set during Install, the image must still be there after the later routines, Kill included.
    EXPECT_EQ(Background().Image, &host.image);
}

// Host operations that tell which table the module called through.
void __attribute__((stdcall, force_align_arg_pointer))
MovedInstallMouseAreas(gauge::MouseArea*, gauge::GaugeHeader*, gauge::ImageSize*)
{
    // A table entry is a plain function pointer and cannot carry the test's host, so the operation
    // finds it through Active(). The stack is realigned on entry because 32-bit Windows code
    // guarantees only 4-byte alignment, while the compiler may assume 16.
    RecordingHost::Active().calls.push_back({"moved install_mouse_areas", {}});
}
void __attribute__((stdcall, force_align_arg_pointer)) MovedMouseListOp(gauge::MouseArea*, gauge::GaugeHeader*)
{
    RecordingHost::Active().calls.push_back({"moved mouse list operation", {}});
}
void __attribute__((stdcall, force_align_arg_pointer)) MovedElementOp(gauge::ElementHeader*)
{
    RecordingHost::Active().calls.push_back({"moved element operation", {}});
}

// The host may move its table at any time: every call loads its address from ImportTable anew.
TEST_P(GaugeFrame, EveryHostCallReadsTheTableAddressAfresh)
{
    // Starting from a copy keeps the operations that are not replaced below working as before.
    gauge::HostServices moved = *host.Services();
    moved.install_mouse_areas = MovedInstallMouseAreas;
    moved.register_mouse_areas = MovedMouseListOp;
    moved.unregister_mouse_areas = MovedMouseListOp;
    moved.kill_elements = MovedElementOp;
    Connect();
    // The swap happens inside Install, between its first and second host call. A routine that kept
    // the table address across calls would reach the old install_mouse_areas, and the second
    // recorded name would lack "moved".
    host.afterInstallElements = [&] { Imports().Services = &moved; };
    InModule([&] { Header().Install(7); });
    InModule([&] { Header().Kill(); });

    const std::vector<std::string> expected = {"install_elements", "moved install_mouse_areas",
                                               "moved mouse list operation", "moved mouse list operation",
                                               "moved element operation"};
    std::vector<std::string> operations;
    for (const HostCall& call : host.calls)
        operations.push_back(call.operation);
    EXPECT_EQ(operations, expected);
}

// --- Resources ---

constexpr uint32_t kBitmapType = 2;
constexpr uint32_t kVersionType = 16;
constexpr uint32_t kEnglishUs = 1033;

TEST_P(GaugeFrame, CarriesItsBitmapsAndOneVersionBlockInUsEnglish)
{
    std::vector<std::pair<uint32_t, uint32_t>> found;
    for (const Resource& resource : module.Resources()) {
        found.emplace_back(resource.type, resource.id);
        EXPECT_EQ(resource.language, kEnglishUs) << "type " << resource.type << ", id " << resource.id;
    }
    std::vector<std::pair<uint32_t, uint32_t>> expected;
    for (const BitmapFacts& bitmap : facts.bitmaps)
        expected.emplace_back(kBitmapType, bitmap.id);
    expected.emplace_back(kVersionType, 1);
    EXPECT_EQ(found, expected);
}

TEST_P(GaugeFrame, BitmapsHaveTheirSizesAnd256ColourPalettes)
{
    for (const BitmapFacts& expected : facts.bitmaps) {
        SCOPED_TRACE("bitmap " + std::to_string(expected.id));
        // Bitmap() reports a missing resource and returns an empty Dib, so the loop still goes on
        // to the remaining bitmaps.
        const Dib dib = Bitmap(expected.id);
        EXPECT_EQ(dib.width, expected.width);
        EXPECT_EQ(dib.height, expected.height);
        EXPECT_EQ(dib.bitsPerPixel, 8);
        EXPECT_EQ(dib.compression, 0u);
        EXPECT_EQ(dib.palette.size(), 256u);
    }
}

TEST_P(GaugeFrame, VersionBlockNamesItsStringsAndVersion)
{
    const Resource* resource = module.FindResource(kVersionType, 1);
    ASSERT_NE(resource, nullptr);
    const VersionInfo info = ReadVersion(resource->data, resource->size);
    EXPECT_EQ(info.signature, 0xFEEF04BDu);
    EXPECT_EQ(info.fileVersionMs, facts.versionMs);
    EXPECT_EQ(info.fileVersionLs, facts.versionLs);
    EXPECT_EQ(info.productVersionMs, facts.versionMs);
    EXPECT_EQ(info.productVersionLs, facts.versionLs);
    EXPECT_EQ(info.fileOs, 0x40004u);  // Windows NT, 32-bit
    EXPECT_EQ(info.fileType, 2u);      // a DLL
    const std::map<std::string, std::map<std::string, std::string>> strings = {{"040904B0", facts.versionStrings}};
    EXPECT_EQ(info.strings, strings);
    EXPECT_EQ(info.translations, (std::vector<uint32_t>{0x04B00409}));
}

GAUGE_TEST_BOTH_PLACEMENTS(GaugeFrame);

}  // namespace
}  // namespace gauge_test
