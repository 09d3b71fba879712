#include "gaugebench/Drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace gaugebench {

namespace {

using gauge_host::Dib;
using gauge_host::Element;

// Windows' DrawText flags.
constexpr uint32_t kCentre = 0x1, kRight = 0x2, kVerticalCentre = 0x4, kBottom = 0x8;

QImage ToImage(const Dib& dib, bool black_is_transparent)
{
    QImage image(dib.width, dib.height, QImage::Format_ARGB32);
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x) {
            const gauge_host::Rgb rgb = dib.Pixel(x, y);
            const bool clear = black_is_transparent && rgb == gauge_host::kBlack;
            image.setPixel(x, y, qRgba(rgb.red, rgb.green, rgb.blue, clear ? 0 : 255));
        }
    return image;
}

QColor WindowsColour(uint32_t value)
{
    return QColor(value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF);
}

// The bytes of a Windows-1252 text; its 0x80 to 0x9F differ from Latin-1.
QString FromWindows1252(const std::string& text)
{
    static const char16_t kHigh[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                       0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    QString out;
    for (unsigned char c : text)
        out += QChar(c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : char16_t{c});
    return out;
}

QString FontFamily(const char (&name)[32])
{
    const QString family = QString::fromLatin1(name, static_cast<int>(strnlen(name, sizeof name)));
    const QString key = family.toLower();
    if (key == "arial")
        return "Liberation Sans";
    if (key == "times new roman")
        return "Liberation Serif";
    if (key == "courier new")
        return "Liberation Mono";
    return family;
}

void DrawString(QPainter& painter, const Element& element)
{
    const auto& record = element.As<gauge::StringElement>();
    const gauge::ElementHeader& header = record.Header;
    const QRect box(header.Position.X - header.Offset.X, header.Position.Y - header.Offset.Y, record.BoxSize.Width,
                    record.BoxSize.Height);
    QImage picture(box.size(), QImage::Format_ARGB32);
    picture.fill(WindowsColour(record.BackColour));

    QFont font(FontFamily(record.FontName));
    font.setWeight(
        static_cast<QFont::Weight>(std::clamp<uint32_t>(record.FontWeight ? record.FontWeight : 400, 100, 900)));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(100);
    const double cell_per_pixel_size = QFontMetricsF(font).height() / 100.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(box.height() / cell_per_pixel_size))));

    int alignment = record.FormatFlags & kCentre  ? Qt::AlignHCenter
                    : record.FormatFlags & kRight ? Qt::AlignRight
                                                  : Qt::AlignLeft;
    alignment |= record.FormatFlags & kVerticalCentre ? Qt::AlignVCenter
                 : record.FormatFlags & kBottom       ? Qt::AlignBottom
                                                      : Qt::AlignTop;
    {
        QPainter text(&picture);
        text.setFont(font);
        text.setPen(WindowsColour(record.TextColour));
        text.drawText(QRect(QPoint(0, 0), box.size()), alignment | Qt::TextSingleLine, FromWindows1252(element.text));
    }
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0)
                picture.setPixel(x, y, 0);
    painter.drawImage(box.topLeft(), picture);
}

double Direction(const gauge::Point& pivot, const gauge::AngleTableEntry& entry)
{
    return std::atan2(-(static_cast<double>(entry.Y) - pivot.Y), static_cast<double>(entry.X) - pivot.X) * 180.0
           / std::numbers::pi;
}

}  // namespace

double NeedleDirection(const Element& needle, double value)
{
    const std::vector<gauge::AngleTableEntry>& table = needle.angles;
    const gauge::Point pivot = needle.Header().Position;
    if (table.empty())
        return 0.0;
    if (!(value > table.front().Value))
        return Direction(pivot, table.front());
    for (size_t i = 1; i < table.size(); ++i) {
        if (value > table[i].Value)
            continue;
        const double from = Direction(pivot, table[i - 1]);
        double turn = Direction(pivot, table[i]) - from;
        turn -= 360.0 * std::round(turn / 360.0);  // the shorter way round
        const double span = table[i].Value - table[i - 1].Value;
        return from + (span > 0.0 ? turn * (value - table[i - 1].Value) / span : turn);
    }
    return Direction(pivot, table.back());
}

std::vector<int32_t> IconPictures(const gauge_host::PanelHost& host, const Element& icon)
{
    const auto& record = icon.As<gauge::IconElement>();
    std::vector<int32_t> pictures;
    for (int32_t id : host.BitmapIds())
        if (id >= record.Header.ResourceId && (record.Word112 == 0 || pictures.size() < record.Word112))
            pictures.push_back(id);
    return pictures;
}

int IconPicture(double value, int pictures)
{
    if (std::isnan(value) || pictures <= 0)
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), 0.0, static_cast<double>(pictures - 1)));
}

int SliderShift(double value, double scale)
{
    const double shift = value * scale;
    return std::isfinite(shift) ? static_cast<int>(std::clamp(std::round(shift), -1e6, 1e6)) : 0;
}

QImage DrawGauge(gauge_host::PanelHost& host, const gauge_host::Gauge& gauge)
{
    QImage canvas(gauge.Width(), gauge.Height(), QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    bool background = true;
    for (const Element& element : gauge.Elements()) {
        const gauge::ElementHeader& header = element.Header();
        const QPoint at(header.Position.X - header.Offset.X, header.Position.Y - header.Offset.Y);
        switch (header.Kind) {
        case gauge::kStaticImage:
            painter.drawImage(at, ToImage(host.Bitmap(header.ResourceId), !background));
            break;
        case gauge::kNeedle: {
            // about the middle of the pivot pixel
            painter.save();
            painter.translate(header.Position.X + 0.5, header.Position.Y + 0.5);
            painter.rotate(-NeedleDirection(element, element.values[0]));
            painter.drawImage(QPointF(-header.Offset.X - 0.5, -header.Offset.Y - 0.5),
                              ToImage(host.Bitmap(header.ResourceId), true));
            painter.restore();
            break;
        }
        case gauge::kString:
            DrawString(painter, element);
            break;
        case gauge::kSlider: {
            const auto& record = element.As<gauge::SliderElement>();
            const QPoint shift(SliderShift(element.values[0], record.HorizontalScale),
                               SliderShift(element.values[1], record.VerticalScale));
            painter.drawImage(at + shift, ToImage(host.Bitmap(header.ResourceId), true));
            break;
        }
        case gauge::kIcon: {
            const std::vector<int32_t> pictures = IconPictures(host, element);
            if (!pictures.empty())
                painter.drawImage(
                    at,
                    ToImage(host.Bitmap(pictures[IconPicture(element.values[0], static_cast<int>(pictures.size()))]),
                            true));
            break;
        }
        }
        background = false;
    }
    return canvas;
}

QImage Enlarged(const QImage& image, int scale)
{
    return scale == 1 ? image : image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace gaugebench
