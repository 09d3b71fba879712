// levbank: the quadrant panel with its twelve slots and markings, and the three kinds of knob that
// slide in the slots.
#include <array>
#include <string_view>

#include "gauges/art/Draw.h"
#include "gauges/art/Font.h"
#include "gauges/art/ModuleArt.h"
#include "gauges/levbank/LevbankIds.h"

namespace gauge_art {

namespace {

// Knobs: the head fills the upper 39 rows, the shaft the lower 16 (it sits in the slot).
constexpr int kKnobWidth = 28, kKnobHeight = 55;
constexpr int kHeadRows = 39, kNeckRows = 3;
constexpr int kShaftX = 11, kShaftWidth = 6;

// Background: the knobs' x positions of a group, engines 1 to 4 (at y 153 for value 0, y 33 for 16384).
constexpr std::array<int, 4> KnobsX(levbank::LeverIndex first)
{
    return {levbank::kLevers[first].knobX, levbank::kLevers[first + 1].knobX, levbank::kLevers[first + 2].knobX,
            levbank::kLevers[first + 3].knobX};
}
constexpr std::array<int, 4> kPropellerX = KnobsX(levbank::kPropeller1);
constexpr std::array<int, 4> kMixtureX = KnobsX(levbank::kMixture1);
constexpr std::array<int, 4> kThrottleX = KnobsX(levbank::kThrottle1);
constexpr int kSlotTop = 40, kSlotBottom = 208;
// Each group stands on a sunken plate reaching this far beyond its outer knobs.
constexpr int kPlateMargin = 6, kPlateTop = 34, kPlateHeight = 180;
constexpr int kMarkGap = 4;  // between a plate and the markings beside it

constexpr Rgb kPanel{54, 56, 60};
constexpr Rgb kPanelLight{96, 98, 104};
constexpr Rgb kPanelDark{22, 22, 26};
constexpr Rgb kPlate{44, 46, 50};
constexpr Rgb kSlot{12, 12, 14};
constexpr Rgb kSlotShadow{4, 4, 6};
constexpr Rgb kSlotLit{84, 86, 92};
constexpr Rgb kLettering{236, 236, 230};

constexpr TextStyle kGroupStyle{.scaleX = 2, .height = 14, .spacing = 2};
constexpr TextStyle kUnderStyle{.scaleX = 2, .height = 11, .spacing = 2};
constexpr TextStyle kSmallStyle{};

struct KnobColours {
    Rgb light, face, dark, grip;
};

Canvas DrawKnob(const KnobColours& c)
{
    constexpr std::array<Rgb, kShaftWidth> kShaft = {
        {{80, 80, 84}, {140, 140, 146}, {190, 190, 196}, {160, 160, 166}, {115, 115, 120}, {70, 70, 74}}};
    constexpr int kCapRows = kHeadRows - kNeckRows;

    Canvas canvas(kKnobWidth, kKnobHeight, kBlack);
    // The cap: its first row lacks the two corner pixels, which rounds it off.
    FillRect(canvas, 1, 0, kKnobWidth - 2, 1, c.light);
    FillRect(canvas, 0, 1, kKnobWidth, kCapRows - 1, c.face);
    DrawBevel(canvas, 0, 1, kKnobWidth, kCapRows - 1, 2, c.light, c.dark);
    // Grip ridges across the face, each with a lit lower edge.
    for (int row = 6; row <= 26; row += 4) {
        FillRect(canvas, 3, row, kKnobWidth - 6, 2, c.grip);
        FillRect(canvas, 3, row + 2, kKnobWidth - 6, 1, c.light);
    }
    // The neck, two columns narrower on each side.
    FillRect(canvas, 2, kCapRows, kKnobWidth - 4, kNeckRows, c.dark);
    for (int i = 0; i < kShaftWidth; ++i)
        FillRect(canvas, kShaftX + i, kHeadRows, 1, kKnobHeight - kHeadRows, kShaft[i]);
    return canvas;
}

void DrawSlot(Canvas& canvas, int knobX)
{
    const int x = knobX + kShaftX;
    FillRect(canvas, x, kSlotTop, kShaftWidth, kSlotBottom - kSlotTop + 1, kSlot);
    DrawBevel(canvas, x, kSlotTop, kShaftWidth, kSlotBottom - kSlotTop + 1, 1, kSlotShadow, kSlotLit);
}

int PlateLeft(const std::array<int, 4>& knobX)
{
    return knobX.front() - kPlateMargin;
}
int PlateRight(const std::array<int, 4>& knobX)
{
    return knobX.back() + kKnobWidth + kPlateMargin;
}

// A group of four levers: its sunken plate, slots, name above and slot numbers 1 to 4.
void DrawGroup(Canvas& canvas, const std::array<int, 4>& knobX, std::string_view name)
{
    const int left = PlateLeft(knobX), right = PlateRight(knobX);
    FillRect(canvas, left, kPlateTop, right - left, kPlateHeight, kPlate);
    DrawBevel(canvas, left, kPlateTop, right - left, kPlateHeight, 1, kPanelDark, kPanelLight);
    DrawTextCentred(canvas, (left + right) / 2, 6, name, kGroupStyle, kLettering);
    for (std::size_t i = 0; i < knobX.size(); ++i) {
        DrawSlot(canvas, knobX[i]);
        const char number[] = {static_cast<char>('1' + i), '\0'};
        DrawTextCentred(canvas, knobX[i] + kKnobWidth / 2, 24, number, kSmallStyle, kLettering);
    }
}

// The mixture lock: a short lever in a sunken recess between the propeller and mixture groups.
void DrawMixtureLock(Canvas& canvas)
{
    constexpr int kX = 190, kY = 96, kW = 48, kH = 40;
    constexpr Rgb kRecess{30, 31, 34}, kLever{172, 172, 178}, kLeverEdge{96, 96, 102}, kPivot{70, 70, 76};
    constexpr Rgb kGrip{150, 30, 30};
    FillRect(canvas, kX, kY, kW, kH, kRecess);
    DrawBevel(canvas, kX, kY, kW, kH, 2, kPanelDark, kPanelLight);
    const Point pivot{kX + 12, kY + kH / 2}, end{kX + kW - 12, kY + 10};
    DrawLine(canvas, pivot, end, 6, kLeverEdge);
    DrawLine(canvas, pivot, end, 4, kLever);
    FillDisc(canvas, end.x, end.y, 5, kLeverEdge);
    FillDisc(canvas, end.x, end.y, 4, kGrip);
    FillDisc(canvas, pivot.x, pivot.y, 5, kLeverEdge);
    FillDisc(canvas, pivot.x, pivot.y, 3, kPivot);
    DrawTextCentred(canvas, kX + kW / 2, kY + kH + 6, "MIXTURE", kSmallStyle, kLettering);
    DrawTextCentred(canvas, kX + kW / 2, kY + kH + 15, "LOCK", kSmallStyle, kLettering);
}

}  // namespace

Canvas DrawLevbankPanel()
{
    constexpr int kWidth = 600, kHeight = 251;
    constexpr int kUnderY = 220;  // the markings under the groups
    Canvas canvas(kWidth, kHeight, kPanel);
    DrawBevel(canvas, 0, 0, kWidth, kHeight, 3, kPanelLight, kPanelDark);

    DrawGroup(canvas, kPropellerX, "PROP");
    DrawGroup(canvas, kMixtureX, "MIXTURE");
    DrawGroup(canvas, kThrottleX, "THROTTLE");

    const auto centre = [](const std::array<int, 4>& knobX) { return (PlateLeft(knobX) + PlateRight(knobX)) / 2; };
    DrawTextCentred(canvas, centre(kPropellerX), kUnderY, "FEATHER", kUnderStyle, kLettering);
    DrawTextCentred(canvas, centre(kMixtureX), kUnderY, "IDLE CUTOFF", kUnderStyle, kLettering);
    // RICH stands left of the mixture slots' upper ends, OPEN and CLOSE right of the throttle slots' ends.
    const int richX = PlateLeft(kMixtureX) - kMarkGap - TextWidth("RICH", kSmallStyle);
    DrawText(canvas, richX, kSlotTop + 4, "RICH", kSmallStyle, kLettering);
    DrawText(canvas, PlateRight(kThrottleX) + kMarkGap, kSlotTop + 4, "OPEN", kSmallStyle, kLettering);
    DrawText(canvas, PlateRight(kThrottleX) + kMarkGap, kSlotBottom - 10, "CLOSE", kSmallStyle, kLettering);

    DrawMixtureLock(canvas);

    const Angle slots[] = {kQuarterTurn / 3, kQuarterTurn * 5 / 4, kQuarterTurn * 2 / 3, kQuarterTurn / 7};
    const Point screws[] = {{12, 12}, {kWidth - 13, 12}, {12, kHeight - 13}, {kWidth - 13, kHeight - 13}};
    for (int i = 0; i < 4; ++i)
        DrawScrewHead(canvas, screws[i].x, screws[i].y, 5, slots[i]);
    return canvas;
}

Canvas DrawLevbankThrottleKnob()
{
    return DrawKnob({.light = {200, 200, 204}, .face = {138, 138, 142}, .dark = {66, 66, 70}, .grip = {18, 18, 20}});
}

Canvas DrawLevbankPropellerKnob()
{
    return DrawKnob({.light = {130, 165, 255}, .face = {40, 82, 206}, .dark = {16, 34, 104}, .grip = {10, 22, 72}});
}

Canvas DrawLevbankMixtureKnob()
{
    return DrawKnob({.light = {255, 130, 120}, .face = {204, 32, 28}, .dark = {104, 12, 10}, .grip = {64, 4, 4}});
}

}  // namespace gauge_art
