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

// The program's icon, size x size device pixels, each size its own design for what that many pixels can
// show, on a red tile: below 64 pixels a bold outline of an aircraft flying toward the top right corner
// (from 32 pixels with its four engines), from 64 the painted Karvell in flight as the start screen shows it.
QImage DrawIcon(int size);

}  // namespace art
