#pragma once

// What the load planner relies on from its controls, the same in every front end: how a spin edit clamps,
// steps and filters typing, how a gauge turns progress into a percentage, which limits a gauge and a scroll
// bar refuse, how long a timer can run, and the text of the error report.

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// A spin edit's value after setting v: clamped to [min, max], unless the two limits are equal, when any v
// is taken.
std::int32_t ClampedSpinValue(std::int32_t v, std::int32_t min, std::int32_t max);

// The value a spin edit reads from its text: a decimal number with an optional sign, where one beyond the
// signed 32-bit range that every field holds reads as the nearest value in it (ParseDecimalToNearest), so
// "999999999999" typed where the limits take any value is 2147483647, not 0; any other text ("", "-",
// "1.5") reads as `min`. Never clamped to the limits.
std::int32_t SpinEditValue(std::string_view text, std::int32_t min);

// Whether a spin edit losing the focus sets its value (SpinEditValue) again, clamped by ClampedSpinValue:
// when clamping would change the value, and when the text is a number beyond the signed 32-bit range, which
// then makes way for the value it reads.
bool SpinEditSetsAgainOnLeaving(std::string_view text, std::int32_t min, std::int32_t max);

// The value an up or down step sets: value + delta, stopping at the ends of int32 instead of wrapping.
std::int32_t SteppedValue(std::int32_t value, std::int32_t delta);

// Whether a spin edit takes a typed character: digits, '+', '-', the locale's decimal separator and
// control characters other than Enter ('\r', '\n'); any other character is refused with a beep.
bool SpinEditAccepts(char32_t c, char32_t decimalSeparator);

// A gauge's percentage: progress * 100 / max, truncated, 0 when the maximum is 0.
std::int32_t GaugePercent(std::int32_t progress, std::int32_t max);

// Throws std::runtime_error "Value must be between 1 and 2147483647" for a negative gauge maximum.
void CheckGaugeMaximum(std::int32_t max);

// Throws std::runtime_error "Scrollbar property out of range" for a negative scroll bar maximum.
void CheckScrollBarMaximum(std::int32_t max);

// The milliseconds a timer runs for a display time: the platform's timers run at most 2147483647 ms
// (about 24 days), so longer times are capped there.
std::int32_t TimerInterval(std::uint32_t milliseconds);

// The error report's text for an error message: a "." is appended when the last character's code is above
// that of ".", so a letter or digit gets one and ".", ")" or "!" does not; "" stays "".
std::string ErrorReportText(std::string_view message);

}  // namespace core
