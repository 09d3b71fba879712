/*
 * Gives the windows their common font, frame flags and centred placement, and prepares their
 * pictures.
 */
#include "ballastra/FormStyle.h"

#include "ballastra/art/PictureResources.h"

#include <QBitmap>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

void UseDesignedFont(QWidget* window)
{
    // Liberation Sans has the metrics the layout was designed with where the original font is missing.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    window->setFont(font);
}

Qt::WindowFlags FixedDialogFrame()
{
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame includes the title bar and move places the frame's corner, so the window is
    // centred as a whole in the area that taskbars leave free.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QPixmap PictureFor(const QWidget* widget, const QString& name)
{
    return BallastraPicture(name, widget->devicePixelRatioF());
}

QPixmap WithBlackTransparent(QPixmap picture)
{
    // The picture was passed by value, so the caller's own copy gets no mask.
    picture.setMask(picture.createMaskFromColor(Qt::black, Qt::MaskInColor));
    return picture;
}
