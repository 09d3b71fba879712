/*
 * Turns a Canvas into the bytes of an 8-bit BMP file and saves them. EncodeBmp appends headers,
 * palette and rows to one vector in file order, and WriteBmp puts that vector on disk in a single
 * write. Nothing is patched afterwards, so the sizes and the pixel offset are worked out before
 * the first byte.
 */
#include "gauges/art/Bmp.h"

#include <fstream>
#include <stdexcept>

namespace gauge_art {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteEntries = 256;
// 14 + 40 + 1024 = 1078 bytes come before the first pixel, however few colours are used.
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteEntries * 4;

// Low byte first, as BMP requires: 1078 (0x0436) goes out as 36 04.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas)
{
    const auto width = static_cast<std::uint32_t>(canvas.Width());
    const auto height = static_cast<std::uint32_t>(canvas.Height());
    // Rounds up to a multiple of 4: width 79 gives 80, width 112 stays 112.
    const std::uint32_t stride = (width + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * height;

    std::vector<std::uint8_t> out;
    out.reserve(kPixelOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kPixelOffset + imageSize);
    Put32(out, 0);  // two reserved words
    Put32(out, kPixelOffset);

    Put32(out, kInfoHeaderSize);
    Put32(out, width);
    Put32(out, height);  // positive: bottom-up rows
    Put16(out, 1);       // planes
    Put16(out, 8);       // bits per pixel
    Put32(out, 0);       // BI_RGB, uncompressed
    Put32(out, imageSize);
    Put32(out, 0);  // horizontal resolution: none given
    Put32(out, 0);  // vertical resolution: none given
    Put32(out, kPaletteEntries);
    Put32(out, 0);  // every colour is important

    for (std::uint32_t i = 0; i < kPaletteEntries; ++i) {
        const Rgb c = i < canvas.Palette().size() ? canvas.Palette()[i] : kBlack;
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }

    for (int y = canvas.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.Width(); ++x)
            out.push_back(canvas.IndexAt(x, y));
        out.resize(out.size() + (stride - width), 0);
    }
    return out;
}

void WriteBmp(const std::filesystem::path& path, const Canvas& canvas)
{
    const std::vector<std::uint8_t> bytes = EncodeBmp(canvas);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only now is still caught below, as is a
    // failed open.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gauge_art
