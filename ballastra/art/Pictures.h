#pragma once

#include <QImage>

// The load planner's pictures, each drawn from scratch at its final size.
// The panel pictures are opaque and pure black (0,0,0) exactly where the gauge beneath must show.
namespace art {

QImage DrawStartScreen();   // 462 x 321: the Karvell in flight above the red band with logo, name and version
QImage DrawBanner();        // 415 x 55: logo, name and version on the red band
QImage DrawCabin();         // 367 x 111: side view, cabin cut open over the passenger gauge
QImage DrawWing();          // 367 x 111: right wing from above, tanks cut open over the fuel gauge
QImage DrawIcon(int size);  // size x size: the window icon, the Karvell from above on a red tile
QImage DrawLogoPicture();   // 103 x 84 on a transparent ground

}  // namespace art
