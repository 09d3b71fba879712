#include "ballastra/art/Pictures.h"
#include "ballastra/art/Shapes.h"

#include <QPainter>

namespace art {

QImage drawLogoPicture()
{
    QImage image = blankPicture(int(logoFrame.width()), int(logoFrame.height()));
    QPainter painter(&image);
    drawLogo(painter, logoFrame);
    return image;
}

}  // namespace art
