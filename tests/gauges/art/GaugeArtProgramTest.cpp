// The gauge_art program: the files it writes, their headers, and that they come out the same on
// every run.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "tests/gauges/art/DrawnBitmaps.h"

namespace gauge_art::test {
namespace {

const struct {
    const char* module;
    int id;
    int width, height;
} kBitmaps[] = {
    {"tempdial", 100, 128, 59},   {"levbank", 4096, 600, 251}, {"levbank", 8192, 28, 55}, {"levbank", 12288, 28, 55},
    {"levbank", 16384, 28, 55},   {"flipbar", 4096, 79, 24},   {"flipbar", 8192, 27, 6},  {"flipbar", 8195, 27, 6},
    {"hydpress", 4096, 302, 302}, {"hydpress", 8192, 112, 17},
};

std::set<std::filesystem::path> FilesUnder(const std::filesystem::path& folder)
{
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_directory())
            files.insert(std::filesystem::relative(entry.path(), folder));
    return files;
}

std::filesystem::path RelativePath(const char* module, int id)
{
    return std::filesystem::path(module) / (std::to_string(id) + ".bmp");
}

// Each bitmap of its size, and each module's resource script naming its bitmaps for the module's build.
TEST(GaugeArtProgram, WritesEachBitmapAsAnEightBitPaletteBmpOfItsSize)
{
    std::set<std::filesystem::path> expectedFiles;
    std::map<std::string, std::string> expectedScripts;
    for (const auto& row : kBitmaps) {
        SCOPED_TRACE(RelativePath(row.module, row.id).string());
        expectedFiles.insert(RelativePath(row.module, row.id));
        expectedFiles.insert(std::filesystem::path(row.module) / "bitmaps.rc");
        expectedScripts[row.module] += std::to_string(row.id) + " BITMAP \""
                                       + std::filesystem::absolute(DrawnFolder() / RelativePath(row.module, row.id)).string()
                                       + "\"\n";
        BmpImage image;
        ASSERT_EQ(ReadBmp(DrawnFolder() / RelativePath(row.module, row.id), image), "");
        EXPECT_EQ(image.width, row.width);
        EXPECT_EQ(image.height, row.height);
    }
    EXPECT_EQ(FilesUnder(DrawnFolder()), expectedFiles);
    for (const auto& [module, script] : expectedScripts) {
        const std::vector<std::uint8_t> bytes = FileBytes(DrawnFolder() / module / "bitmaps.rc");
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), script) << module;
    }
}

// The module resources embed these bytes, so a rebuild must give the same ones, also over files
// left from an earlier build.
TEST(GaugeArtProgram, RunsAgainWriteTheSameBytesOverOldFiles)
{
    const std::filesystem::path again = ScratchFolder("again");
    std::filesystem::create_directories(again / "levbank");
    std::ofstream(again / "levbank" / "8192.bmp") << std::string(200000, 'x');

    ASSERT_EQ(RunGaugeArt({again.string()}).exitStatus, 0);

    ASSERT_EQ(FilesUnder(again), FilesUnder(DrawnFolder()));
    for (const auto& row : kBitmaps) {
        SCOPED_TRACE(RelativePath(row.module, row.id).string());
        EXPECT_EQ(FileBytes(again / RelativePath(row.module, row.id)),
                  FileBytes(DrawnFolder() / RelativePath(row.module, row.id)));
    }
}

TEST(GaugeArtProgram, FailsWhenItCannotWriteOrIsCalledWrongly)
{
    const std::filesystem::path folder = ScratchFolder("refused");
    const std::string plainFile = (folder / "plain-file").string();
    std::ofstream(plainFile) << "not a folder";
    // A module folder that is a file: the first modules are written, then levbank's folder fails.
    std::filesystem::create_directories(folder / "blocked");
    std::ofstream(folder / "blocked" / "levbank") << "not a folder";

    const struct {
        const char* name;
        std::vector<std::string> args;
        int exitStatus;
    } rows[] = {
        {"no argument", {}, 2},
        {"two arguments", {(folder / "a").string(), (folder / "b").string()}, 2},
        {"output folder is a file", {plainFile}, 1},
        {"module folder is a file", {(folder / "blocked").string()}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = RunGaugeArt(row.args);
        EXPECT_EQ(run.exitStatus, row.exitStatus);
        EXPECT_NE(run.errors, "");
    }
}

}  // namespace
}  // namespace gauge_art::test
