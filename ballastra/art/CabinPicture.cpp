#include "ballastra/art/Karvell.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QPainter>

namespace art {

namespace {

// Where the passenger gauge lies beneath this picture, in the picture's pixels.
const QRect kPassengerGauge(56, 40, 225, 49);

// The fuselage is drawn deeper than true scale so that the cabin shows most of the gauge's height.
const QTransform kUnitsToPicture(0.358, 0, 0, 0.33, 4, 42);

}  // namespace

QImage DrawCabin(int scale)
{
    QImage image = BlankPicture(367, 111, scale);
    QPainter painter(&image);
    DrawCard(painter, QRectF(0, 0, 367, 111));
    DrawKarvell(painter, KarvellView::Side, kUnitsToPicture);
    const QPainterPath cabin = InsetShape(kUnitsToPicture.map(KarvellFuselageSide()), 3.0);
    OpenGaugeWindow(painter, cabin, kPassengerGauge);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
