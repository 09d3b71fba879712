// levbank's numbers in the simulator: the variable each lever's knob follows and the key event its
// drag sends, with the lever's new position. Read by the module and by gaugebench, which plays the
// simulator's side of them.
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
    {LeverKind::Throttle, 1, 128, 65820},  {LeverKind::Throttle, 2, 163, 65821},  {LeverKind::Throttle, 3, 198, 65822},
    {LeverKind::Throttle, 4, 233, 65823},  {LeverKind::Propeller, 1, 129, 65923}, {LeverKind::Propeller, 2, 164, 65924},
    {LeverKind::Propeller, 3, 199, 65925}, {LeverKind::Propeller, 4, 234, 65926}, {LeverKind::Mixture, 1, 130, 65919},
    {LeverKind::Mixture, 2, 165, 65920},   {LeverKind::Mixture, 3, 200, 65921},   {LeverKind::Mixture, 4, 235, 65922},
};

}  // namespace levbank
