/*
 * Draws the logo across the whole of a blank picture, measured in device-independent units.
 */
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QPainter>

namespace art {

QImage DrawLogoPicture(int scale)
{
    QImage image = BlankPicture(core::design::Picture::Logo, scale);
    QPainter painter(&image);
    DrawLogo(painter, QRectF(QPointF(), image.deviceIndependentSize()));
    return image;
}

}  // namespace art
