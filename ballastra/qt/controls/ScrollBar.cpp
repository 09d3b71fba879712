/*
 * Sets up the scroll bar's range and steps, and checks a new maximum before Qt gets to see it.
 */
#include "ballastra/qt/controls/ScrollBar.h"

#include "ballastra/core/ControlRules.h"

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
    core::CheckScrollBarMaximum(v);
    setMaximum(v);
}

}  // namespace controls
