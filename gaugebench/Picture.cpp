/*
 * Holds pictures in memory, enlarges them and writes them as PNG files. WritePng checks the input,
 * decides on RGB or RGBA, opens the file and hands over to Write, which drives libpng row by row.
 * Errors inside libpng jump back into Write, so the objects that own memory or the file live in
 * WritePng, outside the jump.
 */
#include "gaugebench/Picture.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace gaugebench {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports errors through a longjmp back into WritePng; its message is kept here.
void OnPngError(png_structp png, png_const_charp message)
{
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng does not allow its error handler to return; the jump lands at the setjmp in Write,
    // which then returns false with the message already in `why`.
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which would print warnings to stderr.
void OnPngWarning(png_structp, png_const_charp) {}

// The rows of one PNG write; kept outside the function that calls setjmp.
struct PngRows {
    const Picture& picture;
    int scale;
    bool alpha;
    // Must hold width x scale x 4 bytes; RGB rows use only the first three quarters.
    std::vector<png_byte> row;

    // The picture's row `y`, enlarged, as PNG bytes.
    png_bytep Row(int32_t y)
    {
        const int channels = alpha ? 4 : 3;
        png_bytep out = row.data();
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint32_t argb = picture.Pixel(x, y);
            // Alpha comes last so that copying three bytes drops it: 0x80FF2010 becomes FF 20 10
            // 80, and an RGB row takes FF 20 10.
            const png_byte bytes[4] = {static_cast<png_byte>(argb >> 16), static_cast<png_byte>(argb >> 8),
                                       static_cast<png_byte>(argb), static_cast<png_byte>(argb >> 24)};
            for (int i = 0; i < scale; ++i, out += channels)
                std::memcpy(out, bytes, channels);
        }
        return row.data();
    }
};

bool Write(std::FILE* file, PngRows& rows, std::string& why)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failures: without `png`, `info` is null too, and libpng's destroy call accepts a
    // null struct.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        why = "out of memory";
        return false;
    }
    // Each libpng error below continues here. A longjmp runs no destructors, so nothing created
    // after this point may own memory; the row buffer belongs to the caller.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const Picture& picture = rows.picture;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width) * rows.scale,
                 static_cast<png_uint_32>(picture.height) * rows.scale, 8,
                 rows.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t y = 0; y < picture.height; ++y) {
        // The row is enlarged sideways once and written `scale` times, which enlarges it
        // downwards.
        const png_bytep row = rows.Row(y);
        for (int i = 0; i < rows.scale; ++i)
            png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// Negative sizes become 0. `this->` picks the corrected members over the parameters of the same
// name, which relies on width and height being declared before pixels. The cast makes the product
// a size_t, so it does not overflow an int.
Picture::Picture(int32_t width, int32_t height, uint32_t fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill)
{}

Picture Enlarged(const Picture& picture, int scale)
{
    if (scale == 1)
        return picture;
    Picture large(picture.width * scale, picture.height * scale, 0);
    // Integer division repeats the source pixels: at scale 3, columns 0 to 2 read source column 0
    // and columns 3 to 5 read column 1.
    for (int32_t y = 0; y < large.height; ++y)
        for (int32_t x = 0; x < large.width; ++x)
            large.SetPixel(x, y, picture.Pixel(x / scale, y / scale));
    return large;
}

bool WritePng(const Picture& picture, int scale, const std::string& path, std::string& why)
{
    // Refused before the file is opened, so an existing file at `path` is left as it was.
    if (picture.width == 0 || picture.height == 0 || scale < 1) {
        why = "an empty picture";
        return false;
    }
    // One pixel with alpha below 255 is enough to make the whole file RGBA.
    const bool alpha =
        std::any_of(picture.pixels.begin(), picture.pixels.end(), [](uint32_t argb) { return argb >> 24 != 0xFF; });
    PngRows rows{picture, scale, alpha, std::vector<png_byte>(static_cast<size_t>(picture.width) * scale * 4)};
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        why = std::strerror(errno);
        return false;
    }
    bool written = Write(file.get(), rows, why);
    // Buffered bytes may fail to reach the disk only now. FileCloser ignores the result of fclose,
    // so the flush has to report it.
    if (written && std::fflush(file.get()) != 0) {
        why = std::strerror(errno);
        written = false;
    }
    if (!written)
        std::remove(path.c_str());
    return written;
}

}  // namespace gaugebench
