/*
 * Paints the program's banner from back to front: red band, faint aircraft, logo, then the two
 * lines of lettering.
 */
#include "ballastra/art/Karvell.h"
#include "ballastra/art/Palette.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QPainter>

namespace art {

QImage DrawBanner(int scale)
{
    QImage image = BlankPicture(core::design::Picture::Banner, scale);
    QPainter painter(&image);
    DrawRedBand(painter, QRectF(QPointF(), image.deviceIndependentSize()));

    // The aircraft fades into the right of the band, behind the lettering's end.
    painter.setOpacity(0.28);
    const QRectF plane(250, 6, 156, 46);
    DrawKarvell(painter, KarvellView::Side, FitInto(KarvellBounds(KarvellView::Side), plane),
                KarvellLook{false, palette::kCream});
    // Opacity stays set on the painter, so without this the logo and lettering would also come out
    // at 28 percent.
    painter.setOpacity(1.0);

    DrawLogo(painter, QRectF(6, 3, 60, 49));
    QFont title = LetteringFont(29, QFont::Bold);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    DrawLettering(painter, QStringLiteral("BALLASTRA"), QPointF(74, 31), title);
    DrawLettering(painter, QStringLiteral("version1.1 [Karvell]"), QPointF(76, 47), LetteringFont(12, QFont::Normal));
    // The painter must let go of the image before it is converted; RGB32 then drops the alpha
    // channel.
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
