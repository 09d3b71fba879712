/*
 * Paints the start screen from back to front: sky and sun, clouds, aircraft, then the red band
 * with logo and lettering. The order matters, because the band hides what hangs below the horizon,
 * such as the foot of the lowest cloud. Coordinates are in design pixels, which the image's device
 * pixel ratio enlarges, so the same numbers serve each scale.
 */
#include "ballastra/art/Karvell.h"
#include "ballastra/art/Palette.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace art {

namespace {

constexpr qreal kHorizon = 236;  // where the sky meets the red band

void DrawSky(QPainter& painter, qreal width)
{
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.0, palette::kSkyHigh);
    sky.setColorAt(0.6, QColor(96, 150, 212));
    sky.setColorAt(1.0, palette::kSkyLow);
    painter.fillRect(QRectF(0, 0, width, kHorizon), sky);

    // The glow ends 130 from its centre in a fully transparent colour, which the gradient carries
    // on outward, so filling the whole sky tints only the corner.
    QRadialGradient sun(QPointF(width - 70, 46), 130);
    sun.setColorAt(0.0, QColor(255, 250, 226, 200));
    sun.setColorAt(0.12, QColor(255, 246, 214, 120));
    sun.setColorAt(1.0, QColor(255, 246, 214, 0));
    painter.fillRect(QRectF(0, 0, width, kHorizon), sun);
}

// A fair-weather cumulus: white puffs on a flat, greyer base.
void DrawCloud(QPainter& painter, QPointF base, qreal size)
{
    struct Puff {
        qreal dx, dy, r;
    };
    // Offsets and radii are fractions of the cloud's size, up being negative: at size 56 the third
    // puff sits 10 right of and 28 above the base, with radius 26.
    static const Puff puffs[] = {
        {-0.55, -0.18, 0.32}, {-0.22, -0.42, 0.42}, {0.18, -0.50, 0.46}, {0.55, -0.28, 0.34}, {0.0, -0.12, 0.40},
    };
    painter.save();
    painter.setPen(Qt::NoPen);
    // The clip ends at the base line and cuts the underside flat; the first puff would otherwise
    // reach 0.32 - 0.18 = 0.14 of the size below it.
    painter.setClipRect(QRectF(base.x() - 2 * size, base.y() - 2 * size, 4 * size, 2 * size));
    for (const Puff& puff : puffs) {
        const QPointF centre = base + QPointF(puff.dx * size, puff.dy * size);
        const qreal radius = puff.r * size;
        // With its centre raised, the light is 0.6 radius from the puff's top, which stays nearly
        // white, and 1.4 from its bottom, beyond the gradient's 1.3 and so in the greyest tone.
        QRadialGradient light(centre - QPointF(0, radius * 0.4), radius * 1.3);
        light.setColorAt(0.0, QColor(255, 255, 255, 235));
        light.setColorAt(0.7, QColor(236, 242, 250, 215));
        light.setColorAt(1.0, QColor(196, 210, 228, 170));
        painter.setBrush(light);
        painter.drawEllipse(centre, radius, radius);
    }
    painter.restore();
}

}  // namespace

QImage DrawStartScreen(int scale)
{
    QImage image = BlankPicture(core::design::Picture::StartScreen, scale);
    const int width = image.width() / scale;
    const int height = image.height() / scale;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawSky(painter, width);

    DrawCloud(painter, QPointF(70, 214), 46);
    DrawCloud(painter, QPointF(150, 236), 34);
    DrawCloud(painter, QPointF(300, 226), 56);
    DrawCloud(painter, QPointF(420, 238), 44);
    DrawCloud(painter, QPointF(360, 78), 22);
    DrawCloud(painter, QPointF(96, 60), 16);

    // In a gentle climb, nose to the left.
    const QRectF flight(24, 22, 416, 184);
    // Turns about the middle of the flight box: centre to the origin, rotate, back again. Products
    // apply from left to right, so the fit into the box comes before the turn; a positive angle is
    // clockwise on screen and lifts the left end.
    const QTransform climb = QTransform::fromTranslate(-flight.center().x(), -flight.center().y())
                             * QTransform().rotate(5)
                             * QTransform::fromTranslate(flight.center().x(), flight.center().y());
    DrawKarvell(painter, KarvellView::Oblique, FitInto(KarvellBounds(KarvellView::Oblique), flight) * climb);

    DrawRedBand(painter, QRectF(0, kHorizon, width, height - kHorizon));
    DrawLogo(painter, QRectF(16, kHorizon + 8, 88, 70));
    QFont title = LetteringFont(44, QFont::Bold);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    DrawLettering(painter, QStringLiteral("BALLASTRA"), QPointF(116, kHorizon + 50), title);
    DrawLettering(painter, QStringLiteral("version 1.1"), QPointF(119, kHorizon + 72),
                  LetteringFont(16, QFont::Normal));
    painter.end();
    // Sky and band together cover the whole image, so dropping the alpha channel loses nothing.
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace art
