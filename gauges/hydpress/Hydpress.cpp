// hydpress: the hydraulic pressure dial, numbered 0 to 5, with one needle showing variable 150.
// Dial number n stands for the value n x 4096; the module keeps the variable within the dial.
#include <cmath>
#include <iterator>

#include "gauges/frame/Frame.h"
#include "gauges/hydpress/HydpressIds.h"

using namespace gauge;
using namespace hydpress;

namespace {

constexpr uint32_t kSizeMm = 100;
constexpr uint32_t kDialFlags = 0x4001;
constexpr uint32_t kNeedleFlags = 0x4003;
constexpr uint32_t kHelp = 0xA41B;

// The failure (1) both elements answer with action 2.
constexpr FailureEntry kGaugeFailure = {1, 2};

constexpr Point kPivot = {151, 151};    // the dial's centre
constexpr Point kNeedlePivot = {6, 8};  // in the needle bitmap
// The needle's words for the host at bytes 104, 108 and 120.
constexpr uint32_t kNeedleWord104 = 111, kNeedleWord108 = 9, kNeedleWord120 = 6;

constexpr double kDialStep = 4096.0;        // one dial number
constexpr double kHighest = 5 * kDialStep;  // dial number 5

// Clamps the variable to the dial, 0 to 20480, writing the clamped value back into Value, and
// returns what Value then holds. Not a number becomes 0; -0.0 passes as it is.
double GAUGE_CALL pressure_clamp_callback(TokenVariable* variable)
{
    if (variable->Value > kHighest)
        variable->Value = kHighest;
    const double value = variable->Value;
    if (value < 0.0 || std::isnan(value))
        variable->Value = 0.0;
    return variable->Value;
}

constexpr AngleTableEntry dial_point(int32_t x, int32_t y, int number)
{
    return {.X = x, .Y = y, .Value = number * kDialStep};
}

constexpr char hydpress_name[] = "Vorel Hydraulic Pressure";

}  // namespace

constinit FailureEntry hydpress_failures[] = {kGaugeFailure, {0, 0}};

// Where the needle points, seen from the pivot, for each dial number: each point lies on its
// number's major tick. The host turns the needle between neighbouring points; it may use the last
// 8 bytes of each entry.
constinit AngleTableEntry hydpress_needle_angles[] = {
    dial_point(31, 150, 0), dial_point(53, 81, 1),  dial_point(117, 39, 2),
    dial_point(193, 41, 3), dial_point(250, 88, 4), dial_point(269, 150, 5),
};

// The needle, turned about the dial's centre. The host keeps variable 150 in Variable.Value and
// calls pressure_clamp_callback when it redraws; the needle shows the result through the table.
constinit NeedleElement hydpress_needle = {
    .Header = {.Kind = kNeedle,
               .ResourceId = kNeedleBitmap,
               .Position = kPivot,
               .Offset = kNeedlePivot,
               .Gauge = &hydpress_header,
               .Failures = hydpress_failures,
               .DrawFlags = kNeedleFlags},
    .Variable = {.TokenId = kPressureToken},
    .Callback = pressure_clamp_callback,
    .Word104 = kNeedleWord104,
    .Word108 = kNeedleWord108,
    .AngleTable = hydpress_needle_angles,
    .AngleTableCount = std::size(hydpress_needle_angles),
    .Word120 = kNeedleWord120,
};

constinit ElementHeader* hydpress_needles[] = {&hydpress_needle.Header, nullptr};

// The dial; the needle is drawn over it.
constinit StaticImageElement hydpress_background =
    background_image(kDialBitmap, hydpress_needles, kDialFlags, hydpress_failures);

constinit ElementHeader* hydpress_elements[] = {&hydpress_background.Header, nullptr};

// Read by the host through Linkage; names the frame's gauge routines.
constinit GaugeHeader hydpress_header = gauge_header(hydpress_name, hydpress_elements, kSizeMm);

// Handed to the host by Install and Kill: no area, only the gauge's help text.
constinit MouseArea hydpress_mouse_areas[] = {
    open_group({0, 0, 0, 0}, kHelp),
    close_group(),
    end_of_list(),
};
