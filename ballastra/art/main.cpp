// Draws every picture of the load planner into the folder named on the command line: each picture once
// per device pixel ratio ("cabin.png", "cabin@2x.png", ...), the icon once per size ("icon16.png", ...).
#include "ballastra/art/Pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace {

// The device pixel ratios and the icon's sizes, as the build lists them.
constexpr int kScales[] = {BALLASTRA_PICTURE_SCALES};
constexpr int kIconSizes[] = {BALLASTRA_ICON_SIZES};

bool Save(const QDir& folder, const QString& file, const QImage& image)
{
    const QString path = folder.filePath(file);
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

    struct Picture {
        const char* name;
        std::function<QImage(int scale)> draw;
    };
    const Picture pictures[] = {
        {"startscreen", art::DrawStartScreen},
        {"banner", art::DrawBanner},
        {"cabin", art::DrawCabin},
        {"wing", art::DrawWing},
        {"logo", art::DrawLogoPicture},
    };
    for (const Picture& picture : pictures) {
        for (const int scale : kScales) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            if (!Save(folder, QString::fromLatin1(picture.name) + suffix + QStringLiteral(".png"), picture.draw(scale)))
                return 1;
        }
    }
    for (const int size : kIconSizes) {
        if (!Save(folder, QStringLiteral("icon%1.png").arg(size), art::DrawIcon(size)))
            return 1;
    }
    return 0;
}
