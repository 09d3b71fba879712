#include "ballastra/art/Karvell.h"
#include "ballastra/art/Palette.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QPainter>

namespace art {

QImage drawBanner()
{
    QImage image = blankPicture(415, 55);
    QPainter painter(&image);
    drawRedBand(painter, image.rect());

    // The aircraft fades into the right of the band, behind the lettering's end.
    painter.setOpacity(0.28);
    const QRectF plane(250, 6, 156, 46);
    drawKarvell(painter, KarvellView::Side, fitInto(karvellBounds(KarvellView::Side), plane),
                KarvellLook{false, palette::cream});
    painter.setOpacity(1.0);

    drawLogo(painter, QRectF(6, 3, 60, 49));
    QFont title = letteringFont(29, QFont::Bold);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    drawLettering(painter, QStringLiteral("BALLASTRA"), QPointF(74, 31), title);
    drawLettering(painter, QStringLiteral("version1.1 [Karvell]"), QPointF(76, 47), letteringFont(12, QFont::Normal));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
