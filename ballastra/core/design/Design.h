#pragma once

// What every window of the load planner is built from, the same in each front end: places in pixels of
// the designed 96-dpi layout, colours, fonts, the pictures, and the key codes of menu shortcuts.

#include <cstdint>

namespace core::design {

// A control's place and size in pixels, relative to the window area or panel that holds it.
struct Rect {
    int x;
    int y;
    int width;
    int height;
};

// The rectangle `dx` pixels further right, or `dx` pixels wider.
constexpr Rect MovedRight(Rect rect, int dx)
{
    return {rect.x + dx, rect.y, rect.width, rect.height};
}
constexpr Rect Widened(Rect rect, int dx)
{
    return {rect.x, rect.y, rect.width + dx, rect.height};
}

struct Size {
    int width;
    int height;
};

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// A font by family and pixel height (the em, not the line).
struct Font {
    const char* family;
    int pixelSize;
    bool bold;
};

// A label, button or radio button: its text and where it stands.
struct Caption {
    const char* text;
    Rect rect;
};

// The text of every window unless a control says otherwise.
inline constexpr Font kDesignedFont{"MS Sans Serif", 11, false};

inline constexpr Colour kSilver{192, 192, 192};  // the load panels' ground
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kNavy{0, 0, 128};  // the gauges' fill
inline constexpr Colour kRed{255, 0, 0};   // the weight displays
inline constexpr Colour kBlue{0, 0, 255};  // the home page address

// The pictures the windows show, drawn by the art program.
enum class Picture {
    StartScreen,  // the aircraft in flight with the logo, name and version
    Banner,       // the main window's top strip
    Cabin,        // the passenger panel's aircraft; black is see-through
    Wing,         // the fuel panel's wing; black is see-through
    Logo,         // on a transparent ground: the About window's logo
};
inline constexpr Picture kPictures[] = {Picture::StartScreen, Picture::Banner, Picture::Cabin, Picture::Wing,
                                        Picture::Logo};

// The picture's size in pixels of the designed layout.
constexpr Size PictureSize(Picture picture)
{
    switch (picture) {
    case Picture::StartScreen:
        return {462, 321};
    case Picture::Banner:
        return {415, 55};
    case Picture::Cabin:
    case Picture::Wing:
        return {367, 111};
    case Picture::Logo:
        return {103, 84};
    }
    return {0, 0};
}

// Whether the picture's pure black is see-through, so that what lies beneath shows there.
constexpr bool BlackIsSeeThrough(Picture picture)
{
    return picture == Picture::Cabin || picture == Picture::Wing;
}

// The picture's file name without extension, as the art program writes it.
constexpr const char* PictureName(Picture picture)
{
    switch (picture) {
    case Picture::StartScreen:
        return "startscreen";
    case Picture::Banner:
        return "banner";
    case Picture::Cabin:
        return "cabin";
    case Picture::Wing:
        return "wing";
    case Picture::Logo:
        return "logo";
    }
    return "";
}

// A menu shortcut as one code: a Windows virtual-key code ('A' to 'Z', '0' to '9', F1 = 0x70 ...) plus
// kCtrl when the Ctrl key is held.
using ShortCut = std::uint16_t;
inline constexpr ShortCut kNoShortCut = 0;
inline constexpr ShortCut kCtrl = 0x4000;
inline constexpr ShortCut kF1 = 0x70;

constexpr bool ShortCutHasCtrl(ShortCut code)
{
    return (code & kCtrl) != 0;
}

constexpr int ShortCutKey(ShortCut code)
{
    return code & 0xFF;
}

}  // namespace core::design
