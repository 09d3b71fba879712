#pragma once

#include "gauges/art/Canvas.h"

// The pictures of each gauge module, each at its bitmap's exact size.
namespace gauge_art {

// tempdial
Canvas drawTempdialPlate();  // 100: 128 x 59

// levbank
Canvas drawLevbankPanel();          // 4096: 600 x 251
Canvas drawLevbankThrottleKnob();   // 8192: 28 x 55, grey and black
Canvas drawLevbankPropellerKnob();  // 12288: 28 x 55, blue
Canvas drawLevbankMixtureKnob();    // 16384: 28 x 55, red

// flipbar
Canvas drawFlipbarPanel();     // 4096: 79 x 24
Canvas drawFlipbarLampDark();  // 8192: 27 x 6
Canvas drawFlipbarLampLit();   // 8195: 27 x 6

// hydpress
Canvas drawHydpressDial();    // 4096: 302 x 302
Canvas drawHydpressNeedle();  // 8192: 112 x 17

}  // namespace gauge_art
