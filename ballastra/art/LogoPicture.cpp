#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QPainter>

namespace art {

QImage DrawLogoPicture(int scale)
{
    QImage image = BlankPicture(int(kLogoFrame.width()), int(kLogoFrame.height()), scale);
    QPainter painter(&image);
    DrawLogo(painter, kLogoFrame);
    return image;
}

}  // namespace art
