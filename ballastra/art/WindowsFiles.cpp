#include "ballastra/art/WindowsFiles.h"

#include <QBuffer>
#include <QtEndian>

namespace art {

namespace {

void Put16(QByteArray& out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void Put32(QByteArray& out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// BITMAPINFOHEADER for 32-bit rows, uncompressed; `rows` counts the rows that follow (an icon's image
// counts its mask too).
void PutInfoHeader(QByteArray& out, int width, int rows, quint32 imageBytes)
{
    Put32(out, 40);
    Put32(out, quint32(width));
    Put32(out, quint32(rows));
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits per pixel
    Put32(out, 0);   // BI_RGB
    Put32(out, imageBytes);
    Put32(out, 3780);  // 96 dpi, in pixels per metre
    Put32(out, 3780);
    Put32(out, 0);
    Put32(out, 0);
}

// The pixels as blue, green, red, alpha, straight alpha, bottom row first.
QByteArray BottomUpPixels(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray pixels;
    pixels.reserve(argb.width() * argb.height() * 4);
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            Put32(pixels, row[x]);  // 0xAARRGGBB stored little-endian is B, G, R, A
    }
    return pixels;
}

// An icon image's mask: one bit per pixel, set where the pixel is wholly transparent; rows padded to 32 bits.
QByteArray BottomUpMask(const QImage& picture)
{
    const int stride = (picture.width() + 31) / 32 * 4;
    QByteArray mask(stride * picture.height(), '\0');
    for (int y = 0; y < picture.height(); ++y) {
        char* row = mask.data() + (picture.height() - 1 - y) * stride;
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    return mask;
}

QByteArray IconImage(const QImage& picture)
{
    if (picture.width() >= 128) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return png;
    }
    const QByteArray pixels = BottomUpPixels(picture);
    const QByteArray mask = BottomUpMask(picture);
    QByteArray image;
    PutInfoHeader(image, picture.width(), 2 * picture.height(), quint32(pixels.size() + mask.size()));
    return image + pixels + mask;
}

}  // namespace

QByteArray BitmapFile(const QImage& picture)
{
    const QByteArray pixels = BottomUpPixels(picture);
    constexpr quint32 kHeaders = 14 + 40;
    QByteArray file;
    file.append("BM", 2);
    Put32(file, kHeaders + quint32(pixels.size()));
    Put32(file, 0);
    Put32(file, kHeaders);
    PutInfoHeader(file, picture.width(), picture.height(), quint32(pixels.size()));
    return file + pixels;
}

QByteArray Packed(const QByteArray& file)
{
    // qCompress writes exactly this: the length, most significant byte first, then a zlib stream.
    return qCompress(file, 9);
}

QByteArray IconFile(const QList<QImage>& sizes)
{
    QByteArray directory;
    Put16(directory, 0);
    Put16(directory, 1);  // an icon
    Put16(directory, quint16(sizes.size()));
    QByteArray images;
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (const QImage& picture : sizes) {
        const QByteArray image = IconImage(picture);
        directory.append(char(picture.width() >= 256 ? 0 : picture.width()));  // 0 stands for 256
        directory.append(char(picture.height() >= 256 ? 0 : picture.height()));
        directory.append('\0');  // no palette
        directory.append('\0');
        Put16(directory, 1);   // planes
        Put16(directory, 32);  // bits per pixel
        Put32(directory, quint32(image.size()));
        Put32(directory, offset);
        offset += quint32(image.size());
        images += image;
    }
    return directory + images;
}

}  // namespace art
