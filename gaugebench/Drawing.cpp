/*
 * Paints a gauge by walking its elements once, in list order, each laid over the canvas as it
 * stands. Bitmaps become pictures in which kClear marks the pixels to skip, and Blit or BlitTurned
 * copies the rest; a string is drawn in a box of its own first, then goes through the same Blit.
 * An element's `values` become an angle, a picture index or a shift in small functions that keep
 * no state. Corners and turned points are worked out in 64 bits or in doubles and cut to the
 * canvas before they are narrowed.
 */
#include "gaugebench/Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "gaugebench/Fonts.h"

namespace gaugebench {

namespace {

using gauge_host::Dib;
using gauge_host::Element;

// Windows' DrawText flags.
constexpr uint32_t kCentre = 0x1, kRight = 0x2, kVerticalCentre = 0x4, kBottom = 0x8;

}  // namespace

Picture BitmapPicture(const Dib& dib, bool black_is_transparent)
{
    // An index past the palette's end is black, as Windows shows it.
    const uint32_t black = black_is_transparent ? kClear : kOpaqueBlack;
    // The table has 256 entries whatever the palette's length: with 16 palette colours, indexes 16
    // to 255 still find one.
    std::vector<uint32_t> colours(256, black);
    for (size_t i = 0; i < std::min<size_t>(dib.palette.size(), colours.size()); ++i) {
        const gauge_host::Rgb& rgb = dib.palette[i];
        // Only exact black turns clear; a near black such as (1, 0, 0) is drawn.
        colours[i] = rgb == gauge_host::kBlack ? black : Argb(rgb.red, rgb.green, rgb.blue);
    }
    Picture picture(dib.width, dib.height, kClear);
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x)
            picture.SetPixel(x, y, colours[dib.rows[y][x]]);
    return picture;
}

namespace {

// Draws `picture` with its top-left corner at (left, top): its clear pixels leave the canvas as it
// is. The corner may lie anywhere a module's 32-bit fields put it.
void Blit(Picture& canvas, const Picture& picture, int64_t left, int64_t top)
{
    // The ranges cover only the overlap, so the narrowing casts below fit. With left = -3 and a
    // picture 10 wide on a canvas of 100, x runs from 3 to 9; without overlap the range is empty.
    const int64_t from_x = std::max<int64_t>(0, -left), to_x = std::min<int64_t>(picture.width, canvas.width - left);
    const int64_t from_y = std::max<int64_t>(0, -top), to_y = std::min<int64_t>(picture.height, canvas.height - top);
    for (int64_t y = from_y; y < to_y; ++y)
        for (int64_t x = from_x; x < to_x; ++x)
            if (const uint32_t argb = picture.Pixel(static_cast<int32_t>(x), static_cast<int32_t>(y)); argb != kClear)
                canvas.SetPixel(static_cast<int32_t>(left + x), static_cast<int32_t>(top + y), argb);
}

// Where an element's picture has its top-left corner: `Position` less `Offset`.
int64_t Corner(int32_t position, int32_t offset)
{
    return int64_t{position} - offset;
}

// Draws `picture` turned `degrees` counter-clockwise about its point `offset`, which lands on
// `pivot`; both points are the middles of their pixels. Each canvas pixel takes the picture's pixel
// under its middle, without smoothing.
void BlitTurned(Picture& canvas, const Picture& picture, gauge::Point pivot, gauge::Point offset, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    // Canvas from picture: turned counter-clockwise on the screen, where y grows downward.
    const auto to_canvas = [&](double x, double y) {
        // At 90 degrees c is 0 and s is 1, so the picture's point (1, 0) lands one pixel above the
        // pivot.
        return std::pair{pivot.X + 0.5 + x * c + y * s, pivot.Y + 0.5 - x * s + y * c};
    };
    double low_x = INFINITY, high_x = -INFINITY, low_y = INFINITY, high_y = -INFINITY;
    // The four turned corners bound the canvas area to visit, which spares testing the whole
    // canvas for a small needle.
    for (const auto& [x, y] :
         {std::pair{0.0, 0.0}, std::pair{1.0 * picture.width, 0.0}, std::pair{0.0, 1.0 * picture.height},
          std::pair{1.0 * picture.width, 1.0 * picture.height}}) {
        // Distances run from the middle of the offset's pixel: for offset 4, the picture's edge at
        // 0 is at -4.5.
        const auto [cx, cy] = to_canvas(x - offset.X - 0.5, y - offset.Y - 0.5);
        low_x = std::min(low_x, cx), high_x = std::max(high_x, cx);
        low_y = std::min(low_y, cy), high_y = std::max(high_y, cy);
    }
    // Within the canvas before any conversion: a pivot may lie anywhere a module's fields put it.
    const auto within = [](double value, int32_t size) {
        // Values beyond the canvas become -1 or `size` before the cast. If `degrees` is not a
        // number, the minima and maxima stay at their infinities, so the first pixel lies past the
        // last and nothing is drawn.
        return !(value > -1.0) ? -1 : value >= size ? size : static_cast<int32_t>(value);
    };
    const int32_t first_x = std::max(0, within(std::floor(low_x), canvas.width));
    const int32_t last_x = std::min(canvas.width - 1, within(std::ceil(high_x), canvas.width));
    const int32_t first_y = std::max(0, within(std::floor(low_y), canvas.height));
    const int32_t last_y = std::min(canvas.height - 1, within(std::ceil(high_y), canvas.height));
    for (int32_t y = first_y; y <= last_y; ++y)
        for (int32_t x = first_x; x <= last_x; ++x) {
            // The picture from the canvas: the turn undone.
            const double dx = x + 0.5 - (pivot.X + 0.5), dy = y + 0.5 - (pivot.Y + 0.5);
            // Going from canvas to picture leaves no holes in the turned image. At 90 degrees the
            // pixel above the pivot has dx = 0, dy = -1, giving px = offset.X + 1.5: the pixel
            // right of the offset.
            const double px = dx * c - dy * s + offset.X + 0.5, py = dx * s + dy * c + offset.Y + 0.5;
            // Tested before the casts, which truncate toward zero and would take -0.4 for column
            // 0.
            if (!(px >= 0.0 && py >= 0.0 && px < picture.width && py < picture.height))
                continue;
            if (const uint32_t argb = picture.Pixel(static_cast<int32_t>(px), static_cast<int32_t>(py)); argb != kClear)
                canvas.SetPixel(x, y, argb);
        }
}

uint32_t WindowsColour(uint32_t value)
{
    // Red is the lowest byte and the top byte is ignored: 0x00FF8000 has red 0, green 0x80, blue
    // 0xFF.
    return Argb(value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF);
}

// The characters of a Windows-1252 text; its 0x80 to 0x9F differ from Latin-1.
std::u32string FromWindows1252(const std::string& text)
{
    static const char16_t kHigh[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                       0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    std::u32string out;
    // The loop variable is unsigned because a signed char from 0x80 up would be negative and miss
    // the table's range.
    for (unsigned char c : text)
        out += c >= 0x80 && c < 0xA0 ? char32_t{kHigh[c - 0x80]} : char32_t{c};
    return out;
}

std::string FontFamily(const char (&name)[32])
{
    // A name that fills all 32 bytes has no terminating zero; strnlen stops at the array's end.
    std::string family(name, strnlen(name, sizeof name));
    std::string key = family;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    // The names returned must match those LiberationFile in Fonts.cpp compares with, or the face
    // is looked up through fontconfig instead.
    if (key == "arial")
        return "Liberation Sans";
    if (key == "times new roman")
        return "Liberation Serif";
    if (key == "courier new")
        return "Liberation Mono";
    return family;
}

void DrawString(Picture& canvas, const Element& element)
{
    const auto& record = element.As<gauge::StringElement>();
    const gauge::ElementHeader& header = record.Header;
    const int64_t left = Corner(header.Position.X, header.Offset.X), top = Corner(header.Position.Y, header.Offset.Y);
    const int32_t width = record.BoxSize.Width, height = record.BoxSize.Height;
    const uint32_t back = WindowsColour(record.BackColour), ink = WindowsColour(record.TextColour);
    // Pure black in the box, whether back or ink, lets what is below show.
    Picture box(width, height, back == kOpaqueBlack ? kClear : back);
    if (height > 0 && !element.text.empty()) {
        const std::string family = FontFamily(record.FontName);
        // A weight of 0 means 400; others are held to 100 to 900, so 50 becomes 100.
        const int weight =
            static_cast<int>(std::clamp<uint32_t>(record.FontWeight ? record.FontWeight : 400, 100, 900));
        // The box height is the cell height, so it is divided by the cell's ratio: a box 23 high
        // at ratio 1.15 gives size 20. At least 1, as a very low box could round to 0.
        const int pixel_size = std::max(1, static_cast<int>(std::lround(height / CellPerPixelSize(family, weight))));
        const std::u32string text = FromWindows1252(element.text);
        const LineMetrics line = MeasureLine(family, weight, pixel_size, text);
        // Centring wins when both flags are set. Text wider than the box gets a negative x when
        // centred or right-aligned, and DrawLine cuts what falls outside.
        const int32_t x = record.FormatFlags & kCentre  ? (width - line.advance) / 2
                          : record.FormatFlags & kRight ? width - line.advance
                                                        : 0;
        // For a box 30 high with ascent 15 and descent 4, the baseline is at 20 when centred, 26
        // at the bottom and 15 at the top.
        const int32_t baseline = record.FormatFlags & kVerticalCentre
                                     ? (height - line.ascent - line.descent) / 2 + line.ascent
                                 : record.FormatFlags & kBottom ? height - line.descent
                                                                : line.ascent;
        DrawLine(box, x, baseline, ink == kOpaqueBlack ? kClear : ink, family, weight, pixel_size, text);
    }
    Blit(canvas, box, left, top);
}

double Direction(const gauge::Point& pivot, const gauge::AngleTableEntry& entry)
{
    // The y difference is negated because canvas y grows downward: an entry straight above the
    // pivot gives 90 degrees.
    return std::atan2(-(static_cast<double>(entry.Y) - pivot.Y), static_cast<double>(entry.X) - pivot.X) * 180.0
           / std::numbers::pi;
}

}  // namespace

double NeedleDirection(const Element& needle, double value)
{
    const std::vector<gauge::AngleTableEntry>& table = needle.angles;
    const gauge::Point pivot = needle.Header().Position;
    if (table.empty())
        return 0.0;
    // Written as a negation so that a value that is not a number also takes the first entry.
    if (!(value > table.front().Value))
        return Direction(pivot, table.front());
    for (size_t i = 1; i < table.size(); ++i) {
        // Stops at the first entry not below the value, which relies on the table ascending by
        // Value.
        if (value > table[i].Value)
            continue;
        const double from = Direction(pivot, table[i - 1]);
        double turn = Direction(pivot, table[i]) - from;
        // From 170 to -170 degrees the raw turn is -340; adding 360 makes it 20, so halfway the
        // needle points at 180.
        turn -= 360.0 * std::round(turn / 360.0);  // the shorter way round
        const double span = table[i].Value - table[i - 1].Value;
        // The value lies above entry i - 1 and not above entry i, so the fraction reaches 1 at
        // entry i. The result may pass 180 degrees, which sine and cosine accept.
        return from + (span > 0.0 ? turn * (value - table[i - 1].Value) / span : turn);
    }
    return Direction(pivot, table.back());
}

std::vector<int32_t> IconPictures(const gauge_host::PanelHost& host, const Element& icon)
{
    const auto& record = icon.As<gauge::IconElement>();
    std::vector<int32_t> pictures;
    // The limit counts only ids that qualify: with ids 10 to 13, ResourceId 11 and Word112 2, the
    // pictures are 11 and 12. Their order is that of BitmapIds.
    for (int32_t id : host.BitmapIds())
        if (id >= record.Header.ResourceId && (record.Word112 == 0 || pictures.size() < record.Word112))
            pictures.push_back(id);
    return pictures;
}

int IconPicture(double value, int pictures)
{
    // With no pictures the clamp's upper bound would fall below its lower one. The 0 returned is
    // then no usable index, so callers must check for an empty list.
    if (std::isnan(value) || pictures <= 0)
        return 0;
    // Clamped as a double so that huge values fit the cast: of 5 pictures, 2.9 shows picture 2, -3
    // shows 0 and 7 shows 4.
    return static_cast<int>(std::clamp(std::trunc(value), 0.0, static_cast<double>(pictures - 1)));
}

int SliderShift(double value, double scale)
{
    const double shift = value * scale;
    // Halves round away from zero, so 10 x 0.25 moves 3 pixels. An infinite or undefined product
    // moves nothing, and the limit keeps the cast in range.
    return std::isfinite(shift) ? static_cast<int>(std::clamp(std::round(shift), -1e6, 1e6)) : 0;
}

Picture DrawGauge(gauge_host::PanelHost& host, const gauge_host::Gauge& gauge)
{
    // Starting opaque keeps the pixels no element covers opaque too.
    Picture canvas(gauge.Width(), gauge.Height(), kOpaqueBlack);
    bool background = true;
    for (const Element& element : gauge.Elements()) {
        const gauge::ElementHeader& header = element.Header();
        const int64_t left = Corner(header.Position.X, header.Offset.X),
                      top = Corner(header.Position.Y, header.Offset.Y);
        switch (header.Kind) {
        case gauge::kStaticImage:
            // Black is opaque only while `background` is true, that is, for the first element.
            Blit(canvas, BitmapPicture(host.Bitmap(header.ResourceId), !background), left, top);
            break;
        case gauge::kNeedle:
            // The needle takes Position and Offset themselves, not the corner, because it turns
            // about that point.
            BlitTurned(canvas, BitmapPicture(host.Bitmap(header.ResourceId), true), header.Position, header.Offset,
                       NeedleDirection(element, element.values[0]));
            break;
        case gauge::kString:
            DrawString(canvas, element);
            break;
        case gauge::kSlider: {
            const auto& record = element.As<gauge::SliderElement>();
            Blit(canvas, BitmapPicture(host.Bitmap(header.ResourceId), true),
                 left + SliderShift(element.values[0], record.HorizontalScale),
                 top + SliderShift(element.values[1], record.VerticalScale));
            break;
        }
        case gauge::kIcon: {
            const std::vector<int32_t> pictures = IconPictures(host, element);
            if (!pictures.empty())
                Blit(
                    canvas,
                    BitmapPicture(
                        host.Bitmap(pictures[IconPicture(element.values[0], static_cast<int>(pictures.size()))]), true),
                    left, top);
            break;
        }
        }
        // Cleared after the first element whatever its kind, including one the switch does not
        // draw.
        background = false;
    }
    return canvas;
}

}  // namespace gaugebench
