#pragma once

#include "gauges/art/Canvas.h"

// The pictures of each gauge module, each at its bitmap's exact size.
namespace gauge_art {

// tempdial
Canvas DrawTempdialPlate();  // 128 x 59

// levbank
Canvas DrawLevbankPanel();          // 600 x 251
Canvas DrawLevbankThrottleKnob();   // 28 x 55, grey and black
Canvas DrawLevbankPropellerKnob();  // 28 x 55, blue
Canvas DrawLevbankMixtureKnob();    // 28 x 55, red

// flipbar
Canvas DrawFlipbarPanel();     // 79 x 24
Canvas DrawFlipbarLampDark();  // 27 x 6
Canvas DrawFlipbarLampLit();   // 27 x 6

// hydpress
Canvas DrawHydpressDial();    // 302 x 302
Canvas DrawHydpressNeedle();  // 112 x 17

}  // namespace gauge_art
