#pragma once

#include "gauges/art/Canvas.h"

// The pictures of each gauge module, each at its bitmap's exact size.
namespace gauge_art {

// tempdial
Canvas DrawTempdialPlate();  // 100: 128 x 59

// levbank
Canvas DrawLevbankPanel();          // 4096: 600 x 251
Canvas DrawLevbankThrottleKnob();   // 8192: 28 x 55, grey and black
Canvas DrawLevbankPropellerKnob();  // 12288: 28 x 55, blue
Canvas DrawLevbankMixtureKnob();    // 16384: 28 x 55, red

// flipbar
Canvas DrawFlipbarPanel();     // 4096: 79 x 24
Canvas DrawFlipbarLampDark();  // 8192: 27 x 6
Canvas DrawFlipbarLampLit();   // 8195: 27 x 6

// hydpress
Canvas DrawHydpressDial();    // 4096: 302 x 302
Canvas DrawHydpressNeedle();  // 8192: 112 x 17

}  // namespace gauge_art
