/*
 * Registers two resource pictures in one icon, each under its pixel size.
 */
#include "ballastra/art/WindowIcon.h"

#include <QString>

QIcon BallastraWindowIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/icon.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/pictures/icon48.png"), QSize(48, 48));
    return icon;
}
