/*
 * Decodes packed pictures and changes their size. UnpackPicture inflates the data, checks the
 * bitmap header inside and turns the stored rows into premultiplied pixels, top row first.
 * MakeBlackSeeThrough and Resampled work on such pixels, and they must run in that order when both
 * are wanted, because the black test is exact and averaging changes edge colours. Resampled relies
 * on the premultiplied form: a transparent pixel adds no colour to its neighbours.
 */
#include "ballastra/win32/pictures/Pixels.h"

#include "ballastra/win32/pictures/Inflate.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace win32 {

namespace {

// Throws instead of reading past the end, which gives the header and pixel reads their bounds
// check.
std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    if (at + 4 > bytes.size())
        throw std::runtime_error("damaged picture data");
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16
           | std::uint32_t{bytes[at + 3]} << 24;
}

std::uint16_t LittleEndian16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Reads four bytes and keeps the low two, so two more bytes must follow the value.
    return static_cast<std::uint16_t>(LittleEndian32(bytes, at) & 0xFFFF);
}

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
// 100. An opaque pixel would come out unchanged, hence the early return.
std::uint32_t Premultiplied(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 255)
        return argb;
    auto channel = [alpha](std::uint32_t value) { return (value * alpha + 127) / 255; };
    return alpha << 24 | channel((argb >> 16) & 0xFF) << 16 | channel((argb >> 8) & 0xFF) << 8 | channel(argb & 0xFF);
}

// For each pixel of a row `to` long: the pixels of the row `from` long that it covers, with their shares.
struct Share {
    int from;
    double weight;
};
// From 3 pixels to 2 the step is 1.5: the first new pixel takes 0.667 of pixel 0 and 0.333 of
// pixel 1, the second 0.333 of pixel 1 and 0.667 of pixel 2. From 2 to 4 the step is 0.5, and each
// new pixel takes one old pixel whole.
std::vector<std::vector<Share>> Shares(int from, int to)
{
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(to));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step;
        const double end = begin + step;
        for (int j = int(std::floor(begin)); j < end && j < from; ++j) {
            const double covered = std::min(end, j + 1.0) - std::max(begin, double(j));
            // Leaves out slivers that come only from floating-point rounding at a pixel's edge.
            if (covered > 1e-9)
                shares[static_cast<std::size_t>(i)].push_back({j, covered / step});
        }
    }
    return shares;
}

}  // namespace

Pixels UnpackPicture(std::span<const std::uint8_t> packed)
{
    if (packed.size() < 4)
        throw std::runtime_error("damaged picture data");
    // The unpacked size comes first with its high byte leading, unlike the bitmap's own fields,
    // which are little-endian.
    const std::size_t size =
        std::size_t{packed[0]} << 24 | std::size_t{packed[1]} << 16 | std::size_t{packed[2]} << 8 | packed[3];
    const std::vector<std::uint8_t> file = InflateZlib(packed.subspan(4), size);
    const std::span<const std::uint8_t> bytes(file);

    // The file header takes 14 bytes and the smallest accepted info header 40, so the fixed
    // offsets read below lie within 54 bytes.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M')
        throw std::runtime_error("not a bitmap");
    const std::uint32_t offset = LittleEndian32(bytes, 10);
    const std::int32_t width = static_cast<std::int32_t>(LittleEndian32(bytes, 18));
    const std::int32_t rows = static_cast<std::int32_t>(LittleEndian32(bytes, 22));
    // Takes only uncompressed 32-bit pixels. A negative row count is valid and marks rows stored
    // top-down.
    if (LittleEndian32(bytes, 14) < 40 || LittleEndian16(bytes, 28) != 32 || LittleEndian32(bytes, 30) != 0
        || width <= 0 || rows == 0 || width > 16384 || std::abs(rows) > 16384)
        throw std::runtime_error("not a 32-bit bitmap");
    const int height = std::abs(rows);
    if (offset + std::size_t(width) * std::size_t(height) * 4 > file.size())
        throw std::runtime_error("damaged picture data");

    Pixels pixels{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height))};
    for (int y = 0; y < height; ++y) {
        const int stored = rows > 0 ? height - 1 - y : y;  // positive heights run bottom-up
        for (int x = 0; x < width; ++x)
            pixels.argb[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                Premultiplied(LittleEndian32(bytes, offset + (std::size_t(stored) * std::size_t(width) + x) * 4));
    }
    return pixels;
}

void MakeBlackSeeThrough(Pixels& pixels)
{
    for (std::uint32_t& pixel : pixels.argb)
        if (pixel == 0xFF000000u)
            pixel = 0;
}

Pixels Resampled(const Pixels& pixels, int width, int height)
{
    if (width == pixels.width && height == pixels.height)
        return pixels;
    // A column's shares are the same in every row, and a row's in every column, so each set is
    // worked out once.
    const auto columns = Shares(pixels.width, width);
    const auto rows = Shares(pixels.height, height);

    // Across first, into four channels per pixel, then down.
    std::vector<double> across(std::size_t(width) * std::size_t(pixels.height) * 4);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < width; ++x)
            for (const Share& share : columns[std::size_t(x)]) {
                const std::uint32_t pixel =
                    pixels.argb[std::size_t(y) * std::size_t(pixels.width) + std::size_t(share.from)];
                // Channel c is byte c of the pixel: blue, green, red, then alpha.
                double* sum = &across[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += share.weight * double((pixel >> (8 * c)) & 0xFF);
            }

    Pixels result{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height))};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum[4] = {};
            for (const Share& share : rows[std::size_t(y)]) {
                const double* from = &across[(std::size_t(share.from) * std::size_t(width) + std::size_t(x)) * 4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += share.weight * from[c];
            }
            // Rounding waits until both passes are done, so its error enters once: equal shares of
            // 0 and 255 sum to 127.5 and become 128.
            std::uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c)
                pixel |= std::uint32_t(std::clamp(std::lround(sum[c]), 0L, 255L)) << (8 * c);
            result.argb[std::size_t(y) * std::size_t(width) + std::size_t(x)] = pixel;
        }
    return result;
}

}  // namespace win32
