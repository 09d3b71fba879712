#pragma once

// How the Qt program carries its pictures and its icon: as the very pixels its windows paint, so that
// loading one only unpacks the resource and converts nothing. The art program writes them; the loader
// wraps them in place.
//
// A raw picture is three 32-bit numbers in the machine's own byte order (width, height and the
// QImage::Format of the rows), then the rows top-down, 4 bytes a pixel with no padding: an opaque picture
// in QImage::Format_RGB32, any other in QImage::Format_ARGB32_Premultiplied, the two formats Qt paints
// pixmaps from without converting them.

#include <QByteArray>
#include <QImage>

namespace art {

// `picture` as a raw picture, its pixels converted as QPixmap::fromImage() converts them.
QByteArray RawPicture(const QImage& picture);

// The image held by `bytes`, a raw picture, painting from those very bytes, which it keeps. A null image
// when `bytes` holds no whole raw picture.
QImage FromRawPicture(QByteArray bytes);

}  // namespace art
