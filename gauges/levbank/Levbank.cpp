// levbank: the engine control quadrant, twelve levers in three groups of four (throttle, propeller,
// mixture; engines 1 to 4 from left to right). The host draws each knob from its lever's variable;
// dragging a lever sends the lever's key event with a position from the pointer's height.
#include "gauges/frame/Frame.h"
#include "gauges/levbank/LevbankIds.h"

using namespace gauge;
using namespace levbank;

namespace {

enum HelpText : uint32_t {
    kThrottleHelp = 0xA019,
    kPropellerHelp = 0xA024,
    kMixtureHelp = 0xA025,
};

constexpr uint32_t kSizeMm = 100;
constexpr uint32_t kBackgroundFlags = 0x1;
constexpr uint32_t kLeverFlags = 0x3;

constexpr int32_t kKnobTravel = 120;  // pixels from value 0 to kLeverTop
constexpr int32_t kKnobY = 153;       // the knob's top edge at value 0
constexpr int32_t kAreaY = kKnobY - kKnobTravel;
constexpr int32_t kKnobWidth = 28;
constexpr int32_t kAreaHeight = 175;  // the knob's whole travel, 55-pixel knob included
constexpr int32_t kGroupWidth = 130;

// The lever position for a pointer at height pointerY over a background `height` pixels tall:
// (height - y) x 16384 / height, truncated toward zero, at most 16384 and with no lower bound.
// The difference and the product wrap in 32 bits as the host's integer arithmetic does; the
// quotient is formed in floating point and clamped before it becomes an integer again, so that no
// value the host can hand over makes the conversion undefined.
int32_t lever_position(int32_t height, int32_t pointerY)
{
    const auto difference = static_cast<int32_t>(static_cast<uint32_t>(height) - static_cast<uint32_t>(pointerY));
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(difference) * uint32_t{kLeverTop});
    const double quotient = static_cast<double>(product) / static_cast<double>(height);
    if (quotient > kLeverTop)
        return kLeverTop;
    // Only a background of height 0 gets here (minus infinity, or 0/0): the FPU's own answer for a
    // quotient no integer holds.
    if (!(quotient >= static_cast<double>(INT32_MIN)))
        return INT32_MIN;
    return static_cast<int32_t>(quotient);
}

// One lever's drag: the pointer's height sets the lever; the flags do not matter.
template <LeverIndex index>
uint32_t GAUGE_CALL lever_drag(Point* pointer, uint32_t)
{
    host().send_key_event(kLevers[index].keyEvent, lever_position(levbank_background.Image->Size.Height, pointer->Y));
    return 0;
}

// A knob that the host raises by kKnobTravel pixels as its variable goes from 0 to kLeverTop.
constexpr SliderElement lever(Bitmap knob, LeverIndex index)
{
    return {.Header = {.Kind = kSlider,
                       .ResourceId = knob,
                       .Position = {kLevers[index].knobX, kKnobY},
                       .Gauge = &levbank_header,
                       .DrawFlags = kLeverFlags},
            .Vertical = {.TokenId = kLevers[index].token},
            .VerticalScale = -static_cast<double>(kKnobTravel) / kLeverTop};
}

// A lever's drag area, relative to its group's box.
constexpr MouseArea lever_area(int32_t dx, MouseCallback drag)
{
    return active_area({dx, 0, kKnobWidth, kAreaHeight}, kDragEvent, 0, drag);
}

constexpr char levbank_name[] = "levbank";

}  // namespace

// The twelve knobs. The host moves each one up from y 153 as its variable rises.
constinit SliderElement levbank_throttle1 = lever(kThrottleKnob, kThrottle1);
constinit SliderElement levbank_throttle2 = lever(kThrottleKnob, kThrottle2);
constinit SliderElement levbank_throttle3 = lever(kThrottleKnob, kThrottle3);
constinit SliderElement levbank_throttle4 = lever(kThrottleKnob, kThrottle4);
constinit SliderElement levbank_propeller1 = lever(kPropellerKnob, kPropeller1);
constinit SliderElement levbank_propeller2 = lever(kPropellerKnob, kPropeller2);
constinit SliderElement levbank_propeller3 = lever(kPropellerKnob, kPropeller3);
constinit SliderElement levbank_propeller4 = lever(kPropellerKnob, kPropeller4);
constinit SliderElement levbank_mixture1 = lever(kMixtureKnob, kMixture1);
constinit SliderElement levbank_mixture2 = lever(kMixtureKnob, kMixture2);
constinit SliderElement levbank_mixture3 = lever(kMixtureKnob, kMixture3);
constinit SliderElement levbank_mixture4 = lever(kMixtureKnob, kMixture4);

// The background's followers, drawn over it in this order.
constinit ElementHeader* levbank_levers[] = {
    &levbank_throttle1.Header,
    &levbank_throttle2.Header,
    &levbank_throttle3.Header,
    &levbank_throttle4.Header,
    &levbank_propeller1.Header,
    &levbank_propeller2.Header,
    &levbank_propeller3.Header,
    &levbank_propeller4.Header,
    &levbank_mixture1.Header,
    &levbank_mixture2.Header,
    &levbank_mixture3.Header,
    &levbank_mixture4.Header,
    nullptr,
};

// The quadrant picture. install_elements points Image at the loaded bitmap, whose height the lever
// drags read at every call.
constinit StaticImageElement levbank_background = background_image(kBackgroundBitmap, levbank_levers, kBackgroundFlags);

constinit ElementHeader* levbank_elements[] = {&levbank_background.Header, nullptr};

// Read by the host through Linkage; names the frame's gauge routines.
constinit GaugeHeader levbank_header = gauge_header(levbank_name, levbank_elements, kSizeMm);

// Handed to the host by Install and Kill: one group per lever kind, one drag area per lever.
// The fourth propeller area starts one pixel right of its knob.
constinit MouseArea levbank_mouse_areas[] = {
    open_group({0, 0, 0, 0}, 0),
    open_group({432, kAreaY, kGroupWidth, kAreaHeight}, kThrottleHelp),
    lever_area(0, lever_drag<kThrottle1>),
    lever_area(32, lever_drag<kThrottle2>),
    lever_area(65, lever_drag<kThrottle3>),
    lever_area(97, lever_drag<kThrottle4>),
    close_group(),
    open_group({44, kAreaY, kGroupWidth, kAreaHeight}, kPropellerHelp),
    lever_area(0, lever_drag<kPropeller1>),
    lever_area(33, lever_drag<kPropeller2>),
    lever_area(65, lever_drag<kPropeller3>),
    lever_area(99, lever_drag<kPropeller4>),
    close_group(),
    open_group({278, kAreaY, kGroupWidth, kAreaHeight}, kMixtureHelp),
    lever_area(0, lever_drag<kMixture1>),
    lever_area(32, lever_drag<kMixture2>),
    lever_area(65, lever_drag<kMixture3>),
    lever_area(97, lever_drag<kMixture4>),
    close_group(),
    close_group(),
    end_of_list(),
};
