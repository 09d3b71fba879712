#include "ballastra/art/Karvell.h"
#include "ballastra/art/Palette.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {

namespace {

constexpr qreal kClimb = 12;  // degrees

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

// The Karvell's oblique view as wide as `box`, then climbing (nose up) by `degrees` about the box's middle:
// the nose and the tail rise and sink into the room its bounding box leaves free above and below them.
QTransform Climbing(qreal degrees, const QRectF& box)
{
    const QPointF middle = box.center();
    return FitInto(KarvellBounds(KarvellView::Oblique), box) * QTransform::fromTranslate(-middle.x(), -middle.y())
           * QTransform().rotate(degrees) * QTransform::fromTranslate(middle.x(), middle.y());
}

}  // namespace

QImage DrawIcon(int size)
{
    QImage image = BlankPicture(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF room = DrawTile(painter, size);
    const QTransform toTile = Climbing(kClimb, room);

    // Every size shows the Karvell in flight as the start screen shows it. Below 64 pixels its details
    // would blur into a grey smudge on the red: there it is one light silhouette.
    if (size < 64) {
        DrawKarvell(painter, KarvellView::Oblique, toTile, KarvellLook{false, palette::kCream});
        return image;
    }
    const qreal drop = size / 40.0;  // a soft shadow below
    DrawKarvell(painter, KarvellView::Oblique, toTile * QTransform::fromTranslate(drop, drop),
                KarvellLook{false, QColor(60, 4, 6, 90)});
    DrawKarvell(painter, KarvellView::Oblique, toTile);
    return image;
}

}  // namespace art
