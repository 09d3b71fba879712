// levbank's numbers: the variable each lever's knob follows and the key event its drag sends, with the
// lever's new position, in the simulator; where each knob stands and the module's bitmaps. Read by the
// module, by the art program that draws the quadrant around the knobs, and by gaugebench, which plays the
// simulator's side of the events.
#pragma once

#include <cstdint>

namespace levbank {

enum class LeverKind : uint8_t {
    Throttle,
    Propeller,
    Mixture,
};

struct Lever {
    LeverKind kind;
    int32_t engine;     // 1 to 4, left to right within the lever's group
    uint32_t token;     // the variable the knob's height follows
    uint32_t keyEvent;  // sent by a drag, with the position from the pointer's height
    int32_t knobX;      // the knob's left edge on the background, in pixels
};

// A lever's position runs from 0, the bottom of its slot, to kLeverTop, the top.
inline constexpr int32_t kLeverTop = 16384;

// The levers in the order the background's NextList names their knobs.
enum LeverIndex : int32_t {
    kThrottle1,
    kThrottle2,
    kThrottle3,
    kThrottle4,
    kPropeller1,
    kPropeller2,
    kPropeller3,
    kPropeller4,
    kMixture1,
    kMixture2,
    kMixture3,
    kMixture4,
    kLeverCount,
};

// The token grows by 35 from one engine to the next.
inline constexpr Lever kLevers[kLeverCount] = {
    {LeverKind::Throttle, 1, 128, 65820, 432},  {LeverKind::Throttle, 2, 163, 65821, 464},
    {LeverKind::Throttle, 3, 198, 65822, 497},  {LeverKind::Throttle, 4, 233, 65823, 529},
    {LeverKind::Propeller, 1, 129, 65923, 44},  {LeverKind::Propeller, 2, 164, 65924, 77},
    {LeverKind::Propeller, 3, 199, 65925, 109}, {LeverKind::Propeller, 4, 234, 65926, 142},
    {LeverKind::Mixture, 1, 130, 65919, 278},   {LeverKind::Mixture, 2, 165, 65920, 310},
    {LeverKind::Mixture, 3, 200, 65921, 343},   {LeverKind::Mixture, 4, 235, 65922, 375},
};

// The module's bitmap resources, by resource id: the quadrant, and a knob for each kind of lever.
enum Bitmap : int32_t {
    kBackgroundBitmap = 4096,
    kThrottleKnob = 8192,
    kPropellerKnob = 12288,
    kMixtureKnob = 16384,
};

}  // namespace levbank
