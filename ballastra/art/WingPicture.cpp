#include "ballastra/art/Karvell.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QPainter>

namespace art {

namespace {

// Where the fuel gauge lies beneath this picture, in the picture's pixels.
const QRect kFuelGauge(34, 32, 199, 57);

// The right wing fills the width, root at the left edge; the span is stretched so that
// the tanks between the fuselage and the outer engine cover the gauge.
const QTransform kUnitsToPicture(0.6264, 0, 0, 0.46, 24 - 70 * 0.6264, 3 - 310 * 0.46);

}  // namespace

QImage DrawWing(int scale)
{
    QImage image = BlankPicture(367, 111, scale);
    QPainter painter(&image);
    DrawCard(painter, QRectF(0, 0, 367, 111));
    DrawKarvell(painter, KarvellView::Top, kUnitsToPicture);
    const QPainterPath tanks = InsetShape(kUnitsToPicture.map(KarvellRightWingTop()), 3.0);
    OpenGaugeWindow(painter, tanks, kFuelGauge);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
