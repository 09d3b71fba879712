/*
 * Draws a label's text in a smaller font when it is too wide. The reduced font goes to the painter
 * alone, so the label's own font is kept and a shorter text returns to full size.
 */
#include "ballastra/qt/controls/Label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace controls {

namespace {

bool Fits(const QFont& font, const QString& text, int width)
{
    return QFontMetricsF(font).horizontalAdvance(text) <= width;
}

}  // namespace

QFont TLabel::FittedFont() const
{
    QFont fitted = font();
    const int width = contentsRect().width();
    if (Fits(fitted, text(), width))
        return fitted;
    // A font set in pixels steps down a pixel at a time, one set in points half a point.
    if (fitted.pixelSize() > 0) {
        // Stops at size 1 even if the text is still too wide, so the loop ends for a label of no
        // width.
        while (fitted.pixelSize() > 1 && !Fits(fitted, text(), width))
            fitted.setPixelSize(fitted.pixelSize() - 1);
    } else {
        while (fitted.pointSizeF() > 1 && !Fits(fitted, text(), width))
            fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    }
    return fitted;
}

void TLabel::paintEvent(QPaintEvent* event)
{
    const QFont fitted = FittedFont();
    // Nothing was reduced, so QLabel can paint as usual.
    if (fitted == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fitted);
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

}  // namespace controls
