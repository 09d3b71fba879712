/*
 * Keeps a progress and a maximum and paints them as a bar with a percentage. Both setters go
 * through SetState, which keeps the pair consistent and skips repaints that would show nothing
 * new.
 */
#include "ballastra/qt/controls/Gauge.h"

#include <QPainter>

#include "ballastra/core/ControlRules.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace controls {

TGauge::TGauge(QWidget* parent)
    : QWidget(parent)
{}

int TGauge::progress() const
{
    return progress_;
}

void TGauge::setProgress(int v)
{
    SetState(std::clamp(v, 0, max_), max_);
}

int TGauge::maxValue() const
{
    return max_;
}

void TGauge::setMaxValue(int v)
{
    // Throws before anything is stored, so a refused maximum leaves both values as they were.
    core::CheckGaugeMaximum(v);
    SetState(std::min(progress_, v), v);
}

int TGauge::percentDone() const
{
    return core::GaugePercent(progress_, max_);
}

void TGauge::setForeColor(QColor color)
{
    fore_ = color;
    update();
}

void TGauge::setBackColor(QColor color)
{
    back_ = color;
    update();
}

void TGauge::SetState(int progress, int max)
{
    const int before = percentDone();
    progress_ = progress;
    max_ = max;
    // With a maximum of 1000, going from 501 to 509 stays at 50% and repaints nothing.
    if (percentDone() != before)
        update();
}

void TGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(back_);
    // A one-pixel outline extends one pixel past the rectangle's size, so the shrinking keeps the
    // right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect inner = rect().adjusted(1, 1, -1, -1);
    // Truncated: 33% of an inner width of 50 gives 16 pixels, leaving 34 for the rest.
    const int fillWidth = inner.width() * percentDone() / 100;
    const QRect fill(inner.left(), inner.top(), fillWidth, inner.height());
    const QRect rest(inner.left() + fillWidth, inner.top(), inner.width() - fillWidth, inner.height());
    painter.fillRect(fill, fore_);

    // The text in the colour it stands out against on each side of the fill's edge.
    const QString text = QString::asprintf("%d%%", percentDone());
    painter.setClipRect(rest);
    painter.setPen(fore_);
    painter.drawText(inner, Qt::AlignCenter, text);
    painter.setClipRect(fill);
    painter.setPen(back_);
    painter.drawText(inner, Qt::AlignCenter, text);
}

}  // namespace controls
