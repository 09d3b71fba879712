#pragma once

// The pictures as the Windows program's resources take them (see PackedPicture.h).

#include <QByteArray>
#include <QImage>
#include <QList>

namespace art {

// The picture as a bitmap file: 32 bits per pixel, straight alpha, rows bottom-up.
QByteArray BitmapFile(const QImage& picture);

// A bitmap file packed for the resources: its length, then the zlib stream.
QByteArray Packed(const QByteArray& file);

// An icon file with one image per picture (each square): 32-bit bitmaps with their mask, PNG from 128 up.
QByteArray IconFile(const QList<QImage>& sizes);

}  // namespace art
