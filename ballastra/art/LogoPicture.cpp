#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QPainter>

namespace art {

QImage DrawLogoPicture()
{
    QImage image = BlankPicture(int(kLogoFrame.width()), int(kLogoFrame.height()));
    QPainter painter(&image);
    DrawLogo(painter, kLogoFrame);
    return image;
}

}  // namespace art
