#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

namespace controls {

// A picture. It is loaded when the control is first shown, for the device pixel ratio of the screen it
// shows on: a window or panel not yet on screen costs nothing for its pictures.
class TImage : public QLabel {
    Q_OBJECT

public:
    // Gives the picture for a screen of the given device pixel ratio.
    using Loader = std::function<QPixmap(qreal devicePixelRatio)>;

    using QLabel::QLabel;

    // The picture to show: loaded at once when the control is on screen, else at its next showing.
    void SetPicture(Loader load);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load();

    Loader load_;
};

}  // namespace controls
