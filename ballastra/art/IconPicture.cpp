#include "ballastra/art/Karvell.h"
#include "ballastra/art/Palette.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {

QImage drawIcon(int size)
{
    QImage image = blankPicture(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QRectF tile = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient red(tile.topLeft(), tile.bottomLeft());
    red.setColorAt(0.0, palette::bandLight);
    red.setColorAt(0.5, palette::bandRed);
    red.setColorAt(1.0, palette::bandDark);
    painter.setPen(QPen(palette::bandDark, 1.0));
    painter.setBrush(red);
    const qreal corner = size * 0.18;
    painter.drawRoundedRect(tile, corner, corner);

    const qreal margin = size * 0.06;
    drawKarvell(painter, KarvellView::Top,
                fitInto(karvellBounds(KarvellView::Top), tile.adjusted(margin, margin, -margin, -margin)),
                KarvellLook{false, palette::cream});
    return image;
}

}  // namespace art
