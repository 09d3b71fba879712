#include "ballastra/art/Karvell.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QPainter>

namespace art {

namespace {

// Where the fuel gauge lies beneath this picture, in the picture's pixels.
const QRect fuelGauge(34, 32, 199, 57);

// The right wing fills the width, root at the left edge; the span is stretched so that
// the tanks between the fuselage and the outer engine cover the gauge.
const QTransform unitsToPicture(0.6264, 0, 0, 0.46, 24 - 70 * 0.6264, 3 - 310 * 0.46);

}  // namespace

QImage drawWing()
{
    QImage image = blankPicture(367, 111);
    QPainter painter(&image);
    drawCard(painter, image.rect());
    drawKarvell(painter, KarvellView::Top, unitsToPicture);
    const QPainterPath tanks = insetShape(unitsToPicture.map(karvellRightWingTop()), 3.0);
    openGaugeWindow(painter, tanks, fuelGauge);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
