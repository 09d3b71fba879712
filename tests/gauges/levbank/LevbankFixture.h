// levbank.gau mapped at its preferred base or relocated, with a recording host connected, and
// the documented lever table the tests compare against.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GaugeTestMain.h"
#include "PeImage.h"
#include "RecordingHost.h"
#include "WindowsFpu.h"
#include "frame/Records.h"

namespace levbank_test {

using gauge_test::in_module;
using gauge_test::Placement;

struct Lever {
  const char* name;
  int32_t knob;      // bitmap resource
  int32_t x;         // knob Position x; y is 153
  uint32_t token;    // vertical binding
  gauge::Box area;   // drag area in background pixels
  uint32_t key;      // key event its drag sends
};

// In the order of the background's NextList.
inline const Lever kLevers[12] = {
    {"throttle 1", 8192, 432, 128, {432, 33, 28, 175}, 65820},
    {"throttle 2", 8192, 464, 163, {464, 33, 28, 175}, 65821},
    {"throttle 3", 8192, 497, 198, {497, 33, 28, 175}, 65822},
    {"throttle 4", 8192, 529, 233, {529, 33, 28, 175}, 65823},
    {"propeller 1", 12288, 44, 129, {44, 33, 28, 175}, 65923},
    {"propeller 2", 12288, 77, 164, {77, 33, 28, 175}, 65924},
    {"propeller 3", 12288, 109, 199, {109, 33, 28, 175}, 65925},
    {"propeller 4", 12288, 142, 234, {143, 33, 28, 175}, 65926},
    {"mixture 1", 16384, 278, 130, {278, 33, 28, 175}, 65919},
    {"mixture 2", 16384, 310, 165, {310, 33, 28, 175}, 65920},
    {"mixture 3", 16384, 343, 200, {343, 33, 28, 175}, 65921},
    {"mixture 4", 16384, 375, 235, {375, 33, 28, 175}, 65922},
};

inline std::string placement_name(const testing::TestParamInfo<Placement>& info) {
  return info.param == Placement::Preferred ? "AtPreferredBase" : "Relocated";
}

class LevbankTest : public testing::TestWithParam<Placement> {
protected:
  gauge_test::PeImage module{gauge_test::module_path(), GetParam()};
  gauge_test::RecordingHost host;

  gauge::Linkage& linkage() { return *module.export_as<gauge::Linkage>("Linkage"); }
  gauge::ImportTable& import_table() { return *module.export_as<gauge::ImportTable>("ImportTable"); }
  gauge::GaugeHeader& header() { return *linkage().Gauges[0]; }
  gauge::StaticImageElement& background() {
    return *reinterpret_cast<gauge::StaticImageElement*>(header().Elements[0]);
  }
  gauge::SliderElement& slider(int index) {
    return *reinterpret_cast<gauge::SliderElement*>(background().Header.NextList[index]);
  }

  // Stores the recording host's table as the panel host does after loading.
  void connect() { import_table().Services = host.services(); }

  // The mouse list, as the host learns it: from Install's call of install_mouse_areas.
  gauge::MouseArea* mouse_list() {
    connect();
    in_module([&] { header().Install(0); });
    const gauge_test::HostCall call = host.calls.at(1);
    EXPECT_EQ(call.operation, "install_mouse_areas");
    host.calls.clear();
    return reinterpret_cast<gauge::MouseArea*>(call.args.at(0));
  }
};

// Checks that every byte of `record` is zero but the bytes of the fields the test compared.
template <class Record>
void expect_zero_except(const Record& record, std::initializer_list<std::pair<size_t, size_t>> fields) {
  unsigned char bytes[sizeof(Record)];
  std::memcpy(bytes, &record, sizeof bytes);
  for (const auto& [offset, size] : fields)
    std::memset(bytes + offset, 0, size);
  for (size_t i = 0; i < sizeof bytes; ++i)
    EXPECT_EQ(bytes[i], 0) << "byte " << i << " of a " << sizeof bytes << "-byte record";
}

#define FIELD(Record, field) std::pair<size_t, size_t>{offsetof(Record, field), sizeof(Record::field)}

}  // namespace levbank_test
