#pragma once

// The main window as designed: the top strip with the banner and the hidden reload signal, the two load
// panels, the bottom panel with the panel switch, the weight displays and the save button, and the menus.
// Places are relative to the panel or group box that holds the control.

#include "ballastra/core/design/Design.h"

#include <span>

namespace core::design::mainform {

// The window's outer size; it keeps it.
inline constexpr Size kOuterSize{425, 425};
// Its client area, the menu bar included, in the designed frame: 4-pixel borders and a 19-pixel caption.
inline constexpr Size kClientSize{kOuterSize.width - 2 * 4, kOuterSize.height - 19 - 2 * 4};

// Panel1, the top strip.
inline constexpr int kPanel1Height = 57;
inline constexpr Rect kEdit2{376, 8, 33, 21};  // never visible
inline constexpr const char* kEdit2Text = "Edit2";

// Panel3, the middle, holds both load panels; its frame is this wide.
inline constexpr int kPanel3BevelWidth = 5;

// What tells the passenger panel and the fuel panel apart; both are built alike.
struct LoadPanelDesign {
    char index;  // the controls' name suffix: '1' for passengers, '2' for fuel
    const char* caption;
    Rect gauge;
    Rect picture;  // the picture's area; the gauge lies wholly inside it, the picture above it
    Picture pictureId;
    const char* label;
    int maxLength;  // characters that can be typed into the spin edit
    const char* comboText;
};

inline constexpr LoadPanelDesign kPassengerPanel{
    .index = '1',
    .caption = "Load passengers:",
    .gauge = {72, 64, 225, 49},
    .picture = {16, 24, 369, 121},
    .pictureId = Picture::Cabin,
    .label = "Passengers load:",
    .maxLength = 2,
    .comboText = "manual load ...",
};
inline constexpr LoadPanelDesign kFuelPanel{
    .index = '2',
    .caption = "Load Fuel:",
    .gauge = {50, 56, 199, 57},
    .picture = {16, 24, 367, 111},
    .pictureId = Picture::Wing,
    .label = "Fuel weight in lbs:",
    .maxLength = 5,
    .comboText = "manuel fuel load ...",
};

// Where the panel's gauge lies beneath its picture, in the picture's own pixels: the picture stands
// centred in its area. The picture is see-through there.
constexpr Rect GaugeInPicture(const LoadPanelDesign& panel)
{
    const Size size = PictureSize(panel.pictureId);
    return {panel.gauge.x - panel.picture.x - (panel.picture.width - size.width) / 2,
            panel.gauge.y - panel.picture.y - (panel.picture.height - size.height) / 2, panel.gauge.width,
            panel.gauge.height};
}

// Alike in both load panels.
inline constexpr Rect kPanelLabel{16, 160, 95, 16};
inline constexpr Rect kPanelSpinEdit{112, 152, 81, 22};
inline constexpr Rect kPanelComboBox{208, 152, 177, 21};

// Panel2, the bottom.
inline constexpr int kPanel2Height = 95;
inline constexpr Caption kRadioButton1{"Load Passengers...", {16, 8, 113, 17}};
inline constexpr Caption kRadioButton2{"Load Fuel...", {16, 32, 113, 17}};
inline constexpr Rect kBevel1{129, 8, 2, 41};  // a vertical line
inline constexpr Caption kLabel3{"Passengers Weight:", {144, 8, 100, 16}};
inline constexpr Caption kLabel4{"Fuel Weight:", {144, 32, 100, 16}};
// The weight displays, bold red; they reach to 8 pixels short of the window's right edge.
inline constexpr Rect kLabel5{248, 8, 161, 16};
inline constexpr Rect kLabel6{248, 32, 161, 16};
inline constexpr Caption kButton1{"Update aircraft configuration file with new settings...", {16, 56, 385, 25}};

// What the radio buttons' captions lack of their designed width where a style draws them wider (the widest
// caption with its indicator needs `neededWidth`): the buttons widen by it, and the bevel and both columns
// of weights move right by it, so that no caption is cut off.
constexpr int RadioCaptionShortfall(int neededWidth)
{
    return neededWidth > kRadioButton1.rect.width ? neededWidth - kRadioButton1.rect.width : 0;
}

// A weight display moved right by `dx` keeps its right edge.
constexpr Rect WeightDisplay(Rect display, int dx)
{
    return {display.x + dx, display.y, display.width - dx, display.height};
}

// MainMenu1. A caption of "-" is a separator line.
struct MenuItem {
    const char* name;
    const char* caption;
    ShortCut shortCut;
};

inline constexpr const char* kSeparator = "-";

inline constexpr MenuItem kReload1{"Reload1", "&Reopen", kCtrl | 'R'};
inline constexpr MenuItem kSave1{"Save1", "&Save", kCtrl | 'S'};
inline constexpr MenuItem kN1{"N1", kSeparator, kNoShortCut};
inline constexpr MenuItem kExitBeenden1{"ExitBeenden1", "E&xit", kNoShortCut};
inline constexpr MenuItem kWeightSettings1{"WeightSettings1", "&Weight Settings", kNoShortCut};
inline constexpr MenuItem kLoadCargo1{"LoadCargo1", "Load &Passengers", kNoShortCut};
inline constexpr MenuItem kLoadFuel1{"LoadFuel1", "Load &Fuel", kNoShortCut};
inline constexpr MenuItem kLoftwickhelp1{"Loftwickhelp1", "&Ballastra help", kF1};
inline constexpr MenuItem kN2{"N2", kSeparator, kNoShortCut};
inline constexpr MenuItem kQuillmarkHomePage1{"QuillmarkHomePage1", "Quillmark Home &Page", kNoShortCut};
inline constexpr MenuItem kN3{"N3", kSeparator, kNoShortCut};
inline constexpr MenuItem kAbout1{"About1", "&About...", kNoShortCut};

struct Menu {
    const char* name;
    const char* caption;
    std::span<const MenuItem* const> items;
};

inline constexpr const MenuItem* kFile1Items[] = {&kReload1, &kSave1, &kN1, &kExitBeenden1};
inline constexpr const MenuItem* kEdit1Items[] = {&kWeightSettings1};
inline constexpr const MenuItem* kView1Items[] = {&kLoadCargo1, &kLoadFuel1};
inline constexpr const MenuItem* kHelp1Items[] = {&kLoftwickhelp1, &kN2, &kQuillmarkHomePage1, &kN3, &kAbout1};

inline constexpr Menu kFile1{"File1", "&File", kFile1Items};
inline constexpr Menu kEdit1{"Edit1", "&Edit", kEdit1Items};
inline constexpr Menu kView1{"View1", "&Load options", kView1Items};
inline constexpr Menu kHelp1{"Help1", "&Help", kHelp1Items};

// The menu bar, left to right.
inline constexpr const Menu* kMainMenu1[] = {&kFile1, &kEdit1, &kView1, &kHelp1};

}  // namespace core::design::mainform
