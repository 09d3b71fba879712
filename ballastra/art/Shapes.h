#pragma once

#include "ballastra/core/design/Design.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>

class QPainter;

// Drawing pieces shared by several pictures: the logo, the red band, the lettering,
// the panel card and the see-through window of the panel pictures.
namespace art {

// A transparent image to paint on, `scale` device pixels per pixel of the given size: painting on it
// takes the size's pixels, whatever the scale.
QImage BlankPicture(int width, int height, int scale = 1);
// The same at the designed size of one of the windows' pictures.
QImage BlankPicture(core::design::Picture picture, int scale);

// Maps `source` into the middle of `target`, keeping its proportions.
QTransform FitInto(const QRectF& source, const QRectF& target);

// The logo's own proportions: a red triangle 103 wide and 84 high.
inline const QRectF kLogoFrame{0, 0, 103, 84};

// The logo, a dark figure with outstretched arms on a red triangle, fitted into `box`.
void DrawLogo(QPainter& painter, const QRectF& box);

// The red band behind the program's name, with its light top edge and shaded bottom.
void DrawRedBand(QPainter& painter, const QRectF& band);

// The lettering font: DejaVu Sans at `pixelSize`, so the pictures come out the same on every build machine.
QFont LetteringFont(int pixelSize, QFont::Weight weight);

// Cream text on the red band with a soft dark-red shadow; `baseline` is where the first letter starts.
void DrawLettering(QPainter& painter, const QString& text, const QPointF& baseline, const QFont& font);

// The light card the two panel pictures stand on; it covers `card` entirely.
void DrawCard(QPainter& painter, const QRectF& card);

// `shape` shrunk by `inset` pixels on every side.
QPainterPath InsetShape(const QPainterPath& shape, qreal inset);

// Opens the see-through window of a panel picture: the part of `opening` inside `gauge`
// becomes pure black, with crisp edges, framed by a light cut edge drawn around it.
void OpenGaugeWindow(QPainter& painter, const QPainterPath& opening, const QRect& gauge);

}  // namespace art
