#pragma once

// How the Windows program carries its pictures and its icon. The art program writes them, together with a
// resource script naming each by its id, and the program loads them by the same ids.
//
// A packed picture is a Windows bitmap file (BITMAPFILEHEADER, BITMAPINFOHEADER, 32 bits per pixel in the
// order blue, green, red, alpha, straight alpha, rows bottom-up), compressed: first the file's length in 4
// bytes, most significant first, then the file as a zlib stream (RFC 1950). The bitmap holds exactly the
// pixels of the picture the Qt program shows at that scale.

#include "ballastra/core/design/Design.h"

namespace art {

// The resource id of a picture drawn at `scale`; the program carries some of the scales the pictures are
// drawn at (BALLASTRA_WINDOWS_PICTURE_SCALES) and finds out which.
constexpr int PictureResourceId(core::design::Picture picture, int scale)
{
    return 100 + 10 * static_cast<int>(picture) + scale;
}

// The program's icon, in every size the icon is drawn at.
inline constexpr int kIconResourceId = 1;

}  // namespace art
