/*
 * Shows a gauge image enlarged by a whole zoom factor and reports the mouse in gauge pixels.
 * SetImage and SetZoom keep the widget's size at image times zoom, so painting starts at (0, 0)
 * and Pixel only divides. A left press sets held_ and its release clears it; between them, moves
 * are also reported as drags.
 */
#include "gaugebench/GaugeView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace gaugebench {

QImage ToQImage(const Picture& picture)
{
    static_assert(sizeof(uint32_t) == 4);
    // This QImage only borrows the picture's pixels; copy() lets the result outlive `picture`.
    return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                  picture.width * 4, QImage::Format_ARGB32)
        .copy();
}

int FittingZoom(QSize gauge, QSize room, int largest)
{
    // A 200 x 100 gauge in 700 x 500 with `largest` 4 gets 3; one that never fits gets 1.
    for (int zoom = largest; zoom > 1; --zoom)
        if (gauge.width() * zoom <= room.width() && gauge.height() * zoom <= room.height())
            return zoom;
    return 1;
}

GaugeView::GaugeView(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is down.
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
    QPainter painter(this);  // no smoothing: each pixel a square
    painter.drawImage(QRect(QPoint(0, 0), image_.size() * zoom_), image_);
}

QPoint GaugeView::Pixel(const QPointF& position) const
{
    // Floor, not truncation: a drag to x = -1 at zoom 4 gives pixel -1, outside the gauge, not 0.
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
