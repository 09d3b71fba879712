/*
 * Decodes a BMP held whole in memory, field by field, and stops at the first mismatch with a text
 * saying what was wrong. The order of the checks matters: the length test comes first so that
 * header and palette reads stay inside the buffer, and the sizes are settled before pixel rows are
 * copied. Rows are stored bottom first and end up top first in the image.
 */
#include "tests/gauges/art/BmpImage.h"

#include <fstream>
#include <iterator>

namespace gauge_art::test {

namespace {

std::uint32_t U16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8;
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}

}  // namespace

// A file that cannot be opened yields no bytes, so ReadBmp reports it as too short.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string ReadBmp(const std::filesystem::path& path, BmpImage& image)
{
    const std::vector<std::uint8_t> b = FileBytes(path);
    constexpr std::size_t kPixels = 14 + 40 + 256 * 4;
    if (b.size() < kPixels)
        return "file too short: " + std::to_string(b.size());
    if (b[0] != 'B' || b[1] != 'M')
        return "no BM signature";
    if (U32(b, 2) != b.size())
        return "bfSize " + std::to_string(U32(b, 2)) + " but the file has " + std::to_string(b.size());
    if (U32(b, 6) != 0)
        return "reserved words not zero";
    if (U32(b, 10) != kPixels)
        return "bfOffBits " + std::to_string(U32(b, 10));
    if (U32(b, 14) != 40)
        return "not a BITMAPINFOHEADER";
    const auto width = static_cast<std::int32_t>(U32(b, 18));
    const auto height = static_cast<std::int32_t>(U32(b, 22));
    if (width <= 0 || height <= 0)
        return "not a bottom-up bitmap of positive size";
    if (U16(b, 26) != 1 || U16(b, 28) != 8)
        return "planes/bit count not 1/8";
    if (U32(b, 30) != 0)
        return "compressed";
    // Rows are padded to a multiple of four bytes: a width of 79 takes 80.
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    if (U32(b, 34) != stride * height)
        return "biSizeImage " + std::to_string(U32(b, 34));
    if (U32(b, 46) != 256)
        return "biClrUsed " + std::to_string(U32(b, 46));
    if (b.size() != kPixels + stride * height)
        return "pixel data is not height padded rows";

    // The image is filled from here on while checks still follow, so its contents count only when
    // the returned text is empty.
    image.width = width;
    image.height = height;
    image.palette.clear();
    for (std::size_t i = 0; i < 256; ++i) {
        const std::size_t at = 54 + 4 * i;
        if (b[at + 3] != 0)
            return "palette entry " + std::to_string(i) + " has a non-zero fourth byte";
        // The file stores each entry as blue, green, red.
        image.palette.push_back({b[at + 2], b[at + 1], b[at]});
    }
    image.indices.clear();
    for (int y = 0; y < height; ++y) {
        // With 24 rows of 80 bytes, the top row starts at 1078 + 80 * 23 = 2918.
        const std::size_t row = kPixels + stride * static_cast<std::size_t>(height - 1 - y);
        image.indices.insert(image.indices.end(), b.begin() + row, b.begin() + row + width);
        for (std::size_t pad = width; pad < stride; ++pad)
            if (b[row + pad] != 0)
                return "non-zero padding in row " + std::to_string(y);
    }
    return {};
}

}  // namespace gauge_art::test
