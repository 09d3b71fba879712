// Draws every picture of the load planner into the folder named on the command line: each picture once
// per device pixel ratio ("cabin.png", "cabin@2x.png", ...), the icon once per size ("icon16.png", ...),
// each of them also as the Qt program carries it ("cabin@1x.pixels", "icon16.pixels": RawPicture.h); and
// for the Windows program each picture packed at each of its scales ("cabin@1x.bmp.z", ...), the icon file
// and the resource script that names them (PackedPicture.h).
#include "ballastra/art/PackedPicture.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/RawPicture.h"
#include "ballastra/art/WindowsFiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

using core::design::Picture;

// The device pixel ratios, the Windows program's scales and the icon's sizes, as the build lists them.
constexpr int kScales[] = {BALLASTRA_PICTURE_SCALES};
constexpr int kWindowsScales[] = {BALLASTRA_WINDOWS_PICTURE_SCALES};
constexpr int kIconSizes[] = {BALLASTRA_ICON_SIZES};

QImage Draw(Picture picture, int scale)
{
    switch (picture) {
    case Picture::StartScreen:
        return art::DrawStartScreen(scale);
    case Picture::Banner:
        return art::DrawBanner(scale);
    case Picture::Cabin:
        return art::DrawCabin(scale);
    case Picture::Wing:
        return art::DrawWing(scale);
    case Picture::Logo:
        return art::DrawLogoPicture(scale);
    }
    return {};
}

// `picture` with its pure black pixels transparent.
QImage BlackSeeThrough(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] == qRgb(0, 0, 0))
                row[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "ballastra_art: cannot write %s\n", qPrintable(path));
    return false;
}

// Saves `image` as `name`.png and, from the pixels that file holds, as `raw`.pixels: with its black
// see-through there when `blackSeeThrough`, as the Qt program shows it.
bool Save(const QDir& folder, const QString& name, const QString& raw, const QImage& image,
          bool blackSeeThrough = false)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "ballastra_art: cannot write %s\n", qPrintable(path));
        return false;
    }
    const QImage saved(path);
    return Write(folder.filePath(raw + QStringLiteral(".pixels")),
                 art::RawPicture(blackSeeThrough ? BlackSeeThrough(saved) : saved));
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);  // fonts need the application
    if (argc != 2) {
        std::fprintf(stderr, "usage: ballastra_art <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "ballastra_art: cannot create %s\n", argv[1]);
        return 1;
    }

    QByteArray script = "// The Windows program's pictures and icon, written by ballastra_art.\n";
    for (const Picture picture : core::design::kPictures) {
        const QString name = QString::fromLatin1(core::design::PictureName(picture));
        for (const int scale : kScales) {
            const QImage image = Draw(picture, scale);
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            if (!Save(folder, name + suffix, QStringLiteral("%1@%2x").arg(name).arg(scale), image,
                      core::design::BlackIsSeeThrough(picture)))
                return 1;
            if (std::find(std::begin(kWindowsScales), std::end(kWindowsScales), scale) == std::end(kWindowsScales))
                continue;
            const QString packed = folder.absoluteFilePath(QStringLiteral("%1@%2x.bmp.z").arg(name).arg(scale));
            if (!Write(packed, art::Packed(art::BitmapFile(image))))
                return 1;
            script +=
                QByteArray::number(art::PictureResourceId(picture, scale)) + " RCDATA \"" + packed.toUtf8() + "\"\n";
        }
    }

    QList<QImage> icons;
    for (const int size : kIconSizes) {
        icons << art::DrawIcon(size);
        const QString icon = QStringLiteral("icon%1").arg(size);
        if (!Save(folder, icon, icon, icons.back()))
            return 1;
    }
    const QString icon = folder.absoluteFilePath(QStringLiteral("ballastra.ico"));
    if (!Write(icon, art::IconFile(icons)))
        return 1;
    script += QByteArray::number(art::kIconResourceId) + " ICON \"" + icon.toUtf8() + "\"\n";
    return Write(folder.filePath(QStringLiteral("pictures.rc")), script) ? 0 : 1;
}
