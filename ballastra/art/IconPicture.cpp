#include "ballastra/art/Karvell.h"
#include "ballastra/art/Palette.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {

namespace {

// The red tile every size stands on; returns the room inside its rim.
QRectF DrawTile(QPainter& painter, int size)
{
    const QRectF tile = QRectF(0, 0, size, size).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient red(tile.topLeft(), tile.bottomLeft());
    red.setColorAt(0.0, palette::kBandLight);
    red.setColorAt(0.5, palette::kBandRed);
    red.setColorAt(1.0, palette::kBandDark);
    painter.setPen(QPen(palette::kBandDark, 1.0));
    painter.setBrush(red);
    const qreal corner = size * 0.18;
    painter.drawRoundedRect(tile, corner, corner);
    const qreal margin = size <= 24 ? 1.0 : size * 0.05;
    return tile.adjusted(margin, margin, -margin, -margin);
}

// Turns a shape drawn nose up by 45 degrees, so that it flies toward the top right corner, and fits
// `extent` (the parts of the shape that reach farthest) into `box`.
QTransform TowardTopRight(const QPainterPath& extent, const QRectF& box)
{
    const QPointF centre = extent.boundingRect().center();
    const QTransform turn = QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotate(45);
    return turn * FitInto(turn.map(extent).boundingRect(), box);
}

// The outline for the small sizes, nose up in a 100-unit frame: a long fuselage, swept wings and a swept
// tailplane, so that even 16 pixels read as an aircraft and not as a cross; from 32 pixels on the four
// engines stand out of the wings' leading edges.
QPainterPath Glyph(bool engines)
{
    QPainterPath fuselage;
    fuselage.addRoundedRect(QRectF(43, 0, 14, 100), 7, 7);
    QPainterPath rightWing;
    rightWing.moveTo(50, 30);
    rightWing.lineTo(98, 60);
    rightWing.lineTo(98, 70);
    rightWing.lineTo(50, 56);
    rightWing.closeSubpath();
    if (engines) {
        for (const qreal x : {63.0, 79.0}) {
            const qreal leadingEdge = 30 + (x - 50) * 30 / 48;
            QPainterPath nacelle;
            nacelle.addRoundedRect(QRectF(x - 3, leadingEdge - 9, 6, 18), 3, 3);
            rightWing = rightWing.united(nacelle);
        }
    }
    QPainterPath rightTailplane;
    rightTailplane.moveTo(50, 78);
    rightTailplane.lineTo(74, 93);
    rightTailplane.lineTo(74, 100);
    rightTailplane.lineTo(50, 96);
    rightTailplane.closeSubpath();
    const QTransform mirror(-1, 0, 0, 1, 100, 0);
    return fuselage.united(rightWing)
        .united(mirror.map(rightWing))
        .united(rightTailplane)
        .united(mirror.map(rightTailplane))
        .simplified();
}

}  // namespace

QImage DrawIcon(int size)
{
    QImage image = BlankPicture(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF room = DrawTile(painter, size);

    if (size < 64) {
        const QPainterPath glyph = Glyph(size >= 32);
        painter.fillPath(TowardTopRight(glyph, room).map(glyph), palette::kCream);
        return image;
    }
    // The Karvell in flight as the start screen shows it, climbing gently, with a soft shadow below.
    const QRectF flight = room.adjusted(0, room.height() * 0.12, 0, -room.height() * 0.12);
    const QTransform climb = QTransform::fromTranslate(-flight.center().x(), -flight.center().y())
                             * QTransform().rotate(-8)
                             * QTransform::fromTranslate(flight.center().x(), flight.center().y());
    const QTransform toTile = FitInto(KarvellBounds(KarvellView::Oblique), flight) * climb;
    const qreal drop = size / 40.0;
    DrawKarvell(painter, KarvellView::Oblique, toTile * QTransform::fromTranslate(drop, drop),
                KarvellLook{false, QColor(60, 4, 6, 90)});
    DrawKarvell(painter, KarvellView::Oblique, toTile);
    return image;
}

}  // namespace art
