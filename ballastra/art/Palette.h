#pragma once

#include <QColor>

// The colours every picture shares, so the windows read as one program.
// Nothing here is pure black: black (0,0,0) is the see-through colour of the panel pictures.
namespace art::palette {

inline const QColor bandDark{104, 10, 14};
inline const QColor bandRed{190, 26, 30};
inline const QColor bandLight{226, 64, 54};
inline const QColor cream{250, 240, 214};
inline const QColor ink{16, 16, 16};      // outlines and the logo's figure
inline const QColor inkSoft{52, 56, 64};  // thin detail lines
inline const QColor metalLight{248, 248, 246};
inline const QColor metalMid{222, 225, 229};
inline const QColor metalDark{146, 153, 164};
inline const QColor glass{34, 48, 70};
inline const QColor skyHigh{36, 84, 160};
inline const QColor skyLow{196, 222, 242};
inline const QColor cardLight{236, 239, 242};
inline const QColor cardDark{204, 210, 218};

}  // namespace art::palette
