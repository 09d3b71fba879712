// Readers for the two kinds of resource the modules carry: bitmaps (a DIB without its file header)
// and the version block.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gauge_host {

struct Rgb {
    uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// Pure black is the colour the host leaves transparent; white is the lettering of every module.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

struct Dib {
    int32_t width = 0;
    int32_t height = 0;  // rows top to bottom, whatever order the resource stores them in
    uint16_t bitsPerPixel = 0;
    uint32_t compression = 0;
    std::vector<Rgb> palette;
    std::vector<std::vector<uint8_t>> rows;  // palette indexes, row 0 at the top (8 bpp only)

    Rgb Pixel(int x, int y) const { return palette.at(rows.at(y).at(x)); }
};

// Reads a bitmap resource. Throws std::runtime_error on a header other than BITMAPINFOHEADER, an
// empty size, or a size that does not hold the header, palette and pixels. Pixels are decoded for 8 bpp only.
Dib ReadDib(const uint8_t* data, uint32_t size);

struct VersionInfo {
    uint32_t signature = 0;
    uint32_t fileVersionMs = 0, fileVersionLs = 0;
    uint32_t productVersionMs = 0, productVersionLs = 0;
    uint32_t fileOs = 0, fileType = 0;
    // StringFileInfo: table key ("040904B0") -> string key -> value, values without their NUL.
    std::map<std::string, std::map<std::string, std::string>> strings;
    // VarFileInfo's Translation: language in the low word, code page in the high word.
    std::vector<uint32_t> translations;
};

// Reads a version resource. Throws std::runtime_error when a block runs past its parent.
VersionInfo ReadVersion(const uint8_t* data, uint32_t size);

}  // namespace gauge_host
