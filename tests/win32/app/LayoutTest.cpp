// The windows' layout as shown, at the designed scale and at twice it: fixed sizes, every control within its
// window, no radio caption cut off or covered by the bevel, long weights shown in full.

#include <gtest/gtest.h>

#include "ballastra/win32/About.h"
#include "ballastra/win32/Dpi.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/StartScreen.h"
#include "ballastra/win32/Text.h"
#include "ballastra/win32/WeightS.h"
#include "tests/win32/app/Program.h"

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
        for (const HWND window : {Form1->Handle(), Form2->Handle(), Form3->Handle(), Form5->Handle()}) {
            const LONG style = ::GetWindowLongW(window, GWL_STYLE);
            EXPECT_FALSE(style & (WS_THICKFRAME | WS_MAXIMIZEBOX));
            ExpectWithin(window);
        }
        MenuCommand(win32::form1::LoadFuel1);
        ExpectWithin(Form1->Handle());
        MenuCommand(win32::form1::LoadCargo1);

        // The radio captions stand in full, clear of the bevel.
        const HWND panel = Form1->Panel2.Handle();
        const RECT bevel = PlaceIn(Form1->Bevel1.Handle(), panel);
        for (win32::TRadioButton* radio : {&Form1->RadioButton1, &Form1->RadioButton2}) {
            const RECT place = PlaceIn(radio->Handle(), panel);
            EXPECT_LE(radio->NeededWidth(), place.right - place.left);
            EXPECT_LE(place.right, bevel.left);
        }

        // A weight far beyond any aircraft shows in full, in a smaller size of the display's font.
        const int designed = FontHeight(Form1->Label5.Handle());
        Form1->SpinEdit1.SetValue(999999999);
        EXPECT_EQ(Form1->Label5.Text(), "169999999830 lbs = 77097505591 kg");
        RECT display;
        ::GetClientRect(Form1->Label5.Handle(), &display);
        EXPECT_LE(TextWidth(Form1->Label5.Handle()), display.right);
        EXPECT_GT(FontHeight(Form1->Label5.Handle()), designed);  // heights are negative: smaller is greater
        Form1->SpinEdit1.SetValue(1);
        EXPECT_EQ(FontHeight(Form1->Label5.Handle()), designed);

        Form5->SpinEdit4.SetValue(2147483647);
        ::GetClientRect(Form5->Label9.Handle(), &display);
        EXPECT_EQ(Form5->Label9.Text(), "365072219990 lbs=165565632648 kg");
        EXPECT_LE(TextWidth(Form5->Label9.Handle()), display.right);
    }
}
