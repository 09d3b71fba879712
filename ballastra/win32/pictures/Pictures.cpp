/*
 * Turns a picture's resource into pixels of the size a dpi calls for, and into a bitmap that GDI
 * can blend. PictureAt picks a scale through Drawn, which unpacks a resource on first request, and
 * has Resampled fit the result. Both functions keep what they made in static maps that no lock
 * guards, so calls must not overlap between threads. The pixels they return stay in those maps for
 * later calls, while a Bitmap takes its own copy and owns the GDI handle.
 */
#include "ballastra/win32/pictures/Pictures.h"

#include "ballastra/art/PackedPicture.h"
#include "ballastra/win32/Dpi.h"

#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace win32 {

namespace {

// The picture drawn at `scale`, or null when the program does not carry that scale.
const Pixels* Drawn(core::design::Picture picture, int scale)
{
    // An empty optional records a scale that was looked up and not found, so later calls skip the
    // resource search.
    static std::map<std::pair<core::design::Picture, int>, std::optional<Pixels>> unpacked;
    auto [at, added] = unpacked.try_emplace({picture, scale});
    if (added) {
        const HMODULE module = ::GetModuleHandleW(nullptr);
        const HRSRC resource =
            ::FindResourceW(module, MAKEINTRESOURCEW(art::PictureResourceId(picture, scale)), MAKEINTRESOURCEW(10));
        const HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
        if (const void* bytes = loaded ? ::LockResource(loaded) : nullptr) {
            try {
                at->second =
                    UnpackPicture({static_cast<const std::uint8_t*>(bytes), ::SizeofResource(module, resource)});
            } catch (...) {
                // The empty entry is already in the map here; left behind, it would make the next
                // call report a damaged picture as a scale not carried.
                unpacked.erase(at);
                throw;
            }
        }
    }
    return at->second ? &*at->second : nullptr;
}

}  // namespace

const Pixels& PictureAt(core::design::Picture picture, int dpi, bool blackSeeThrough)
{
    // The smallest scale carried at or above the dpi's, else the largest carried.
    constexpr int kLargestScale = 8;
    const Pixels* drawn = nullptr;
    int scale = 0;
    for (int candidate = 1; candidate <= kLargestScale; ++candidate) {
        if (const Pixels* pixels = Drawn(picture, candidate)) {
            drawn = pixels;
            scale = candidate;
            // With scales 1, 2 and 4 carried and a dpi of 1.5 times kDesignedDpi, 1 falls short
            // and 2 ends the search.
            if (candidate * kDesignedDpi >= dpi)
                break;
        }
    }
    if (!drawn)
        throw std::runtime_error("the program's pictures are missing");
    // A picture 64 pixels wide drawn at scale 2 counts as 32 wide before it is scaled to the dpi.
    const int width = Scaled(drawn->width / scale, dpi);
    const int height = Scaled(drawn->height / scale, dpi);
    if (width == drawn->width && height == drawn->height && !blackSeeThrough)
        return *drawn;
    static std::map<std::tuple<core::design::Picture, int, int, bool>, Pixels> fitted;
    auto [at, added] = fitted.try_emplace({picture, width, height, blackSeeThrough});
    if (added) {
        // Works on a copy, since other calls share *drawn.
        Pixels pixels = *drawn;
        if (blackSeeThrough)
            MakeBlackSeeThrough(pixels);
        at->second = Resampled(pixels, width, height);
    }
    return at->second;
}

Bitmap::Bitmap(const Pixels& pixels)
    : width_(pixels.width),
      height_(pixels.height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.width;
    info.bmiHeader.biHeight = -pixels.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap_)
        throw std::runtime_error("cannot make a picture");
    // Rows of 32-bit pixels need no padding, so the whole image copies in one piece.
    std::memcpy(bits, pixels.argb.data(), pixels.argb.size() * sizeof pixels.argb[0]);
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)),
      width_(other.width_),
      height_(other.height_)
{}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept
{
    // The old handle goes to other, whose destructor deletes it.
    std::swap(bitmap_, other.bitmap_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    return *this;
}

Bitmap::~Bitmap()
{
    if (bitmap_)
        ::DeleteObject(bitmap_);
}

void Bitmap::Draw(HDC dc, int x, int y) const
{
    if (!bitmap_)
        return;
    // The previous object goes back in before the DC is deleted, because GDI cannot delete a
    // bitmap that is still selected into a DC.
    const HDC source = ::CreateCompatibleDC(dc);
    const HGDIOBJ previous = ::SelectObject(source, bitmap_);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::GdiAlphaBlend(dc, x, y, width_, height_, source, 0, 0, width_, height_, blend);
    ::SelectObject(source, previous);
    ::DeleteDC(source);
}

}  // namespace win32
