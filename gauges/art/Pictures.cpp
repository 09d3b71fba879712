#include "gauges/art/Pictures.h"

#include <string>

#include "gauges/art/Bmp.h"
#include "gauges/art/ModuleArt.h"

namespace gauge_art {

namespace {

constexpr Picture kPictures[] = {
    {"tempdial", 100, DrawTempdialPlate},       {"levbank", 4096, DrawLevbankPanel},
    {"levbank", 8192, DrawLevbankThrottleKnob}, {"levbank", 12288, DrawLevbankPropellerKnob},
    {"levbank", 16384, DrawLevbankMixtureKnob}, {"flipbar", 4096, DrawFlipbarPanel},
    {"flipbar", 8192, DrawFlipbarLampDark},     {"flipbar", 8195, DrawFlipbarLampLit},
    {"hydpress", 4096, DrawHydpressDial},       {"hydpress", 8192, DrawHydpressNeedle},
};

}  // namespace

std::span<const Picture> GaugePictures()
{
    return kPictures;
}

std::filesystem::path PicturePath(const std::filesystem::path& outDir, const Picture& picture)
{
    return outDir / picture.module / (std::to_string(picture.resourceId) + ".bmp");
}

void WriteGaugePictures(const std::filesystem::path& outDir)
{
    for (const Picture& picture : kPictures) {
        const std::filesystem::path path = PicturePath(outDir, picture);
        std::filesystem::create_directories(path.parent_path());
        WriteBmp(path, picture.draw());
    }
}

}  // namespace gauge_art
