/*
 * Keeps the loader until the label is shown, runs it once and drops it, so later showings reuse
 * the pixmap.
 */
#include "ballastra/qt/controls/Image.h"

namespace controls {

void TImage::SetPicture(Loader load)
{
    load_ = std::move(load);
    if (isVisible())
        Load();
}

void TImage::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    if (load_)
        Load();
}

void TImage::Load()
{
    setPixmap(load_(devicePixelRatioF()));
    load_ = nullptr;
}

}  // namespace controls
