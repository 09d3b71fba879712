// tempdial: a black plate lettered OUTSIDE above and AIR TEMP. below the band in which the host
// prints the temperature.
#include "gauges/art/Draw.h"
#include "gauges/art/Font.h"
#include "gauges/art/ModuleArt.h"

namespace gauge_art {

Canvas DrawTempdialPlate()
{
    constexpr int kWidth = 128, kHeight = 59;
    // OUTSIDE fills rows 2 to 13 and AIR TEMP. rows 46 to 56; rows 14 to 45 stay plain plate.
    constexpr TextStyle kTop{.scaleX = 2, .height = 12, .spacing = 2};
    constexpr TextStyle kBottom{.scaleX = 2, .height = 11, .spacing = 2};
    constexpr int kScrewRadius = 4;
    constexpr int kScrewInset = 6;  // from the edges to the screws' centres

    Canvas canvas(kWidth, kHeight, kBlack);
    DrawTextCentred(canvas, kWidth / 2, 2, "OUTSIDE", kTop, kWhite);
    DrawTextCentred(canvas, kWidth / 2, 46, "AIR TEMP.", kBottom, kWhite);

    // Each screw sits turned a little differently, as real ones do.
    const int left = kScrewInset, right = kWidth - 1 - kScrewInset;
    const int top = kScrewInset, bottom = kHeight - 1 - kScrewInset;
    DrawScrewHead(canvas, left, top, kScrewRadius, kQuarterTurn / 2);
    DrawScrewHead(canvas, right, top, kScrewRadius, kQuarterTurn / 5);
    DrawScrewHead(canvas, left, bottom, kScrewRadius, kQuarterTurn * 3 / 4);
    DrawScrewHead(canvas, right, bottom, kScrewRadius, kQuarterTurn / 3);
    return canvas;
}

}  // namespace gauge_art
