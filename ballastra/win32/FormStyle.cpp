/*
 * Makes the fonts, brushes and icons that the windows share, and draws raised frames. Each kind of
 * handle sits in a static map keyed by everything that changes its look, and is created at the
 * first request. Callers share these handles and must not delete them.
 */
#include "ballastra/win32/FormStyle.h"

#include "ballastra/art/PackedPicture.h"
#include "ballastra/win32/Dpi.h"
#include "ballastra/win32/Text.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace win32 {

HFONT DesignedFont(const core::design::Font& font, int dpi, bool underline)
{
    static std::map<std::tuple<std::string, int, bool, bool, int>, HFONT> fonts;
    // A new key starts as null, and a failed creation leaves it null, so the next request tries
    // again.
    auto& made = fonts[{font.family, font.pixelSize, font.bold, underline, dpi}];
    if (!made) {
        // "MS Sans Serif" is a bitmap font made for 96 dpi; its outline twin keeps the letters clean when scaled.
        std::string family = font.family;
        if (dpi != kDesignedDpi && family == "MS Sans Serif")
            family = "Microsoft Sans Serif";
        // The negative height asks for the character height without the internal leading: 11
        // pixels at 144 dpi give 16.5, rounded to -17.
        made = ::CreateFontW(-Scaled(font.pixelSize, dpi), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, underline,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, Wide(family).c_str());
    }
    return made;
}

COLORREF ToColorRef(const core::design::Colour& colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

HBRUSH DesignedBrush(const core::design::Colour& colour)
{
    static std::map<COLORREF, HBRUSH> brushes;
    // The reference points into the map, so assigning to it stores the new brush.
    auto& made = brushes[ToColorRef(colour)];
    if (!made)
        made = ::CreateSolidBrush(ToColorRef(colour));
    return made;
}

void DrawRaisedFrame(HDC dc, const RECT& rect, int width)
{
    const HBRUSH light = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    const HBRUSH shadow = ::GetSysColorBrush(COLOR_BTNSHADOW);
    // Each turn draws a ring one pixel wide, i pixels further in. Shadow is filled after light and
    // wins the shared corners: in a 10 by 10 rectangle, pixels (9, 0) and (0, 9) end in shadow. A
    // width of 0 draws nothing.
    for (int i = 0; i < width; ++i) {
        const RECT top{rect.left + i, rect.top + i, rect.right - i, rect.top + i + 1};
        const RECT left{rect.left + i, rect.top + i, rect.left + i + 1, rect.bottom - i};
        const RECT bottom{rect.left + i, rect.bottom - i - 1, rect.right - i, rect.bottom - i};
        const RECT right{rect.right - i - 1, rect.top + i, rect.right - i, rect.bottom - i};
        ::FillRect(dc, &top, light);
        ::FillRect(dc, &left, light);
        ::FillRect(dc, &bottom, shadow);
        ::FillRect(dc, &right, shadow);
    }
}

HICON ProgramIcon(int size)
{
    static std::map<int, HICON> icons;
    // Each size is loaded separately, so the small and the big icon each come at their own pixel
    // size.
    auto& loaded = icons[size];
    if (!loaded)
        loaded = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(art::kIconResourceId),
                                                 IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    return loaded;
}

}  // namespace win32
