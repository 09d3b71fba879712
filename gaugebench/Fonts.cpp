#include "gaugebench/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace gaugebench {

namespace {

constexpr int kMeasuringSize = 100;

struct Face {
    FT_Face face = nullptr;
    bool embolden = false;  // the family has no face of that weight: bolden the regular one
};

namespace fs = std::filesystem;

// The folders fonts are installed in: "fonts" in each of the XDG data folders, and ~/.fonts.
std::vector<fs::path> FontFolders()
{
    const char* home = std::getenv("HOME");
    const char* data_home = std::getenv("XDG_DATA_HOME");
    const char* data_dirs = std::getenv("XDG_DATA_DIRS");
    std::vector<fs::path> folders;
    if (data_home && *data_home)
        folders.push_back(fs::path(data_home) / "fonts");
    else if (home && *home)
        folders.push_back(fs::path(home) / ".local/share/fonts");
    const std::string dirs = data_dirs && *data_dirs ? data_dirs : "/usr/local/share:/usr/share";
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (end > start)
            folders.push_back(fs::path(dirs.substr(start, end - start)) / "fonts");
        start = end + 1;
    }
    if (home && *home)
        folders.push_back(fs::path(home) / ".fonts");
    return folders;
}

// The file name of the face of a Liberation family at `weight`, or nothing for another family.
std::optional<std::string> LiberationFile(const std::string& family, int weight)
{
    static const std::pair<const char*, const char*> kFamilies[] = {{"Liberation Sans", "LiberationSans"},
                                                                    {"Liberation Serif", "LiberationSerif"},
                                                                    {"Liberation Mono", "LiberationMono"}};
    for (const auto& [name, file] : kFamilies)
        if (family == name)
            return std::string(file) + (weight >= 600 ? "-Bold.ttf" : "-Regular.ttf");
    return std::nullopt;
}

// The revision a TrueType face gives itself, 0 when it gives none.
long Revision(FT_Face face)
{
    const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
    return head ? head->Font_Revision : 0;
}

// FreeType and the faces opened, for the process's life: the drawing asks for the same one or
// two faces again and again.
class FaceCache {
public:
    const Face& Find(const std::string& family, int weight)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto key = std::make_pair(family, weight);
        if (const auto found = faces_.find(key); found != faces_.end())
            return found->second;
        return faces_.emplace(key, Open(family, weight)).first->second;
    }

private:
    Face Open(const std::string& family, int weight)
    {
        if (!library_ && FT_Init_FreeType(&library_) != 0)
            throw std::runtime_error("cannot start FreeType");
        if (const std::optional<std::string> file = LiberationFile(family, weight))
            if (FT_Face face = OpenInstalled(*file, family))
                return {face, false};
        return Match(family, weight);
    }

    // The Liberation faces the drawing stands in for Windows' own are found by their files' names
    // in the font folders: setting fontconfig up costs more than drawing a gauge. Of several
    // copies, the latest revision; nullptr when none opens as `family`.
    FT_Face OpenInstalled(const std::string& file, const std::string& family)
    {
        std::vector<fs::path> found;
        for (const fs::path& folder : FontFolders()) {
            std::error_code error;
            for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
                 !error && it != end; it.increment(error))
                if (it->path().filename() == file)
                    found.push_back(it->path());
        }
        std::sort(found.begin(), found.end());
        FT_Face best = nullptr;
        for (const fs::path& path : found) {
            FT_Face face = nullptr;
            if (FT_New_Face(library_, path.c_str(), 0, &face) != 0)
                continue;
            if (face->family_name && family == face->family_name && (!best || Revision(face) > Revision(best))) {
                if (best)
                    FT_Done_Face(best);
                best = face;
            } else {
                FT_Done_Face(face);
            }
        }
        return best;
    }

    // The face fontconfig gives for `family` at `weight`, with its own stand-ins for missing ones.
    Face Match(const std::string& family, int weight)
    {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        Face opened;
        FcChar8* file = nullptr;
        int index = 0;
        FcBool embolden = FcFalse;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
            if (FT_New_Face(library_, reinterpret_cast<const char*>(file), index, &opened.face) != 0)
                opened.face = nullptr;
        }
        if (match)
            FcPatternDestroy(match);
        if (!opened.face)
            throw std::runtime_error("no font for \"" + family + "\" can be opened");
        opened.embolden = embolden;
        return opened;
    }

    std::mutex mutex_;
    FT_Library library_ = nullptr;
    std::map<std::pair<std::string, int>, Face> faces_;
};

FaceCache& Faces()
{
    static auto* cache = new FaceCache;  // never destroyed: FreeType's end is the process's
    return *cache;
}

}  // namespace

double CellPerPixelSize(const std::string& family, int weight)
{
    const FT_Face face = Faces().Find(family, weight).face;
    FT_Set_Pixel_Sizes(face, 0, kMeasuringSize);
    const FT_Size_Metrics& metrics = face->size->metrics;
    return static_cast<double>(metrics.ascender - metrics.descender) / 64.0 / kMeasuringSize;
}

namespace {

// Runs `glyph_done` for each character of `text` that the face has, with the glyph loaded (and
// rendered one bit a pixel when `render`), then moves the pen by its advance; returns the line's
// measures.
template <class GlyphDone>
LineMetrics EachGlyph(const std::string& family, int weight, int pixel_size, const std::u32string& text, bool render,
                      GlyphDone glyph_done)
{
    const Face& found = Faces().Find(family, weight);
    const FT_Face face = found.face;
    LineMetrics line;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size)) != 0)
        return line;
    line.ascent = static_cast<int32_t>(face->size->metrics.ascender / 64);
    line.descent = static_cast<int32_t>(-face->size->metrics.descender / 64);
    for (const char32_t c : text) {
        if (FT_Load_Char(face, c, FT_LOAD_TARGET_MONO) != 0)
            continue;
        const FT_GlyphSlot glyph = face->glyph;
        if (found.embolden)
            FT_GlyphSlot_Embolden(glyph);
        if (render && FT_Render_Glyph(glyph, FT_RENDER_MODE_MONO) != 0)
            continue;
        glyph_done(glyph, line.advance);
        line.advance += static_cast<int32_t>(glyph->advance.x / 64);
    }
    return line;
}

}  // namespace

LineMetrics MeasureLine(const std::string& family, int weight, int pixel_size, const std::u32string& text)
{
    return EachGlyph(family, weight, pixel_size, text, false, [](FT_GlyphSlot, int32_t) {});
}

void DrawLine(Picture& picture, int32_t x, int32_t baseline, uint32_t colour, const std::string& family, int weight,
              int pixel_size, const std::u32string& text)
{
    EachGlyph(family, weight, pixel_size, text, true, [&](FT_GlyphSlot glyph, int32_t pen) {
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int64_t left = int64_t{x} + pen + glyph->bitmap_left, top = int64_t{baseline} - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int64_t y = top + row;
            if (y < 0 || y >= picture.height)
                continue;
            const unsigned char* bits = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            for (unsigned column = 0; column < bitmap.width; ++column)
                if ((bits[column / 8] & (0x80 >> (column % 8))) && left + column >= 0 && left + column < picture.width)
                    picture.SetPixel(static_cast<int32_t>(left + column), static_cast<int32_t>(y), colour);
        }
    });
}

}  // namespace gaugebench
