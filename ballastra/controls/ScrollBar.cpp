/*
 * Sets up a horizontal scroll bar from 0 to 100 that moves in steps of 1.
 */
#include "ballastra/controls/ScrollBar.h"

#include <stdexcept>

namespace controls {

TScrollBar::TScrollBar(QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setTracking(true);
}

void TScrollBar::setMax(int v)
{
    // Checked before anything changes, so a throw leaves the bar as it was.
    if (v < 0)
        throw std::runtime_error("Scrollbar property out of range");
    setMaximum(v);
}

}  // namespace controls
