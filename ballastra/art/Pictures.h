#pragma once

#include <QImage>

// The load planner's pictures, each drawn from scratch at its final size times `scale` (1 for the designed
// size, 2 for screens with twice the pixels), so that no picture is ever an enlarged smaller one.
// The panel pictures are opaque and pure black (0,0,0) exactly where the gauge beneath must show.
namespace art {

QImage DrawStartScreen(int scale);  // 462 x 321: the Karvell in flight above the red band with logo, name and version
QImage DrawBanner(int scale);       // 415 x 55: logo, name and version on the red band
QImage DrawCabin(int scale);        // 367 x 111: side view, cabin cut open over the passenger gauge
QImage DrawWing(int scale);         // 367 x 111: right wing from above, tanks cut open over the fuel gauge
QImage DrawLogoPicture(int scale);  // 103 x 84 on a transparent ground
QImage DrawIcon(int size);          // size x size: the window icon, the Karvell from above on a red tile

}  // namespace art
