// The module's resources: four 8-bit palette bitmaps and the version block.
#include "LevbankFixture.h"

#include "Resources.h"

namespace levbank_test {
namespace {

constexpr uint32_t kBitmapType = 2;
constexpr uint32_t kVersionType = 16;
// 1033 is 0x0409, the language half of the string table key 040904B0 in the version test.
constexpr uint32_t kEnglishUs = 1033;

TEST_P(LevbankTest, CarriesFourBitmapsAndOneVersionBlockInUsEnglish) {
  std::vector<std::pair<uint32_t, uint32_t>> found;
  for (const gauge_test::Resource& resource : module.resources()) {
    found.emplace_back(resource.type, resource.id);
    EXPECT_EQ(resource.language, kEnglishUs) << "type " << resource.type << ", id " << resource.id;
  }
  const std::vector<std::pair<uint32_t, uint32_t>> expected = {
      {kBitmapType, 4096}, {kBitmapType, 8192}, {kBitmapType, 12288}, {kBitmapType, 16384}, {kVersionType, 1}};
  // Comparing whole vectors also fixes the order and rejects an extra or repeated resource.
  EXPECT_EQ(found, expected);
}

TEST_P(LevbankTest, BitmapsHaveTheirSizesAnd256ColourPalettes) {
  struct Row {
    uint32_t id;
    int32_t width, height;
  };
  for (const Row& row : {Row{4096, 600, 251}, Row{8192, 28, 55}, Row{12288, 28, 55}, Row{16384, 28, 55}}) {
    SCOPED_TRACE("bitmap " + std::to_string(row.id));
    const gauge_test::Resource* resource = module.find_resource(kBitmapType, row.id);
    ASSERT_NE(resource, nullptr);
    const gauge_test::Dib dib = gauge_test::read_dib(resource->data, resource->size);
    EXPECT_EQ(dib.width, row.width);
    EXPECT_EQ(dib.height, row.height);
    EXPECT_EQ(dib.bits_per_pixel, 8);
    EXPECT_EQ(dib.compression, 0u);
    EXPECT_EQ(dib.palette.size(), 256u);
  }
}

// The knob outline: a head over rows 0 to 38 without the first row's corners and without two
// columns on each side of rows 36 to 38, and a shaft over columns 11 to 16 of rows 39 to 54.
bool in_knob_outline(int x, int y) {
  // Shaft rows return here, so the tests below see only the head's rows: pixel 11, 39 is inside
  // and 10, 39 is outside.
  if (y >= 39)
    return x >= 11 && x <= 16;
  if (y == 0 && (x == 0 || x == 27))
    return false;
  // Rows from 39 on never get here, so no upper bound is needed: 1, 36 is outside and 2, 36 is
  // inside.
  if (y >= 36 && (x < 2 || x > 25))
    return false;
  return true;
}

TEST_P(LevbankTest, KnobsArePureBlackOutsideTheirOutline) {
  for (uint32_t id : {8192u, 12288u, 16384u}) {
    SCOPED_TRACE("knob " + std::to_string(id));
    const gauge_test::Resource* resource = module.find_resource(kBitmapType, id);
    ASSERT_NE(resource, nullptr);
    const gauge_test::Dib dib = gauge_test::read_dib(resource->data, resource->size);
    // The row count is confirmed before pixel() is asked for rows up to 54.
    ASSERT_EQ(dib.rows.size(), 55u);
    int coloured_inside = 0;
    for (int y = 0; y < 55; ++y)
      for (int x = 0; x < 28; ++x) {
        if (in_knob_outline(x, y))
          coloured_inside += !(dib.pixel(x, y) == gauge_test::Rgb{0, 0, 0});
        else
          EXPECT_EQ(dib.pixel(x, y), (gauge_test::Rgb{0, 0, 0})) << "pixel " << x << ", " << y;
      }
    // The head spans 28 * 39 = 1092 pixels, so more than 546 pixels inside the outline must be
    // coloured. Black pixels inside are allowed, but an all-black bitmap, which would pass the
    // loop, fails here.
    EXPECT_GT(coloured_inside, 28 * 39 / 2) << "the knob itself is drawn";
  }
}

TEST_P(LevbankTest, VersionBlockNamesTheProductAndVersion1000) {
  const gauge_test::Resource* resource = module.find_resource(kVersionType, 1);
  ASSERT_NE(resource, nullptr);
  const gauge_test::VersionInfo info = gauge_test::read_version(resource->data, resource->size);
  EXPECT_EQ(info.signature, 0xFEEF04BDu);
  // The high word is the major and the low word the minor number: 0x00010000 is 1.0, and the zero
  // low half makes it 1.0.0.0.
  EXPECT_EQ(info.file_version_ms, 0x00010000u);
  EXPECT_EQ(info.file_version_ls, 0u);
  EXPECT_EQ(info.product_version_ms, 0x00010000u);
  EXPECT_EQ(info.product_version_ls, 0u);
  const std::map<std::string, std::map<std::string, std::string>> strings = {
      {"040904B0", {{"FileVersion", "1.0.0.0"}, {"ProductName", "levbank"}, {"ProductVersion", "1.0.0.0"}}}};
  EXPECT_EQ(info.strings, strings);
  // The block stores the language word 0x0409 before the code page word 0x04B0, so read as one
  // little-endian value the halves appear swapped against the key 040904B0.
  EXPECT_EQ(info.translations, (std::vector<uint32_t>{0x04B00409}));
}

}  // namespace
}  // namespace levbank_test
