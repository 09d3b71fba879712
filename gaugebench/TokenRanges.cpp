/*
 * Works out a useful slider range for a variable from the gauge that reads it. RangeOfToken finds
 * the first binding of the token and RangeFrom picks a method by the element's kind: a needle's
 * table, a slider's travel, an icon's picture count or trial calls of a string's callback. A
 * method that finds no range returns nothing, and the range 0 to 1 is used instead. Whole-number
 * variables get their bounds rounded at the end.
 */
#include "gaugebench/TokenRanges.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "gaugebench/Drawing.h"
#include "gauges/host/Tokens.h"

namespace gaugebench {

namespace {

using gauge_host::Element;

constexpr TokenRange kSwitch{0.0, 1.0, false};
constexpr double kFarthest = 1e9;  // where a string callback's clamping is looked for
// Halving 1e9 this many times leaves a gap of about 5e-11, or the spacing of doubles where that is
// wider.
constexpr int kBisections = 64;

// The value at which `scale` pixels per unit take a picture spanning `near` .. `far` to the edge of
// `low` .. `high` it moves towards.
double SliderEnd(double scale, int32_t near, int32_t far, int32_t low, int32_t high)
{
    // Moving up or left, the near edge meets `low`: at scale -0.01, a picture starting at 10 in a
    // box from 0 gives (0 - 10) / -0.01 = 1000.
    if (scale < 0.0)
        return (low - near) / scale;
    // Here the far edge meets `high`: at scale 0.01, a picture ending at 30 in a box up to 100
    // gives 7000.
    if (scale > 0.0)
        return (high - far) / scale;
    // A picture that does not move has no end; SliderRange takes the 0 as no range.
    return 0.0;
}

std::optional<TokenRange> SliderRange(gauge_host::PanelHost& host, const gauge_host::Gauge& gauge,
                                      const Element& element, size_t binding)
{
    const auto& record = element.As<gauge::SliderElement>();
    const gauge::ElementHeader& header = record.Header;
    const gauge_host::Dib& bitmap = host.Bitmap(header.ResourceId);
    // The picture's top left corner with the variable at zero, the start of the travel.
    const int32_t x = header.Position.X - header.Offset.X, y = header.Position.Y - header.Offset.Y;
    gauge::Box bounds{0, 0, gauge.Width(), gauge.Height()};
    // The mouse area under the middle of the resting picture, taken with every event bit set in
    // the mask, bounds the travel. Without one, the whole gauge does.
    if (const auto* area = gauge_host::AreaAt(gauge.MouseAreas(), x + bitmap.width / 2, y + bitmap.height / 2, ~0u))
        bounds = area->box;
    const double end = binding == 0
                           ? SliderEnd(record.HorizontalScale, x, x + bitmap.width, bounds.X, bounds.X + bounds.Width)
                           : SliderEnd(record.VerticalScale, y, y + bitmap.height, bounds.Y, bounds.Y + bounds.Height);
    // Written as a negation so that NaN is turned down too, along with a picture already at or
    // past its edge.
    if (!(end > 0.0))
        return std::nullopt;
    return TokenRange{0.0, end, false};
}

// The callback's result for `value` of the shown variable.
double StringResult(gauge_host::PanelHost& host, const gauge::StringElement& record, double value)
{
    // The double is passed as two 32-bit words, the low one first.
    const auto bits = std::bit_cast<uint64_t>(value);
    return host.Emulator().CallDouble(record.Callback.Value,
                                      {static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32)});
}

// The edge between `inside` (result differs from `saturated`) and `outside` (result equals it).
double Edge(gauge_host::PanelHost& host, const gauge::StringElement& record, double inside, double outside,
            double saturated)
{
    // Each pass halves the gap and keeps `inside` short of the saturated result and `outside` on
    // it. This finds the right edge only if the result, once saturated, stays so all the way out.
    for (int i = 0; i < kBisections; ++i) {
        const double middle = (inside + outside) / 2;
        (StringResult(host, record, middle) == saturated ? outside : inside) = middle;
    }
    return inside;
}

std::optional<TokenRange> StringRange(gauge_host::PanelHost& host, const Element& element)
{
    const auto& record = element.As<gauge::StringElement>();
    if (!record.Callback.Value)
        return std::nullopt;
    // Far out on both sides a clamping callback returns its limits. One that limits to -50 and 50
    // gives these as lowest and highest, and the two searches from 0 then end near -50 and 50.
    const double lowest = StringResult(host, record, -kFarthest);
    const double highest = StringResult(host, record, kFarthest);
    const double zero = StringResult(host, record, 0.0);
    // Equal ends show no span to search, and NaN equals nothing, itself included, so Edge could
    // not recognise it.
    if (lowest == highest || std::isnan(lowest) || std::isnan(highest))
        return std::nullopt;
    // When zero already gives the limit, there is no unsaturated start for the search on that
    // side, and the range ends at 0.
    const double low = zero == lowest ? 0.0 : Edge(host, record, 0.0, -kFarthest, lowest);
    const double high = zero == highest ? 0.0 : Edge(host, record, 0.0, kFarthest, highest);
    if (!(high > low))
        return std::nullopt;
    return TokenRange{low, high, false};
}

std::optional<TokenRange> RangeFrom(gauge_host::PanelHost& host, const gauge_host::Gauge& gauge, const Element& element,
                                    size_t binding)
{
    switch (element.Header().Kind) {
    case gauge::kNeedle:
        // Only the first and last entries count; a table that does not rise from one to the other
        // gives no range.
        if (element.angles.size() >= 2 && element.angles.back().Value > element.angles.front().Value)
            return TokenRange{element.angles.front().Value, element.angles.back().Value, false};
        return std::nullopt;
    case gauge::kSlider:
        return SliderRange(host, gauge, element, binding);
    case gauge::kIcon:
        // The value picks a picture by its index, so five pictures give 0 to 4. Subtracting 1.0
        // works in double, so an empty list gives -1 instead of wrapping round, and the maximum
        // raises it to 1.
        return TokenRange{0.0, std::max<double>(1.0, IconPictures(host, element).size() - 1.0), true};
    case gauge::kString:
        // StringResult passes a single value to the callback, that of the shown variable, so the
        // other bindings have no range of their own.
        return binding == 0 ? StringRange(host, element) : std::nullopt;
    default:
        return std::nullopt;
    }
}

}  // namespace

TokenRange RangeOfToken(gauge_host::PanelHost& host, const gauge_host::Gauge& gauge, uint32_t token)
{
    const bool integer = gauge_host::TypeOfToken(token) == gauge_host::TokenType::Int32;
    // The first element that reads the token decides; later readers with a wider or narrower range
    // are not asked.
    for (const Element& element : gauge.Elements()) {
        const auto bindings = element.Bindings();
        for (size_t b = 0; b < bindings.size(); ++b)
            if (bindings[b].token == token) {
                TokenRange range = RangeFrom(host, gauge, element, b).value_or(kSwitch);
                range.integer = range.integer || integer;
                // Rounds inwards to whole numbers and keeps at least one step, since TokenControl
                // divides by high - low: -2.5 to 7.8 becomes -2 to 7, and 0.2 to 0.9 becomes 1 to
                // 2.
                if (range.integer) {
                    range.low = std::ceil(range.low);
                    range.high = std::max(range.low + 1, std::floor(range.high));
                }
                return range;
            }
    }
    // No element of this gauge reads the token; it gets the switch range, whole-numbered if its
    // type is.
    return {kSwitch.low, kSwitch.high, integer};
}

}  // namespace gaugebench
