#include "ballastra/art/Karvell.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include "ballastra/core/design/MainFormDesign.h"

#include <QPainter>

namespace art {

namespace {

using core::design::mainform::kPassengerPanel;

// The fuselage is drawn deeper than true scale so that the cabin shows most of the gauge's height.
const QTransform kUnitsToPicture(0.358, 0, 0, 0.33, 3, 37);

}  // namespace

QImage DrawCabin(int scale)
{
    QImage image = BlankPicture(kPassengerPanel.pictureId, scale);
    QPainter painter(&image);
    DrawCard(painter, QRectF(QPointF(), image.deviceIndependentSize()));
    DrawKarvell(painter, KarvellView::Side, kUnitsToPicture);
    const QPainterPath cabin = InsetShape(kUnitsToPicture.map(KarvellFuselageSide()), 3.0);
    const core::design::Rect gauge = core::design::mainform::GaugeInPicture(kPassengerPanel);
    OpenGaugeWindow(painter, cabin, QRect(gauge.x, gauge.y, gauge.width, gauge.height));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
