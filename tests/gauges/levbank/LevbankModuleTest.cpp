// The module as a file: its exports, its (absent) imports, its entry point, and where it loads.
#include "LevbankFixture.h"

namespace levbank_test {
namespace {

TEST_P(LevbankTest, ExportsOnlyLinkageAndImportTableUnderItsFileName) {
  std::vector<std::string> names;
  for (const auto& [name, address] : module.exports()) {
    names.push_back(name);
    EXPECT_TRUE(module.contains(address)) << name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"ImportTable", "Linkage"}));
  EXPECT_EQ(module.export_name(), "levbank.gau");
}

TEST_P(LevbankTest, HasNoImportDirectory) {
  EXPECT_EQ(module.data_directory(1), (std::pair<uint32_t, uint32_t>{0, 0}));
}

TEST_P(LevbankTest, EntryPointReportsSuccessForEveryNotification) {
  ASSERT_NE(module.entry_point_rva(), 0u);
  for (uint32_t reason : {1u, 2u, 3u, 0u})  // attach, thread attach, thread detach, detach
    EXPECT_EQ(module.call_entry(reason), 1) << "reason " << reason;
  EXPECT_TRUE(host.calls.empty());
}

TEST_P(LevbankTest, LoadsWhereAsked) {
  const auto base = reinterpret_cast<uintptr_t>(module.base());
  if (GetParam() == Placement::Preferred)
    EXPECT_EQ(base, module.preferred_base());
  else
    EXPECT_NE(base, module.preferred_base());
  EXPECT_EQ(module.preferred_base(), 0x10000000u);
}

// Startup and Shutdown do nothing; in particular they never call the host (none is connected).
TEST_P(LevbankTest, StartupAndShutdownAreEmptyRoutines) {
  ASSERT_TRUE(module.contains(reinterpret_cast<void*>(linkage().Startup)));
  ASSERT_TRUE(module.contains(reinterpret_cast<void*>(linkage().Shutdown)));
  EXPECT_NE(linkage().Startup, linkage().Shutdown);
  in_module([&] { linkage().Startup(); });
  in_module([&] { linkage().Shutdown(); });
  EXPECT_TRUE(host.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Placements, LevbankTest, testing::Values(Placement::Preferred, Placement::Relocated),
                         placement_name);

}  // namespace
}  // namespace levbank_test
