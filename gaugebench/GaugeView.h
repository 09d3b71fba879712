// The drawn gauge, enlarged 1 to 4 times, nearest-neighbour. The pointer's place is reported in
// background pixels; a press, and the moves while the button is held, are reported for the gauge's
// mouse areas to handle.
#pragma once

#include <QImage>
#include <QWidget>

#include "gaugebench/Picture.h"

namespace gaugebench {

// The picture as an image the window paints.
QImage ToQImage(const Picture& picture);

// The largest zoom from 1 to `largest` at which `gauge` fits into `room`; 1 when none does.
int FittingZoom(QSize gauge, QSize room, int largest);

class GaugeView : public QWidget {
    Q_OBJECT
public:
    explicit GaugeView(QWidget* parent = nullptr);

    void SetImage(const QImage& image);
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }

    QSize sizeHint() const override;

signals:
    void PointerMoved(QPoint pixel);  // in background pixels
    void PointerLeft();
    void Pressed(QPoint pixel);
    void Dragged(QPoint pixel);  // a move with the button held
    void Released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint Pixel(const QPointF& position) const;

    QImage image_;
    int zoom_ = 2;
    bool held_ = false;
};

}  // namespace gaugebench
