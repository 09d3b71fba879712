#include "ballastra/art/PictureResources.h"

#include "ballastra/art/RawPicture.h"

#include <QResource>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The device pixel ratios the pictures are drawn for, and the icon's sizes, as the build lists them.
constexpr int kScales[] = {BALLASTRA_PICTURE_SCALES};
constexpr int kIconSizes[] = {BALLASTRA_ICON_SIZES};

// The raw picture in the resources under `file`: painted from where it lies, or unpacked where packed.
QPixmap Resource(const QString& file, int devicePixelRatio = 1)
{
    const QResource resource(QStringLiteral(":/pictures/") + file);
    QImage image = art::FromRawPicture(resource.uncompressedData());
    image.setDevicePixelRatio(devicePixelRatio);
    // Raw pictures hold the formats Qt paints from: nothing to check or convert.
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

}  // namespace

QPixmap BallastraPicture(const QString& name, qreal devicePixelRatio)
{
    const int* drawn = std::lower_bound(std::begin(kScales), std::end(kScales), std::ceil(devicePixelRatio - 1e-6));
    const int scale = drawn == std::end(kScales) ? *std::prev(drawn) : *drawn;
    const QPixmap picture = Resource(QStringLiteral("%1@%2x.pixels").arg(name).arg(scale), scale);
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
        icon.addPixmap(Resource(QStringLiteral("icon%1.pixels").arg(size)));
    return icon;
}
