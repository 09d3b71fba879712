#pragma once

#include <QImage>

// The load planner's pictures, each drawn from scratch at its final size times `scale` (1, 2 or 3), for
// screens of that many device pixels per pixel; the images carry `scale` as their device pixel ratio.
// The panel pictures are opaque and pure black (0,0,0) exactly where the gauge beneath must show.
namespace art {

QImage DrawStartScreen(int scale);  // the Karvell in flight above the red band with logo, name and version
QImage DrawBanner(int scale);       // logo, name and version on the red band
QImage DrawCabin(int scale);        // side view, cabin cut open over the passenger gauge
QImage DrawWing(int scale);         // right wing from above, tanks cut open over the fuel gauge
QImage DrawLogoPicture(int scale);  // on a transparent ground

// The program's icon, size x size device pixels, on a red tile: the Karvell in flight as the start screen
// shows it, climbing, at every size; painted from 64 pixels, a light silhouette below.
QImage DrawIcon(int size);

}  // namespace art
