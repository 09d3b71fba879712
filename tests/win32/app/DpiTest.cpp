// The windows at the scale of the screen: laid out in scaled designed pixels, with fonts of the scaled
// designed size and pictures drawn at that scale, not enlarged.

#include <gtest/gtest.h>

#include "ballastra/win32/About.h"
#include "ballastra/win32/Dpi.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/StartScreen.h"
#include "ballastra/win32/WeightS.h"
#include "ballastra/win32/pictures/Pictures.h"
#include "tests/ballastra/cases/Layout.h"
#include "tests/win32/app/Program.h"

#include <algorithm>
#include <string>

using win32::Form1;
using win32::Form2;
using win32::Form3;
using win32::Form5;

namespace {

// Draws the program's windows at `dpi` while it lives.
class AtDpi {
public:
    explicit AtDpi(int dpi) { win32::SetDpiForTesting(dpi); }
    ~AtDpi() { win32::SetDpiForTesting(0); }
};

RECT PlaceIn(HWND window, HWND parent)
{
    RECT place;
    ::GetWindowRect(window, &place);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

int FontHeight(HWND window)
{
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

// Whether many 2 x 2 blocks of pixels hold more than one colour, as a picture drawn at twice its size does
// and an enlarged one does not.
bool HasOwnDetail(const win32::Pixels& pixels)
{
    int detailed = 0;
    for (int y = 0; y + 1 < pixels.height; y += 2)
        for (int x = 0; x + 1 < pixels.width; x += 2) {
            auto at = [&](int dx, int dy) {
                return pixels.argb[std::size_t(y + dy) * std::size_t(pixels.width) + std::size_t(x + dx)];
            };
            if (at(1, 0) != at(0, 0) || at(0, 1) != at(0, 0) || at(1, 1) != at(0, 0))
                ++detailed;
        }
    return detailed > pixels.width * pixels.height / 80;
}

// The pictures' controls by window and designed name.
win32::TImage& ImageNamed(const std::string& form, const std::string& image)
{
    return Named<win32::TImage>({{"Form1.Image1", &Form1->Image1},
                                 {"Form1.Image2", &Form1->Image2},
                                 {"Form1.Image3", &Form1->Image3},
                                 {"Form2.Image1", &Form2->Image1},
                                 {"Form3.Image1", &Form3->Image1}},
                                form + "." + image);
}

}  // namespace

TEST(Dpi, TwiceTheDesignedScale)
{
    AtDpi twice(192);
    Program program(SampleFolder());
    program.Start();

    RECT outer;
    ::GetWindowRect(Form1->Handle(), &outer);
    EXPECT_EQ(outer.right - outer.left, 850);
    EXPECT_EQ(outer.bottom - outer.top, 850);
    const RECT spinEdit = PlaceIn(Form1->SpinEdit1.Handle(), Form1->GroupBox1.Handle());
    EXPECT_EQ(spinEdit.left, 224);
    EXPECT_EQ(spinEdit.top, 304);
    EXPECT_EQ(spinEdit.right - spinEdit.left, 162);
    EXPECT_EQ(spinEdit.bottom - spinEdit.top, 44);
    EXPECT_EQ(FontHeight(Form1->SpinEdit1.Handle()), -22);
    EXPECT_EQ(FontHeight(Form1->Label5.Handle()), -22);

    // Every picture is the one drawn at twice the size.
    for (const cases::Picture& picture : cases::kPictures) {
        SCOPED_TRACE(picture.name);
        const win32::Pixels& pixels = ImageNamed(picture.form, picture.image).Shown();
        EXPECT_EQ(pixels.width, 2 * picture.width);
        EXPECT_EQ(pixels.height, 2 * picture.height);
        EXPECT_TRUE(HasOwnDetail(pixels));
    }

    RECT client;
    ::GetClientRect(Form5->Handle(), &client);
    EXPECT_EQ(client.right, 662);
    EXPECT_EQ(client.bottom, 400);
}

TEST(Dpi, BetweenTheDrawnScales)
{
    AtDpi half(144);
    Program program(SampleFolder());
    program.Start();
    // The larger drawing made smaller, see-through black and all; sizes round to the nearest pixel.
    const win32::Pixels& cabin = Form1->Image1.Shown();
    EXPECT_EQ(cabin.width, 551);
    EXPECT_EQ(cabin.height, 167);
    win32::Pixels drawn = win32::PictureAt(core::design::Picture::Cabin, 192);
    win32::MakeBlackSeeThrough(drawn);
    EXPECT_EQ(cabin.argb, win32::Resampled(drawn, 551, 167).argb);
    // The see-through window's edges blend: partly transparent pixels, no dark fringe of resampled black.
    EXPECT_NE(std::find_if(cabin.argb.begin(), cabin.argb.end(),
                           [](std::uint32_t pixel) { return pixel >> 24 > 0 && pixel >> 24 < 255; }),
              cabin.argb.end());
    EXPECT_EQ(FontHeight(Form1->Button1.Handle()), -17);
    RECT client;
    ::GetClientRect(Form3->Handle(), &client);
    EXPECT_EQ(client.right, 509);
    EXPECT_EQ(client.bottom, 276);
}

TEST(Dpi, DesignedScaleShowsTheDesignedPixels)
{
    Program program(SampleFolder());
    program.Start();
    for (const cases::Picture& picture : cases::kPictures) {
        SCOPED_TRACE(picture.name);
        const win32::Pixels& pixels = ImageNamed(picture.form, picture.image).Shown();
        EXPECT_EQ(pixels.width, picture.width);
        EXPECT_EQ(pixels.height, picture.height);
    }
    const win32::Pixels& cabin = Form1->Image1.Shown();
    EXPECT_EQ(cabin.width, 367);
    EXPECT_EQ(cabin.height, 111);
    win32::Pixels drawn = win32::PictureAt(core::design::Picture::Cabin, 96);
    win32::MakeBlackSeeThrough(drawn);
    EXPECT_EQ(cabin.argb, drawn.argb);
    EXPECT_EQ(FontHeight(Form1->Button1.Handle()), -11);
}
