// flipbar: two push-buttons side by side, AUTO START and FUEL, with the fuel lamp's slot under FUEL.
#include <array>

#include "gauges/art/Draw.h"
#include "gauges/art/Font.h"
#include "gauges/art/ModuleArt.h"

namespace gauge_art {

namespace {

constexpr Rgb kOutline{24, 24, 24};
constexpr Rgb kFace{73, 73, 73};
constexpr Rgb kLampLit{64, 255, 64};

constexpr int kButtonWidth = 37;
constexpr int kButtonHeight = 24;
constexpr int kOutlineWidth = 2;
constexpr int kCut = 4;  // the corners are cut off at 45 degrees, this many pixels along each side

// The lamp's place under FUEL; the lamp bitmaps are exactly its size.
constexpr int kLampX = 47, kLampY = 13, kLampWidth = 27, kLampHeight = 6;

// An octagon: the rectangle (x, y, w, h) with its corners cut c pixels along each side.
std::array<Point, 8> CutRectangle(int x, int y, int w, int h, int c)
{
    return {{{x + c, y},
             {x + w - c, y},
             {x + w, y + c},
             {x + w, y + h - c},
             {x + w - c, y + h},
             {x + c, y + h},
             {x, y + h - c},
             {x, y + c}}};
}

void DrawButton(Canvas& canvas, int x)
{
    FillPolygon(canvas, CutRectangle(x, 0, kButtonWidth, kButtonHeight, kCut), kOutline);
    // Inset by the outline's width; along the 45-degree cuts that moves each corner about one pixel
    // less than the straight sides, which keeps the cut edges as thick as the others.
    const int d = kOutlineWidth;
    FillPolygon(canvas, CutRectangle(x + d, d, kButtonWidth - 2 * d, kButtonHeight - 2 * d, kCut - 1), kFace);
}

}  // namespace

Canvas DrawFlipbarPanel()
{
    constexpr TextStyle kLettering{};
    constexpr int kAutoStartX = 0, kFuelX = 42;
    Canvas canvas(79, 24, kBlack);

    DrawButton(canvas, kAutoStartX);
    DrawTextCentred(canvas, kAutoStartX + kButtonWidth / 2, 4, "AUTO", kLettering, kWhite);
    DrawTextCentred(canvas, kAutoStartX + kButtonWidth / 2, 13, "START", kLettering, kWhite);

    DrawButton(canvas, kFuelX);
    DrawTextCentred(canvas, kFuelX + kButtonWidth / 2, 4, "FUEL", kLettering, kWhite);
    FillRect(canvas, kLampX, kLampY, kLampWidth, kLampHeight, kOutline);
    return canvas;
}

Canvas DrawFlipbarLampDark()
{
    return Canvas(kLampWidth, kLampHeight, kBlack);
}

Canvas DrawFlipbarLampLit()
{
    return Canvas(kLampWidth, kLampHeight, kLampLit);
}

}  // namespace gauge_art
