#include "gauges/art/Bmp.h"

#include <fstream>
#include <stdexcept>

namespace gauge_art {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteEntries = 256;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteEntries * 4;

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(const Canvas& canvas)
{
    const auto width = static_cast<std::uint32_t>(canvas.width());
    const auto height = static_cast<std::uint32_t>(canvas.height());
    const std::uint32_t stride = (width + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * height;

    std::vector<std::uint8_t> out;
    out.reserve(kPixelOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, kPixelOffset + imageSize);
    put32(out, 0);  // two reserved words
    put32(out, kPixelOffset);

    put32(out, kInfoHeaderSize);
    put32(out, width);
    put32(out, height);  // positive: bottom-up rows
    put16(out, 1);       // planes
    put16(out, 8);       // bits per pixel
    put32(out, 0);       // BI_RGB, uncompressed
    put32(out, imageSize);
    put32(out, 0);  // horizontal resolution: none given
    put32(out, 0);  // vertical resolution: none given
    put32(out, kPaletteEntries);
    put32(out, 0);  // every colour is important

    for (std::uint32_t i = 0; i < kPaletteEntries; ++i) {
        const Rgb c = i < canvas.palette().size() ? canvas.palette()[i] : kBlack;
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }

    for (int y = canvas.height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.width(); ++x)
            out.push_back(canvas.indexAt(x, y));
        out.resize(out.size() + (stride - width), 0);
    }
    return out;
}

void writeBmp(const std::filesystem::path& path, const Canvas& canvas)
{
    const std::vector<std::uint8_t> bytes = encodeBmp(canvas);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gauge_art
