// Draws every picture of the load planner into the folder named on the command line.
#include "ballastra/art/Pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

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
        const char* file;
        std::function<QImage()> draw;
    };
    const Picture pictures[] = {
        {"startscreen.png", art::DrawStartScreen},
        {"banner.png", art::DrawBanner},
        {"cabin.png", art::DrawCabin},
        {"wing.png", art::DrawWing},
        {"icon.png", [] { return art::DrawIcon(32); }},
        {"icon48.png", [] { return art::DrawIcon(48); }},
        {"logo.png", art::DrawLogoPicture},
    };
    for (const Picture& picture : pictures) {
        const QString path = folder.filePath(QString::fromLatin1(picture.file));
        if (!picture.draw().save(path, "PNG")) {
            std::fprintf(stderr, "ballastra_art: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
