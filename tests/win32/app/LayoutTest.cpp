// The windows' layout as shown, at the designed scale and at twice it: fixed sizes, every control within its
// window, no radio caption cut off or covered by the bevel, long weights shown in full.

#include <gtest/gtest.h>

#include "ballastra/win32/About.h"
#include "ballastra/win32/Dpi.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/StartScreen.h"
#include "ballastra/win32/Text.h"
#include "ballastra/win32/WeightS.h"
#include "tests/ballastra/cases/Layout.h"
#include "tests/win32/app/Program.h"

#include <string>
#include <string_view>

using win32::Form1;
using win32::Form2;
using win32::Form3;
using win32::Form5;

namespace {

RECT PlaceIn(HWND window, HWND parent)
{
    RECT place;
    ::GetWindowRect(window, &place);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The width the window's text takes in the font it is shown in.
int TextWidth(HWND window)
{
    const std::wstring text = win32::WindowText(window);
    const HDC dc = ::GetDC(window);
    const HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    return extent.cx;
}

int FontHeight(HWND window)
{
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

// Every visible control of the window lies within the window area of its parent.
void ExpectWithin(HWND window)
{
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM) -> BOOL {
            if (!::IsWindowVisible(child))
                return TRUE;
            const HWND parent = ::GetParent(child);
            RECT area;
            ::GetClientRect(parent, &area);
            wchar_t name[32] = {};
            ::GetClassNameW(child, name, 32);
            if (std::wstring_view(name) == L"ComboLBox")
                return TRUE;  // a combo box's list opens over whatever lies below
            const RECT place = PlaceIn(child, parent);
            EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= area.right && place.bottom <= area.bottom)
                << win32::Narrow(name) << " " << ::GetDlgCtrlID(child) << " at " << place.left << "," << place.top
                << "-" << place.right << "," << place.bottom << " in " << area.right << " x " << area.bottom;
            return TRUE;
        },
        0);
}

class AtDpi {
public:
    explicit AtDpi(int dpi) { win32::SetDpiForTesting(dpi); }
    ~AtDpi() { win32::SetDpiForTesting(0); }
};

win32::Form& FormNamed(std::string_view name)
{
    return Named<win32::Form>({{"Form1", Form1}, {"Form2", Form2}, {"Form3", Form3}, {"Form5", Form5}}, name);
}

// The spin edits and weight displays of the long weights, by window and designed name.
win32::TSpinEdit& FieldNamed(const std::string& name)
{
    return Named<win32::TSpinEdit>({{"Form1.SpinEdit1", &Form1->SpinEdit1}, {"Form5.SpinEdit4", &Form5->SpinEdit4}},
                                   name);
}

win32::TLabel& DisplayNamed(const std::string& name)
{
    return Named<win32::TLabel>({{"Form1.Label5", &Form1->Label5}, {"Form5.Label9", &Form5->Label9}}, name);
}

}  // namespace

TEST(Layout, AtTheDesignedScaleAndTwiceIt)
{
    for (const int dpi : {96, 192}) {
        SCOPED_TRACE(dpi);
        AtDpi scale(dpi);
        Files files = SampleFolder();
        files["Ballastra.cfg"] = "[tool_settings]\r\nstart_screen_delay=1\r\n[settings]\r\nmax_passengers=0\r\n";
        Program program(files);
        program.Start();

        // Fixed sizes: no frame to drag, no maximize button.
        for (const cases::WindowSize& c : cases::kWindowSizes) {
            SCOPED_TRACE(c.name);
            const HWND window = FormNamed(c.form).Handle();
            const LONG style = ::GetWindowLongW(window, GWL_STYLE);
            EXPECT_FALSE(style & (WS_THICKFRAME | WS_MAXIMIZEBOX));
            EXPECT_EQ(TextOf(window), c.caption);
            RECT place;
            if (c.outerWidth) {
                // The frame's size is the designed one, the menu bar within it. At twice the size it is higher
                // than the null driver's screen, which cuts it: the Dpi tests measure it on a larger one.
                if (dpi != 96)
                    continue;
                ::GetWindowRect(window, &place);
                EXPECT_EQ(place.right - place.left, win32::Scaled(c.outerWidth, dpi));
                EXPECT_EQ(place.bottom - place.top, win32::Scaled(c.outerHeight, dpi));
            } else {
                ::GetClientRect(window, &place);
                EXPECT_EQ(place.right, win32::Scaled(c.width, dpi));
                EXPECT_EQ(place.bottom, win32::Scaled(c.height, dpi));
            }
        }
        Form5->Button3.Click();  // the standard limits, whose displays are the longest texts as designed
        for (const cases::LaidOutWindow& c : cases::kLaidOutWindows) {
            SCOPED_TRACE(c.name);
            MenuCommand(c.fuelPanel ? win32::form1::LoadFuel1 : win32::form1::LoadCargo1);
            ExpectWithin(FormNamed(c.form).Handle());
        }
        MenuCommand(win32::form1::LoadCargo1);

        // The radio captions stand in full, clear of the bevel.
        const HWND panel = Form1->Panel2.Handle();
        const RECT bevel = PlaceIn(Form1->Bevel1.Handle(), panel);
        for (win32::TRadioButton* radio : {&Form1->RadioButton1, &Form1->RadioButton2}) {
            const RECT place = PlaceIn(radio->Handle(), panel);
            EXPECT_LE(radio->NeededWidth(), place.right - place.left);
            EXPECT_LE(place.right, bevel.left);
        }

        // Long weights show in full, in the display's font or a smaller size of it.
        const int designedMain = FontHeight(Form1->Label5.Handle());
        const int designedSeats = FontHeight(Form5->Label9.Handle());
        for (const cases::LongWeight& c : cases::kLongWeights) {
            SCOPED_TRACE(c.name);
            FieldNamed(std::string(c.form) + "." + c.field).SetValue(c.value);
            const win32::TLabel& display = DisplayNamed(std::string(c.form) + "." + c.display);
            const int designed = &display == &Form1->Label5 ? designedMain : designedSeats;
            EXPECT_EQ(display.Text(), c.text);
            RECT room;
            ::GetClientRect(display.Handle(), &room);
            EXPECT_LE(TextWidth(display.Handle()), room.right);
            if (c.font == cases::Font::Designed) {
                EXPECT_EQ(FontHeight(display.Handle()), designed);
            }
            if (c.font == cases::Font::Smaller) {
                EXPECT_GT(FontHeight(display.Handle()), designed);  // heights are negative: smaller is greater
            }
        }
    }
}
