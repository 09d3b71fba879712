#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures the art program drew, as the program carries them in its resources (":/pictures/", as raw
// pictures: RawPicture.h). Each picture is drawn for screens of 1, 2 and 3 device pixels per pixel; the
// icon in sizes of its own. A picture whose black is see-through (core::design::BlackIsSeeThrough) carries
// it transparent. Loading one converts nothing: the pictures for ratio 1 and the icon paint from
// the program's own bytes, the others are unpacked first.
// Needs a QGuiApplication.

// The picture `name` ("cabin") for a screen of `devicePixelRatio`: the drawing made for the next whole
// ratio up (the largest beyond them), scaled down where the ratio lies between two (1.5), and carrying the
// ratio, so that it shows at its designed size and as sharp as the screen allows.
QPixmap BallastraPicture(const QString& name, qreal devicePixelRatio);

// The program's icon in every size it is drawn at; each place that shows it picks its size.
QIcon BallastraWindowIcon();
