// hydpress: the pressure dial, scaled 0 to 5 over its upper half, and the needle the host turns on it.
#include <array>

#include "gauges/art/Draw.h"
#include "gauges/art/Font.h"
#include "gauges/art/ModuleArt.h"

namespace gauge_art {

namespace {

constexpr Rgb kDisc{8, 16, 24};
constexpr Rgb kRim{189, 189, 189};
constexpr Rgb kRed{255, 0, 0};

constexpr int kCentre = 151;  // the needle's pivot, in both x and y
constexpr int kDiscRadius = 123;
constexpr int kRimWidth = 4;

// The points the needle points at for dial numbers 0 to 5, seen from the pivot; they are the
// needle's value-to-angle table, so each must lie on its number's major tick.
constexpr std::array<Point, 6> kScalePoints = {{{31, 150}, {53, 81}, {117, 39}, {193, 41}, {250, 88}, {269, 150}}};

Angle scaleAngle(int number)
{
    return angleOf(kScalePoints[number].x - kCentre, kScalePoints[number].y - kCentre);
}

// The direction of a dial reading given in tenths (0 to 50), turning through the table as the
// needle does between neighbouring numbers.
Angle readingAngle(int tenths)
{
    const int number = tenths / 10;
    if (number == 5)
        return scaleAngle(5);
    return between(scaleAngle(number), scaleAngle(number + 1), tenths % 10, 10);
}

// A radial tick from rInner to rOuter.
void drawTick(Canvas& canvas, Angle a, int rInner, int rOuter, int width)
{
    const Offset inner = polar(a, rInner), outer = polar(a, rOuter);
    drawLine(canvas, {kCentre + inner.x, kCentre + inner.y}, {kCentre + outer.x, kCentre + outer.y}, width, kWhite);
}

}  // namespace

Canvas drawHydpressDial()
{
    constexpr int kMajorInner = kDiscRadius - 15, kMinorInner = kDiscRadius - 8;
    constexpr int kArcInner = kDiscRadius - 6;
    constexpr int kNumberRadius = 93;
    constexpr TextStyle kLettering{.scaleX = 2, .height = 14, .spacing = 2};

    Canvas canvas(302, 302, kBlack);
    fillDisc(canvas, kCentre, kCentre, kDiscRadius + kRimWidth, kRim);
    fillDisc(canvas, kCentre, kCentre, kDiscRadius, kDisc);

    // The red bands run clockwise, from 0 to 1.6 and from 3.5 to 5; the ticks are drawn over them.
    fillRingSector(canvas, kCentre, kCentre, kArcInner, kDiscRadius, readingAngle(16), readingAngle(0), kRed);
    fillRingSector(canvas, kCentre, kCentre, kArcInner, kDiscRadius, readingAngle(50), readingAngle(35), kRed);

    for (int number = 0; number <= 5; ++number) {
        const Angle a = scaleAngle(number);
        drawTick(canvas, a, kMajorInner, kDiscRadius, 3);
        const Offset at = polar(a, kNumberRadius);
        const char digit[] = {static_cast<char>('0' + number), '\0'};
        const int top = kCentre + at.y - kLettering.height / 2;
        drawTextCentred(canvas, kCentre + at.x, top, digit, kLettering, kWhite);
    }
    // Half way between 2 and 3 the minor tick stands straight up, marking the top of the dial.
    drawTick(canvas, readingAngle(5), kMinorInner, kDiscRadius, 2);
    drawTick(canvas, kQuarterTurn, kMinorInner, kDiscRadius, 2);
    drawTick(canvas, readingAngle(45), kMinorInner, kDiscRadius, 2);

    drawTextCentred(canvas, kCentre, 182, "HYD", kLettering, kWhite);
    drawTextCentred(canvas, kCentre, 202, "PRESS", kLettering, kWhite);
    return canvas;
}

Canvas drawHydpressNeedle()
{
    constexpr Rgb kEdge{106, 115, 123};
    constexpr Rgb kHub{74, 90, 98};
    constexpr Rgb kPivot{65, 65, 82};
    constexpr int kAxisRow = 8, kBodyStart = 10, kPointColumn = 111;
    constexpr int kMaxHalfWidth = 3;

    Canvas canvas(112, 17, kBlack);
    // Column by column, so that every column of the white bar keeps its edge pixel above and below;
    // the half width falls from 3 at the hub to 0 at the one-pixel point.
    for (int x = kBodyStart; x <= kPointColumn; ++x) {
        const int span = kPointColumn - kBodyStart + 1;
        const int half = (kMaxHalfWidth * (kPointColumn - x) + span - 1) / span;
        fillRect(canvas, x, kAxisRow - half, 1, 2 * half + 1, kEdge);
        fillRect(canvas, x, kAxisRow - half + 1, 1, 2 * half - 1, kWhite);
    }
    fillDisc(canvas, 6, 8, 6, kEdge);
    fillDisc(canvas, 6, 8, 5, kHub);
    fillRect(canvas, 5, 7, 3, 3, kPivot);
    return canvas;
}

}  // namespace gauge_art
