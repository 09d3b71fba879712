// The seven gauge routines: which host operations each calls, in which order, with what.
#include "LevbankFixture.h"

namespace levbank_test {
namespace {

using gauge_test::HostCall;

uintptr_t word(const void* address) { return reinterpret_cast<uintptr_t>(address); }

TEST_P(LevbankTest, EachRoutineCallsItsHostOperationsInOrder) {
  connect();
  const uintptr_t gauge = word(&header());
  const uintptr_t back = word(&background());
  gauge::GaugeHeader& h = header();
  in_module([&] { h.Query(); });
  in_module([&] { h.Install(0x80000001); });
  const uintptr_t list = host.calls.at(2).args.at(0);
  in_module([&] { h.Initialize(); });
  in_module([&] { h.Update(); });
  in_module([&] { h.Generate(0xFFFFFFFE); });
  in_module([&] { h.Draw(); });
  in_module([&] { h.Kill(); });

  const std::vector<HostCall> expected = {
      {"query_elements", {back}},
      {"install_elements", {back, 0x80000001}},
      // the size pair: 4 bytes into the record install_elements has just hung on the background
      {"install_mouse_areas", {list, gauge, word(&host.image) + 4}},
      {"register_mouse_areas", {list, gauge}},
      {"initialize_elements", {back}},
      {"update_elements", {back}},
      {"generate_elements", {back, 0xFFFFFFFE}},
      {"draw_elements", {back}},
      {"unregister_mouse_areas", {list, gauge}},
      {"kill_elements", {back}},
  };
  EXPECT_EQ(host.calls, expected);
  EXPECT_EQ(background().Image, &host.image);
}

// Host operations that tell which table the module called through.
void __attribute__((stdcall, force_align_arg_pointer)) moved_install_mouse_areas(gauge::MouseArea*, gauge::GaugeHeader*,
                                                                                  gauge::ImageSize*) {
  gauge_test::RecordingHost::active().calls.push_back({"moved install_mouse_areas", {}});
}
void __attribute__((stdcall, force_align_arg_pointer)) moved_mouse_list_op(gauge::MouseArea*, gauge::GaugeHeader*) {
  gauge_test::RecordingHost::active().calls.push_back({"moved mouse list operation", {}});
}
void __attribute__((stdcall, force_align_arg_pointer)) moved_element_op(gauge::ElementHeader*) {
  gauge_test::RecordingHost::active().calls.push_back({"moved element operation", {}});
}

// The host may move its table at any time: every call loads its address from ImportTable anew.
TEST_P(LevbankTest, EveryHostCallReadsTheTableAddressAfresh) {
  gauge::HostServices moved = *host.services();
  moved.install_mouse_areas = moved_install_mouse_areas;
  moved.register_mouse_areas = moved_mouse_list_op;
  moved.unregister_mouse_areas = moved_mouse_list_op;
  moved.kill_elements = moved_element_op;
  connect();
  host.after_install_elements = [&] { import_table().Services = &moved; };
  in_module([&] { header().Install(7); });
  in_module([&] { header().Kill(); });

  ASSERT_EQ(host.calls.size(), 5u);
  EXPECT_EQ(host.calls[0].operation, "install_elements");
  EXPECT_EQ(host.calls[1].operation, "moved install_mouse_areas");
  EXPECT_EQ(host.calls[2].operation, "moved mouse list operation");
  EXPECT_EQ(host.calls[3].operation, "moved mouse list operation");
  EXPECT_EQ(host.calls[4].operation, "moved element operation");
}

}  // namespace
}  // namespace levbank_test
