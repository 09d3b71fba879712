#pragma once

#include <QColor>

// The colours every picture shares, so the windows read as one program.
// Nothing here is pure black: black (0,0,0) is the see-through colour of the panel pictures.
namespace art::palette {

inline const QColor kBandDark{104, 10, 14};
inline const QColor kBandRed{190, 26, 30};
inline const QColor kBandLight{226, 64, 54};
inline const QColor kCream{250, 240, 214};
inline const QColor kInk{16, 16, 16};      // outlines and the logo's figure
inline const QColor kInkSoft{52, 56, 64};  // thin detail lines
inline const QColor kMetalLight{248, 248, 246};
inline const QColor kMetalMid{222, 225, 229};
inline const QColor kMetalDark{146, 153, 164};
inline const QColor kGlass{34, 48, 70};
inline const QColor kSkyHigh{36, 84, 160};
inline const QColor kSkyLow{196, 222, 242};
inline const QColor kCardLight{236, 239, 242};
inline const QColor kCardDark{204, 210, 218};

}  // namespace art::palette
