// Draws every picture of the load planner into the folder named on the command line: for the Qt program
// PNG files at the designed size and the window icon; for the Windows program each picture packed at each
// scale, the icon file, and the resource script that names them (PackedPicture.h).
#include "ballastra/art/PackedPicture.h"
#include "ballastra/art/Pictures.h"
#include "ballastra/art/WindowsFiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace {

using core::design::Picture;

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

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "ballastra_art: cannot write %s\n", qPrintable(path));
    return false;
}

bool WritePng(const QString& path, const QImage& image)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "ballastra_art: cannot write %s\n", qPrintable(path));
    return false;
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
    auto path = [&folder](const QString& name) { return folder.absoluteFilePath(name); };

    QByteArray script = "// The Windows program's pictures and icon, written by ballastra_art.\n";
    for (Picture picture : core::design::kPictures) {
        const QString name = QString::fromLatin1(core::design::PictureName(picture));
        for (int scale : core::design::kPictureScales) {
            const QImage image = Draw(picture, scale);
            if (scale == 1 && !WritePng(path(name + QStringLiteral(".png")), image))
                return 1;
            const QString packed = path(QStringLiteral("%1@%2x.bmp.z").arg(name).arg(scale));
            if (!WriteFile(packed, art::Packed(art::BitmapFile(image))))
                return 1;
            script +=
                QByteArray::number(art::PictureResourceId(picture, scale)) + " RCDATA \"" + packed.toUtf8() + "\"\n";
        }
    }

    if (!WritePng(path(QStringLiteral("icon.png")), art::DrawIcon(32))
        || !WritePng(path(QStringLiteral("icon48.png")), art::DrawIcon(48)))
        return 1;
    QList<QImage> icons;
    for (int size : art::kIconSizes)
        icons << art::DrawIcon(size);
    const QString icon = path(QStringLiteral("ballastra.ico"));
    if (!WriteFile(icon, art::IconFile(icons)))
        return 1;
    script += QByteArray::number(art::kIconResourceId) + " ICON \"" + icon.toUtf8() + "\"\n";

    return WriteFile(path(QStringLiteral("pictures.rc")), script) ? 0 : 1;
}
