/*
 * Makes the blank images and paints the pieces that the pictures are assembled from. Each painting
 * function works between save() and restore(), so the caller's pen, brush, hints and transform
 * come back unchanged. Outlines are handled as path geometry: a line becomes a fillable shape by
 * stroking it, and a shape shrinks by cutting its own stroke away. Paint covers what lies beneath,
 * so callers work from back to front, and a gauge window goes on last because later paint would
 * spoil its black.
 */
#include "ballastra/art/Shapes.h"

#include "ballastra/art/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace art {

namespace {

// The result is a closed outline to be filled, not a line to be drawn; it is centred on `line`,
// with half of `width` on each side.
QPainterPath StrokeOf(const QPainterPath& line, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// The figure of the logo in the logo's own 103 x 84 frame: a person holding the balance.
QPainterPath LogoFigure()
{
    QPainterPath arms;
    arms.moveTo(31, 45);
    arms.quadTo(41, 40.5, 51.5, 40.5);
    arms.quadTo(62, 40.5, 72, 45);

    QPainterPath body;
    body.moveTo(51.5, 38);
    body.lineTo(51.5, 58);

    QPainterPath legs;
    legs.moveTo(41.5, 76.5);
    legs.lineTo(51.5, 56);
    legs.lineTo(61.5, 76.5);

    QPainterPath head;
    head.addEllipse(QPointF(51.5, 28.5), 6.5, 6.5);

    // The parts overlap, so they are united into one outline; merely added to the head's path,
    // whose default fill is odd-even, the overlaps could come out as holes.
    return head.united(StrokeOf(arms, 5.0)).united(StrokeOf(body, 9.0)).united(StrokeOf(legs, 6.0)).simplified();
}

}  // namespace

QImage BlankPicture(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    // Has to be set before a painter opens the image: 100 x 50 at scale 2 allocates 200 x 100
    // pixels, yet the painter still addresses 100 x 50.
    image.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised pixels, so this fill is what makes it transparent.
    image.fill(Qt::transparent);
    return image;
}

QImage BlankPicture(core::design::Picture picture, int scale)
{
    const core::design::Size size = core::design::PictureSize(picture);
    return BlankPicture(size.width, size.height, scale);
}

QTransform FitInto(const QRectF& source, const QRectF& target)
{
    // The smaller ratio wins, so that all of `source` fits: the 103 x 84 logo in an 88 x 70 box
    // gets min(0.854, 0.833) = 0.833, which leaves about 1.1 free at the left and right. `source`
    // must have a width and height above zero.
    const qreal scale = std::min(target.width() / source.width(), target.height() / source.height());
    const QPointF offset = target.center() - QPointF(source.center().x() * scale, source.center().y() * scale);
    return QTransform(scale, 0, 0, scale, offset.x(), offset.y());
}

void DrawLogo(QPainter& painter, const QRectF& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Combined with the painter's own transform instead of replacing it; from here on coordinates
    // and pen widths are in logo units and scale with the box.
    painter.setTransform(FitInto(kLogoFrame, box), true);

    QPainterPath triangle;
    triangle.moveTo(51.5, 2.5);
    triangle.lineTo(100.5, 81.5);
    triangle.lineTo(2.5, 81.5);
    triangle.closeSubpath();

    QLinearGradient red(0, 2, 0, 82);
    red.setColorAt(0.0, palette::kBandLight);
    red.setColorAt(0.55, palette::kBandRed);
    red.setColorAt(1.0, palette::kBandDark);
    painter.setPen(QPen(palette::kBandDark, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(red);
    painter.drawPath(triangle);

    // A cream rim just inside the edge lifts the triangle off any background.
    painter.setPen(QPen(palette::kCream, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The rim's 1.4 pen runs 3.2 inside the edge and covers 2.5 to 3.9, clear of the dark outline,
    // which reaches only 0.8 inward.
    painter.drawPath(InsetShape(triangle, 3.2));

    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kInk);
    painter.drawPath(LogoFigure());
    painter.restore();
}

void DrawRedBand(QPainter& painter, const QRectF& band)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient red(band.topLeft(), band.bottomLeft());
    red.setColorAt(0.0, palette::kBandLight);
    red.setColorAt(0.45, palette::kBandRed);
    red.setColorAt(1.0, palette::kBandDark);
    painter.fillRect(band, red);

    // A faint gloss over the upper half, slanting away to the right.
    QPainterPath gloss;
    gloss.moveTo(band.topLeft());
    gloss.lineTo(band.topRight());
    gloss.lineTo(band.right(), band.top() + band.height() * 0.18);
    gloss.lineTo(band.left(), band.top() + band.height() * 0.5);
    gloss.closeSubpath();
    painter.fillPath(gloss, QColor(255, 255, 255, 26));

    painter.fillRect(QRectF(band.left(), band.top(), band.width(), 1.0), QColor(255, 214, 190, 150));
    painter.fillRect(QRectF(band.left(), band.bottom() - 1.0, band.width(), 1.0), QColor(60, 4, 6, 160));
    painter.restore();
}

QFont LetteringFont(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixels rather than points, so that the screen's dots per inch do not change the lettering's
    // size.
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void DrawLettering(QPainter& painter, const QString& text, const QPointF& baseline, const QFont& font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    // The shadow shifts by a sixteenth of the letter size, but at least 1: size 44 gives 2.75,
    // size 16 gives 1. It is drawn first so that the cream text lies over it.
    const qreal drop = std::max<qreal>(1.0, font.pixelSize() / 16.0);
    painter.setPen(QColor(64, 4, 6, 190));
    painter.drawText(baseline + QPointF(drop, drop), text);
    painter.setPen(palette::kCream);
    painter.drawText(baseline, text);
    painter.restore();
}

void DrawCard(QPainter& painter, const QRectF& card)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient light(card.topLeft(), card.bottomLeft());
    light.setColorAt(0.0, palette::kCardLight);
    light.setColorAt(1.0, palette::kCardDark);
    // Square corners: a panel picture has no transparent pixels, only its black window.
    painter.setPen(QPen(QColor(168, 175, 186), 1.0));
    painter.setBrush(light);
    // Half a pixel in, the 1-wide pen covers exactly the outermost pixels; on the edge itself it
    // would straddle the border and blur.
    painter.drawRect(card.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

QPainterPath InsetShape(const QPainterPath& shape, qreal inset)
{
    // Only the inner half of the stroke overlaps the shape, hence the doubling: an inset of 3
    // strokes 6 wide and takes 3 off. Parts narrower than twice the inset vanish.
    return shape.subtracted(StrokeOf(shape, 2 * inset));
}

void OpenGaugeWindow(QPainter& painter, const QPainterPath& opening, const QRect& gauge)
{
    QPainterPath bounds;
    bounds.addRect(QRectF(gauge));
    const QPainterPath window = opening.intersected(bounds);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Both pens are centred on the window's outline and the black later covers their inner halves,
    // which leaves 1.5 of cream outside the window and 1 of dark beyond that.
    painter.setPen(QPen(palette::kInkSoft, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(window);
    painter.setPen(QPen(palette::kCream, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(window);

    // Aliased, so every pixel of the window is exactly black and nothing around it is.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(window);
    painter.restore();
}

}  // namespace art
