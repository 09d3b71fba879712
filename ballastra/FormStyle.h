#pragma once

#include <QLabel>
#include <QString>
#include <Qt>

class QPixmap;
class QWidget;

// Look and placement shared by the program's windows.

// The windows' designed font: "MS Sans Serif" at 11 pixels (Liberation Sans or another sans font where it is missing).
void UseDesignedFont(QWidget* window);

// The frame of the dialogs: a fixed single border with the system menu only.
Qt::WindowFlags FixedDialogFrame();

// Places a window in the centre of the screen it is on, as every window of the program is when shown.
void CentreOnScreen(QWidget* window);

// The picture `name` drawn for the screen `widget` is on (BallastraPicture).
QPixmap PictureFor(const QWidget* widget, const QString& name);

// `picture` with its pure black pixels transparent, so whatever lies below shows through them.
QPixmap WithBlackTransparent(QPixmap picture);

// A label of a window's designed layout: its name, text, place and size.
template <typename LabelType = QLabel>
LabelType* NewLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int width, int height = 16)
{
    auto* label = new LabelType(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, width, height);
    return label;
}
