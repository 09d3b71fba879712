#include "ballastra/art/Karvell.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QPainter>

namespace art {

namespace {

// Where the passenger gauge lies beneath this picture, in the picture's pixels.
const QRect passengerGauge(56, 40, 225, 49);

// The fuselage is drawn deeper than true scale so that the cabin shows most of the gauge's height.
const QTransform unitsToPicture(0.358, 0, 0, 0.33, 4, 42);

}  // namespace

QImage drawCabin()
{
    QImage image = blankPicture(367, 111);
    QPainter painter(&image);
    drawCard(painter, image.rect());
    drawKarvell(painter, KarvellView::Side, unitsToPicture);
    const QPainterPath cabin = insetShape(unitsToPicture.map(karvellFuselageSide()), 3.0);
    openGaugeWindow(painter, cabin, passengerGauge);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
