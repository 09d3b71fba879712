#include "ballastra/art/Karvell.h"
#include "ballastra/art/Palette.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {

QImage DrawIcon(int size)
{
    QImage image = BlankPicture(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QRectF tile = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient red(tile.topLeft(), tile.bottomLeft());
    red.setColorAt(0.0, palette::kBandLight);
    red.setColorAt(0.5, palette::kBandRed);
    red.setColorAt(1.0, palette::kBandDark);
    painter.setPen(QPen(palette::kBandDark, 1.0));
    painter.setBrush(red);
    const qreal corner = size * 0.18;
    painter.drawRoundedRect(tile, corner, corner);

    const qreal margin = size * 0.06;
    DrawKarvell(painter, KarvellView::Top,
                FitInto(KarvellBounds(KarvellView::Top), tile.adjusted(margin, margin, -margin, -margin)),
                KarvellLook{false, palette::kCream});
    return image;
}

}  // namespace art
