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

Angle ScaleAngle(int number)
{
    return AngleOf(kScalePoints[number].x - kCentre, kScalePoints[number].y - kCentre);
}

// The direction of a dial reading given in tenths (0 to 50), turning through the table as the
// needle does between neighbouring numbers.
Angle ReadingAngle(int tenths)
{
    const int number = tenths / 10;
    if (number == 5)
        return ScaleAngle(5);
    return Between(ScaleAngle(number), ScaleAngle(number + 1), tenths % 10, 10);
}

// A radial tick from rInner to rOuter.
void DrawTick(Canvas& canvas, Angle a, int rInner, int rOuter, int width)
{
    const Offset inner = Polar(a, rInner), outer = Polar(a, rOuter);
    DrawLine(canvas, {kCentre + inner.x, kCentre + inner.y}, {kCentre + outer.x, kCentre + outer.y}, width, kWhite);
}

}  // namespace

Canvas DrawHydpressDial()
{
    constexpr int kMajorInner = kDiscRadius - 15, kMinorInner = kDiscRadius - 8;
    constexpr int kArcInner = kDiscRadius - 6;
    constexpr int kNumberRadius = 93;
    constexpr TextStyle kLettering{.scaleX = 2, .height = 14, .spacing = 2};

    Canvas canvas(302, 302, kBlack);
    FillDisc(canvas, kCentre, kCentre, kDiscRadius + kRimWidth, kRim);
    FillDisc(canvas, kCentre, kCentre, kDiscRadius, kDisc);

    // The red bands run clockwise, from 0 to 1.6 and from 3.5 to 5; the ticks are drawn over them.
    FillRingSector(canvas, kCentre, kCentre, kArcInner, kDiscRadius, ReadingAngle(16), ReadingAngle(0), kRed);
    FillRingSector(canvas, kCentre, kCentre, kArcInner, kDiscRadius, ReadingAngle(50), ReadingAngle(35), kRed);

    for (int number = 0; number <= 5; ++number) {
        const Angle a = ScaleAngle(number);
        DrawTick(canvas, a, kMajorInner, kDiscRadius, 3);
        const Offset at = Polar(a, kNumberRadius);
        const char digit[] = {static_cast<char>('0' + number), '\0'};
        const int top = kCentre + at.y - kLettering.height / 2;
        DrawTextCentred(canvas, kCentre + at.x, top, digit, kLettering, kWhite);
    }
    // Half way between 2 and 3 the minor tick stands straight up, marking the top of the dial.
    DrawTick(canvas, ReadingAngle(5), kMinorInner, kDiscRadius, 2);
    DrawTick(canvas, kQuarterTurn, kMinorInner, kDiscRadius, 2);
    DrawTick(canvas, ReadingAngle(45), kMinorInner, kDiscRadius, 2);

    DrawTextCentred(canvas, kCentre, 182, "HYD", kLettering, kWhite);
    DrawTextCentred(canvas, kCentre, 202, "PRESS", kLettering, kWhite);
    return canvas;
}

Canvas DrawHydpressNeedle()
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
        FillRect(canvas, x, kAxisRow - half, 1, 2 * half + 1, kEdge);
        FillRect(canvas, x, kAxisRow - half + 1, 1, 2 * half - 1, kWhite);
    }
    FillDisc(canvas, 6, 8, 6, kEdge);
    FillDisc(canvas, 6, 8, 5, kHub);
    FillRect(canvas, 5, 7, 3, 3, kPivot);
    return canvas;
}

}  // namespace gauge_art
