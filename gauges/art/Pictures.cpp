#include "gauges/art/Pictures.h"

#include <string>

#include "gauges/art/Bmp.h"
#include "gauges/art/ModuleArt.h"

namespace gauge_art {

namespace {

constexpr Picture kPictures[] = {
    {"tempdial", 100, drawTempdialPlate},       {"levbank", 4096, drawLevbankPanel},
    {"levbank", 8192, drawLevbankThrottleKnob}, {"levbank", 12288, drawLevbankPropellerKnob},
    {"levbank", 16384, drawLevbankMixtureKnob}, {"flipbar", 4096, drawFlipbarPanel},
    {"flipbar", 8192, drawFlipbarLampDark},     {"flipbar", 8195, drawFlipbarLampLit},
    {"hydpress", 4096, drawHydpressDial},       {"hydpress", 8192, drawHydpressNeedle},
};

}  // namespace

std::span<const Picture> gaugePictures()
{
    return kPictures;
}

std::filesystem::path picturePath(const std::filesystem::path& outDir, const Picture& picture)
{
    return outDir / picture.module / (std::to_string(picture.resourceId) + ".bmp");
}

void writeGaugePictures(const std::filesystem::path& outDir)
{
    for (const Picture& picture : kPictures) {
        const std::filesystem::path path = picturePath(outDir, picture);
        std::filesystem::create_directories(path.parent_path());
        writeBmp(path, picture.draw());
    }
}

}  // namespace gauge_art
