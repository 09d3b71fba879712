/*
 * Ties each bitmap resource number to the function that draws it, and turns that table into files
 * on disk. WriteGaugePictures walks the table once, drawing and writing each picture while it
 * gathers script text per module, then writes the scripts. Both passes build their paths through
 * the same helpers that callers can use to find the files.
 */
#include "gauges/art/Pictures.h"

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "gauges/art/Bmp.h"
#include "gauges/art/ModuleArt.h"
#include "gauges/flipbar/FlipbarIds.h"
#include "gauges/hydpress/HydpressIds.h"
#include "gauges/levbank/LevbankIds.h"
#include "gauges/tempdial/TempdialIds.h"

namespace gauge_art {

namespace {

// The module name is both folder and script key, so a repeated module and id pair would overwrite
// the earlier bitmap.
constexpr Picture kPictures[] = {
    {"tempdial", tempdial::kBackgroundBitmap, DrawTempdialPlate},
    {"levbank", levbank::kBackgroundBitmap, DrawLevbankPanel},
    {"levbank", levbank::kThrottleKnob, DrawLevbankThrottleKnob},
    {"levbank", levbank::kPropellerKnob, DrawLevbankPropellerKnob},
    {"levbank", levbank::kMixtureKnob, DrawLevbankMixtureKnob},
    {"flipbar", flipbar::kBackgroundBitmap, DrawFlipbarPanel},
    {"flipbar", flipbar::kLampDarkBitmap, DrawFlipbarLampDark},
    {"flipbar", flipbar::kLampLitBitmap, DrawFlipbarLampLit},
    {"hydpress", hydpress::kDialBitmap, DrawHydpressDial},
    {"hydpress", hydpress::kNeedleBitmap, DrawHydpressNeedle},
};

}  // namespace

std::span<const Picture> GaugePictures()
{
    return kPictures;
}

std::filesystem::path PicturePath(const std::filesystem::path& outDir, const Picture& picture)
{
    // For example, flipbar's lit lamp, id 8195, goes to flipbar/8195.bmp.
    return outDir / picture.module / (std::to_string(picture.resourceId) + ".bmp");
}

std::filesystem::path ResourceScriptPath(const std::filesystem::path& outDir, std::string_view module)
{
    return outDir / module / "bitmaps.rc";
}

void WriteGaugePictures(const std::filesystem::path& outDir)
{
    std::map<std::string_view, std::string> scripts;
    for (const Picture& picture : kPictures) {
        const std::filesystem::path path = PicturePath(outDir, picture);
        // Succeeds if the folder already exists; the script pass relies on it too.
        std::filesystem::create_directories(path.parent_path());
        WriteBmp(path, picture.draw());
        // An absolute path keeps the script independent of the build's working directory.
        scripts[picture.module] +=
            std::to_string(picture.resourceId) + " BITMAP \"" + std::filesystem::absolute(path).string() + "\"\n";
    }
    for (const auto& [module, script] : scripts) {
        std::ofstream file(ResourceScriptPath(outDir, module), std::ios::binary);
        file << script;
        // Flushing here exposes a failed open or write, which the destructor would swallow.
        if (!file.flush())
            throw std::runtime_error("cannot write " + ResourceScriptPath(outDir, module).string());
    }
}

}  // namespace gauge_art
