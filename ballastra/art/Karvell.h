#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

class QPainter;

// The Karvell, the four-engine propeller airliner every picture shows.
// Its shapes are laid out in aircraft units: 1000 from the nose to the tail.
//   Side: nose to the left at x = 0, fuselage top at y = 0, y grows downward.
//   Top:  nose up at y = 0, the centre line at x = 0, the right wing toward +x.
//   Oblique: the side view seen a little from behind and above, so that all four engines show.
namespace art {

enum class KarvellView {
    Side,
    Top,
    Oblique
};

// Painted: metal, red trim, windows and spinning propellers. Silhouette: one flat colour.
struct KarvellLook {
    bool painted = true;
    QColor silhouette;
};

// The box in aircraft units that holds everything drawKarvell draws for `view`.
QRectF KarvellBounds(KarvellView view);

// Draws the aircraft seen from `view`, mapped into the picture by `unitsToPicture`. The mapping may
// stretch one axis more than the other; lines keep their width in pixels.
void DrawKarvell(QPainter& painter, KarvellView view, const QTransform& unitsToPicture, const KarvellLook& look = {});

// Outlines in aircraft units, for pictures that cut the aircraft open:
// the fuselage seen from the side, and the right wing seen from above.
QPainterPath KarvellFuselageSide();
QPainterPath KarvellRightWingTop();

}  // namespace art
