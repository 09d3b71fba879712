/*
 * Stateless arithmetic and checks for the controls; each result depends on the arguments alone.
 * SpinEditSetsAgainOnLeaving combines SpinEditValue and ClampedSpinValue, while sums and products
 * that could leave int32 are formed in 64 bits.
 */
#include "ballastra/core/ControlRules.h"

#include "ballastra/profile/WholeNumber.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace core {

std::int32_t ClampedSpinValue(std::int32_t v, std::int32_t min, std::int32_t max)
{
    if (min == max)
        return v;
    // With crossed limits the outer max wins: min 0 and max -5 give 0 for any v.
    return std::max(min, std::min(v, max));
}

std::int32_t SpinEditValue(std::string_view text, std::int32_t min)
{
    return profile::ParseDecimalToNearest(text).value_or(min);
}

bool SpinEditSetsAgainOnLeaving(std::string_view text, std::int32_t min, std::int32_t max)
{
    const std::int32_t value = SpinEditValue(text, min);
    // Text such as "1.5" fails both parses and reads as min, which clamping keeps, so it is not
    // set again.
    return ClampedSpinValue(value, min, max) != value || (!profile::ParseDecimal(text) && profile::ParseDecimalToNearest(text));
}

std::int32_t SteppedValue(std::int32_t value, std::int32_t delta)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{value} + delta, INT32_MIN, INT32_MAX));
}

bool SpinEditAccepts(char32_t c, char32_t decimalSeparator)
{
    // Enter is tested first because it would pass the control character range below.
    if (c == U'\r' || c == U'\n')
        return false;
    return c < 0x20 || (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == decimalSeparator;
}

std::int32_t GaugePercent(std::int32_t progress, std::int32_t max)
{
    // In 32 bits a progress of 30000000 would overflow when multiplied by 100.
    return max == 0 ? 0 : static_cast<std::int32_t>(std::int64_t{progress} * 100 / max);
}

void CheckGaugeMaximum(std::int32_t max)
{
    if (max < 0)
        throw std::runtime_error("Value must be between 1 and " + std::to_string(INT32_MAX));
}

void CheckScrollBarMaximum(std::int32_t max)
{
    if (max < 0)
        throw std::runtime_error("Scrollbar property out of range");
}

std::int32_t TimerInterval(std::uint32_t milliseconds)
{
    return static_cast<std::int32_t>(std::min<std::uint32_t>(milliseconds, std::numeric_limits<std::int32_t>::max()));
}

std::string ErrorReportText(std::string_view message)
{
    std::string text(message);
    // The cast keeps UTF-8 bytes above 127 from comparing as negative where char is signed.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

}  // namespace core
