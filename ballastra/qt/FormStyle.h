#pragma once

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QRect>
#include <QString>
#include <Qt>

#include "ballastra/qt/controls/Image.h"
#include "ballastra/core/design/Design.h"

class QGroupBox;
class QWidget;

// Look and placement shared by the program's windows.

// The windows' designed font: "MS Sans Serif" at 11 pixels (Liberation Sans or another sans font where it is missing).
void UseDesignedFont(QWidget* window);

// A designed font, with a sans font standing in where the family is missing.
QFont DesignedFont(const core::design::Font& design);

// The designed places, colours and shortcuts as Qt takes them.
QRect ToQRect(const core::design::Rect& rect);
QColor ToQColor(const core::design::Colour& colour);
QKeySequence ToKeySequence(core::design::ShortCut shortCut);

// The designed look of a group box on every platform: an etched frame whose top line runs through the
// middle of the caption, which stands on it a little in from the left (Qt's own Windows look). The box's
// children keep the program's style.
void UseFramedGroupLook(QGroupBox* box);

// The frame of the dialogs: a fixed single border with the system menu only.
Qt::WindowFlags FixedDialogFrame();

// Places a window in the centre of the screen it is on, as every window of the program is when shown.
void CentreOnScreen(QWidget* window);

// A picture control's loader of `picture` (BallastraPicture).
controls::TImage::Loader Drawn(core::design::Picture picture);

// A label of a window's designed layout: its name, text, place and size.
template <typename LabelType = QLabel>
LabelType* NewLabel(QWidget* parent, const char* name, const QString& text, const core::design::Rect& rect)
{
    auto* label = new LabelType(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(ToQRect(rect));
    return label;
}
