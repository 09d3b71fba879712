#include "ballastra/art/RawPicture.h"

#include <cstdint>
#include <cstring>

namespace art {

namespace {

struct Header {
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format;
};

}  // namespace

QByteArray RawPicture(const QImage& picture)
{
    const QImage::Format format =
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage pixels = picture.convertToFormat(format);
    const Header header{std::uint32_t(pixels.width()), std::uint32_t(pixels.height()), std::uint32_t(format)};
    QByteArray raw(reinterpret_cast<const char*>(&header), sizeof header);
    const qsizetype row = qsizetype(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        raw.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
    return raw;
}

QImage FromRawPicture(QByteArray bytes)
{
    Header header;
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, bytes.constData(), sizeof header);
    const auto format = QImage::Format(header.format);
    const qsizetype row = qsizetype(header.width) * 4;
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        || bytes.size() != qsizetype(sizeof header) + row * qsizetype(header.height))
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + sizeof header;
    // Rows of 32-bit pixels must start on a 4-byte boundary; where the bytes do not, the pixels are copied.
    if (reinterpret_cast<std::uintptr_t>(pixels) % 4 != 0)
        return QImage(pixels, int(header.width), int(header.height), row, format).copy();
    // The image keeps the bytes for as long as it, or a copy of it, lives.
    auto* held = new QByteArray(std::move(bytes));
    return QImage(
        pixels, int(header.width), int(header.height), row, format,
        [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, held);
}

}  // namespace art
