#include "ballastra/art/Karvell.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include "ballastra/core/design/MainFormDesign.h"

#include <QPainter>

namespace art {

namespace {

using core::design::mainform::kFuelPanel;

// The right wing fills the width, root at the left edge; the span is stretched so that
// the tanks between the fuselage and the outer engine cover the gauge.
const QTransform kUnitsToPicture(0.6264, 0, 0, 0.46, 24 - 70 * 0.6264, 3 - 310 * 0.46);

}  // namespace

QImage DrawWing(int scale)
{
    QImage image = BlankPicture(kFuelPanel.pictureId, scale);
    QPainter painter(&image);
    DrawCard(painter, QRectF(QPointF(), image.deviceIndependentSize()));
    DrawKarvell(painter, KarvellView::Top, kUnitsToPicture);
    const QPainterPath tanks = InsetShape(kUnitsToPicture.map(KarvellRightWingTop()), 3.0);
    const core::design::Rect gauge = core::design::mainform::GaugeInPicture(kFuelPanel);
    OpenGaugeWindow(painter, tanks, QRect(gauge.x, gauge.y, gauge.width, gauge.height));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
