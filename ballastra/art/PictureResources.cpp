#include "ballastra/art/PictureResources.h"

#include <QSize>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The device pixel ratios the pictures are drawn for, and the icon's sizes, as the build lists them.
constexpr int kScales[] = {BALLASTRA_PICTURE_SCALES};
constexpr int kIconSizes[] = {BALLASTRA_ICON_SIZES};

QString PictureFile(const QString& name, int scale)
{
    return scale == 1 ? QStringLiteral(":/pictures/%1.png").arg(name)
                      : QStringLiteral(":/pictures/%1@%2x.png").arg(name).arg(scale);
}

}  // namespace

QPixmap BallastraPicture(const QString& name, qreal devicePixelRatio)
{
    const int* drawn = std::lower_bound(std::begin(kScales), std::end(kScales), std::ceil(devicePixelRatio - 1e-6));
    const int scale = drawn == std::end(kScales) ? *std::prev(drawn) : *drawn;
    QPixmap picture(PictureFile(name, scale));
    picture.setDevicePixelRatio(scale);
    if (devicePixelRatio >= scale || picture.isNull())
        return picture;
    const QSize designed = picture.size() / scale;
    QPixmap fitted = picture.scaled(designed * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(devicePixelRatio);
    return fitted;
}

QIcon BallastraWindowIcon()
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/pictures/icon%1.png").arg(size), QSize(size, size));
    return icon;
}
