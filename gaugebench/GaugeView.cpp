#include "gaugebench/GaugeView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "gaugebench/Drawing.h"

namespace gaugebench {

GaugeView::GaugeView(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void GaugeView::SetImage(const QImage& image)
{
    const bool resized = image.size() != image_.size();
    image_ = image;
    if (resized) {
        setFixedSize(sizeHint());
        updateGeometry();
    }
    update();
}

void GaugeView::SetZoom(int zoom)
{
    zoom_ = zoom;
    setFixedSize(sizeHint());
    updateGeometry();
    update();
}

QSize GaugeView::sizeHint() const
{
    return image_.size() * zoom_;
}

void GaugeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Enlarged(image_, zoom_));
}

QPoint GaugeView::Pixel(const QPointF& position) const
{
    return {static_cast<int>(std::floor(position.x() / zoom_)), static_cast<int>(std::floor(position.y() / zoom_))};
}

void GaugeView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pixel = Pixel(event->position());
    emit PointerMoved(pixel);
    if (held_)
        emit Dragged(pixel);
}

void GaugeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    held_ = true;
    emit Pressed(Pixel(event->position()));
}

void GaugeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !held_)
        return;
    held_ = false;
    emit Released();
}

void GaugeView::leaveEvent(QEvent*)
{
    emit PointerLeft();
}

}  // namespace gaugebench
