/*
 * Finds font files through fontconfig, opens them with SDL2_ttf, and answers questions about
 * characters at a given size: line metrics, advance and coverage mask. Construction keeps the
 * readable fonts of the chain in faces_; the lookups walk that list in order and open further
 * sizes on demand. Advance and Rasterize choose a font by the same rule, so measuring and drawing
 * agree. Metrics and advances are cached and fonts stay open until the destructor, but masks are
 * made afresh on each call.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine::text {

namespace {

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for most negative values, which
    // bytes above 127 can be as plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool InitTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        log::Error("text: SDL2_ttf could not start ({}); labels are measured approximately and not drawn",
                   TTF_GetError());
        return false;
    }
    return true;
}

// Used only when no font exists at all: keeps layout sensible instead of failing.
constexpr float kFallbackAdvance = 0.55f;

}  // namespace

FontLibrary& FontLibrary::Get() {
    static FontLibrary library(DefaultChain());
    return library;
}

FontFace FontLibrary::Locate(std::string family, std::string package) {
    FontFace face{std::move(family), std::move(package), {}, 0};
    if (!FcInit()) return face;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.family.c_str()));
    if (!pattern) return face;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        // fontconfig always offers something; accept it only when it is the family asked for.
        bool sameFamily = false;
        FcChar8* fam = nullptr;
        // A font can list several family names, for instance in different languages, so a match on
        // any of them counts, ignoring case.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
            if (Lower(reinterpret_cast<const char*>(fam)) == Lower(face.family)) sameFamily = true;
        FcChar8* file = nullptr;
        int index = 0;
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to the match pattern, so it is copied before that pattern is
            // destroyed.
            face.file = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return face;
}

std::vector<FontFace> FontLibrary::DefaultChain() {
    return {Locate("DejaVu Sans", "fonts-dejavu-core"), Locate("WenQuanYi Micro Hei", "fonts-wqy-microhei")};
}

// A font that cannot be found or opened is left out of faces_ but stays in chain_, so indices in
// the two lists can differ.
FontLibrary::FontLibrary(std::vector<FontFace> chain) : chain_(std::move(chain)) {
    const bool ttf = InitTtf();
    for (const FontFace& f : chain_) {
        if (f.file.empty()) {
            log::Error("text: font '{}' is not installed (Debian package {}); scripts/setup installs it", f.family,
                       f.package);
            continue;
        }
        if (!ttf) continue;
        Face face{f, {}};
        // Opening one size tests the file. The handle stays in the face's size map and moves with
        // it into faces_.
        if (!Open(face, 16)) {
            log::Error("text: font '{}' at {} cannot be read: {}", f.family, f.file, TTF_GetError());
            continue;
        }
        faces_.push_back(std::move(face));
    }
    if (faces_.empty() && ttf) log::Error("text: no usable font; labels are measured approximately and not drawn");
}

FontLibrary::~FontLibrary() {
    for (Face& f : faces_)
        for (auto& [size, font] : f.sizes) TTF_CloseFont(font);
}

// Returns null when the font cannot be opened; failures are not stored, so the next call tries
// again. The face keeps ownership of the handle, so callers must not close it.
_TTF_Font* FontLibrary::Open(Face& face, int size) {
    size = std::max(1, size);
    auto it = face.sizes.find(size);
    if (it != face.sizes.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.desc.file.c_str(), size, face.desc.index);
    if (font) face.sizes.emplace(size, font);
    return font;
}

FontMetrics FontLibrary::Metrics(int size) {
    size = std::max(1, size);
    if (auto it = metrics_.find(size); it != metrics_.end()) return it->second;
    // This estimate stands when no font opens: size 10 gives ascent 8, descent 2 and line skip 12.
    FontMetrics m{size * 0.8f, size * 0.2f, size * 1.2f};
    bool first = true;
    // Lines must fit the tallest font of the chain, or mixed text would overlap.
    for (Face& f : faces_) {
        TTF_Font* font = Open(f, size);
        if (!font) continue;
        // SDL2_ttf reports the descent as a negative number, hence the sign change.
        const FontMetrics fm{static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
                             static_cast<float>(TTF_FontLineSkip(font))};
        if (first) m = fm;
        else m = {std::max(m.ascent, fm.ascent), std::max(m.descent, fm.descent), std::max(m.lineSkip, fm.lineSkip)};
        first = false;
    }
    metrics_.emplace(size, m);
    return m;
}

int FontLibrary::FontFor(char32_t c, int size) {
    for (size_t i = 0; i < faces_.size(); ++i) {
        TTF_Font* font = Open(faces_[i], size);
        if (font && TTF_GlyphIsProvided32(font, c)) {
            // Maps the face back to its place in chain_ by file and index: if the first chain font
            // is missing, faces_[0] is chain_[1] and the result is 1.
            for (size_t k = 0; k < chain_.size(); ++k)
                if (chain_[k].file == faces_[i].desc.file && chain_[k].index == faces_[i].desc.index)
                    return static_cast<int>(k);
        }
    }
    return -1;
}

float FontLibrary::Advance(char32_t c, int size) {
    size = std::max(1, size);
    const auto key = std::make_pair(size, c);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    // With no fonts, size 16 gives 16 * 0.55 = 8.8, rounded up to 9. With fonts, 0 stands only if
    // no glyph metrics can be read.
    float advance = faces_.empty() ? std::ceil(size * kFallbackAdvance) : 0.0f;
    TTF_Font* chosen = nullptr;
    for (Face& f : faces_) {
        TTF_Font* font = Open(f, size);
        if (!font) continue;
        if (!chosen) chosen = font;  // draws the missing-glyph box when no font has `c`
        if (TTF_GlyphIsProvided32(font, c)) {
            chosen = font;
            break;
        }
    }
    int minx, maxx, miny, maxy, adv;
    if (chosen && TTF_GlyphMetrics32(chosen, c, &minx, &maxx, &miny, &maxy, &adv) == 0) advance = static_cast<float>(adv);
    advances_.emplace(key, advance);
    return advance;
}

GlyphBitmap FontLibrary::Rasterize(char32_t c, int size) {
    GlyphBitmap out;
    TTF_Font* chosen = nullptr;
    for (Face& f : faces_) {
        TTF_Font* font = Open(f, size);
        if (!font) continue;
        if (!chosen) chosen = font;
        if (TTF_GlyphIsProvided32(font, c)) {
            chosen = font;
            break;
        }
    }
    if (!chosen || c == U' ' || c == U'\n') return out;
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(chosen, c, SDL_Color{255, 255, 255, 255});
    if (!glyph) return out;
    // This format puts the bytes in R, G, B, A order on either endianness, so alpha is at offset 3
    // below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyph);
    if (!rgba) return out;
    // SDL draws the glyph as a one-character string: the pen at the left edge, the
    // font's ascent at the top row.
    out.bearingX = 0;
    out.top = TTF_FontAscent(chosen);
    out.width = rgba->w;
    out.height = rgba->h;
    out.alpha.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    SDL_LockSurface(rgba);
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    // Rows are read by pitch, which can exceed width * 4, and written packed. The glyph is drawn
    // in plain white, so alpha alone carries the coverage.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] =
                px[static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch) + static_cast<size_t>(x) * 4 + 3];
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine::text
