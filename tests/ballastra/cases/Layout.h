#pragma once

// The windows' layout cases: their captions and fixed sizes, the windows whose controls must lie within
// them, the pictures at the screen's scale, and long weights shown in full. Plain C++: the window tests of
// both programs read them, at the designed scale and at twice it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace cases {

// The four windows, each of a fixed size: no frame to drag, no maximize button. The size is the one inside
// the frame (the main window's with its menu bar); the main window's outer size is designed too, where the
// platform draws a frame.
struct WindowSize {
    const char* name;
    const char* form;
    const char* caption;
    int width;
    int height;
    int outerWidth;  // 0: as the frame makes it
    int outerHeight;
};
inline const WindowSize kWindowSizes[] = {
    {"main window", "Form1", "BALLASTRA version1.1 [Karvell]", 417, 398, 425, 425},
    {"start screen", "Form2", "BALLASTRA", 462, 321, 0, 0},
    {"About window", "Form3", "About BALLASTRA:", 339, 184, 0, 0},
    {"weight settings", "Form5", "BALLASTRA weight settings:", 331, 200, 0, 0},
};

inline const WindowSize& WindowSizeOf(std::string_view form)
{
    for (const WindowSize& window : kWindowSizes)
        if (window.form == form)
            return window;
    throw std::invalid_argument("no window " + std::string(form));
}

// The windows as shown, with the main window's passengers' or fuel panel: every control lies within the
// window, each caption has the room it needs. The weight settings show their standard limits, whose displays
// are the longest texts as designed.
struct LaidOutWindow {
    const char* name;
    const char* form;
    bool fuelPanel;
};
inline const LaidOutWindow kLaidOutWindows[] = {
    {"main window, passengers", "Form1", false},
    {"main window, fuel", "Form1", true},
    {"start screen", "Form2", false},
    {"About window", "Form3", false},
    {"weight settings", "Form5", false},
};

// The pictures, each shown at its designed size in pixels of the design, drawn for the screen's scale rather
// than enlarged. The art program draws them as <file>.png at 1x and <file>@2x.png at 2x.
struct Picture {
    const char* name;
    const char* form;
    const char* image;
    const char* file;
    int width;
    int height;
};
inline const Picture kPictures[] = {
    {"banner", "Form1", "Image3", "banner", 415, 55}, {"cabin", "Form1", "Image1", "cabin", 367, 111},
    {"wing", "Form1", "Image2", "wing", 367, 111},    {"start screen", "Form2", "Image1", "startscreen", 462, 321},
    {"logo", "Form3", "Image1", "logo", 103, 84},
};

inline const Picture& PictureOf(std::string_view form, std::string_view image)
{
    for (const Picture& picture : kPictures)
        if (picture.form == form && picture.image == image)
            return picture;
    throw std::invalid_argument("no picture " + std::string(form) + "." + std::string(image));
}

// A weight display showing a long weight: the text, in full within the display, in the display's designed
// font or, where it would not fit, a smaller size of it. The main window's passengers (SpinEdit1, Label5,
// any count once the limit allows it) and the weight settings' seats (SpinEdit4, Label9).
enum class Font {
    Designed,
    Smaller,
    Either,
};
struct LongWeight {
    const char* name;
    const char* form;
    const char* field;
    const char* display;
    int value;
    const char* text;
    Font font;
};
inline const LongWeight kLongWeights[] = {
    {"999 passengers", "Form1", "SpinEdit1", "Label5", 999, "169830 lbs = 77020 kg", Font::Designed},
    {"a weight far beyond any aircraft", "Form1", "SpinEdit1", "Label5", 999999999, "169999999830 lbs = 77097505591 kg",
     Font::Smaller},
    {"1 passenger", "Form1", "SpinEdit1", "Label5", 1, "170 lbs = 77 kg", Font::Designed},
    // A five-digit seat count, the most the field takes by typing: its weight has eight digits.
    {"99999 seats", "Form5", "SpinEdit4", "Label9", 99999, "16999830 lbs=7709673 kg", Font::Either},
    {"67 seats, as designed", "Form5", "SpinEdit4", "Label9", 67, "11390 lbs=5165 kg", Font::Designed},
    {"the most seats", "Form5", "SpinEdit4", "Label9", 2147483647, "365072219990 lbs=165565632648 kg", Font::Either},
};

}  // namespace cases
