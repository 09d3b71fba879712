#pragma once

#include <QImage>

// The load planner's pictures, each drawn from scratch at its final size times `scale` (1, 2 or 3), for
// screens of that many device pixels per pixel; the images carry `scale` as their device pixel ratio.
// The panel pictures are opaque and pure black (0,0,0) exactly where the gauge beneath must show.
namespace art {

QImage DrawStartScreen(int scale);  // 462 x 321: the Karvell in flight above the red band with logo, name and version
QImage DrawBanner(int scale);       // 415 x 55: logo, name and version on the red band
QImage DrawCabin(int scale);        // 367 x 111: side view, cabin cut open over the passenger gauge
QImage DrawWing(int scale);         // 367 x 111: right wing from above, tanks cut open over the fuel gauge
QImage DrawLogoPicture(int scale);  // 103 x 84 on a transparent ground

// The program's icon, size x size device pixels, on a red tile: the Karvell in flight as the start screen
// shows it, climbing, at every size; painted from 64 pixels, a light silhouette below.
QImage DrawIcon(int size);

}  // namespace art
