#pragma once
// The fonts every label is measured and drawn with, found through fontconfig and read
// with SDL2_ttf (which needs no window, so headless runs measure exactly as the window
// draws). The chain is a Latin font first (DejaVu Sans) and a CJK font second
// (WenQuanYi Micro Hei); each character takes the first font of the chain that has a
// glyph for it, so English uses DejaVu and Chinese falls back to WenQuanYi.
//
// A missing font is not fatal: the library logs one clear error naming the family and
// the Debian package that ships it, and measures with the fonts it did find. With no
// font at all, text is measured with fixed approximate metrics and drawn as nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine::text {

struct FontMetrics {
    float ascent = 0;    // pixels above the baseline
    float descent = 0;   // pixels below the baseline (positive)
    float lineSkip = 0;  // distance between baselines of consecutive lines
};

// One rasterised glyph: an 8-bit coverage mask, rows top first, placed relative to the
// pen position on the baseline (top = rows above the baseline).
struct GlyphBitmap {
    int width = 0, height = 0;
    int bearingX = 0;  // from the pen to the left edge of the mask
    int top = 0;       // from the baseline up to the top row of the mask
    std::vector<uint8_t> alpha;
};

struct FontFace {
    std::string family;   // as requested
    std::string package;  // the Debian package that ships it, for the error message
    std::string file;     // empty when fontconfig found no such family
    int index = 0;        // face index inside a collection (.ttc)
};

class FontLibrary {
public:
    // The process-wide library with the default chain, loaded on first use.
    static FontLibrary& Get();

    explicit FontLibrary(std::vector<FontFace> chain);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The default chain (DejaVu Sans, WenQuanYi Micro Hei) resolved through fontconfig.
    static std::vector<FontFace> DefaultChain();
    // The file of an installed family, or empty when fontconfig only offers a substitute.
    static FontFace Locate(std::string family, std::string package);

    // True when at least one font of the chain could be opened.
    bool available() const { return !faces_.empty(); }
    const std::vector<FontFace>& chain() const { return chain_; }

    FontMetrics Metrics(int size);
    float Advance(char32_t c, int size);
    // Index in chain() of the font that draws `c`, or -1 when none has it (the first
    // available font then draws its missing-glyph box).
    int FontFor(char32_t c, int size);
    GlyphBitmap Rasterize(char32_t c, int size);

private:
    struct Face {
        FontFace desc;
        std::map<int, _TTF_Font*> sizes;
    };
    _TTF_Font* Open(Face& face, int size);

    std::vector<FontFace> chain_;
    std::vector<Face> faces_;  // the faces of the chain that exist, in chain order
    std::map<std::pair<int, char32_t>, float> advances_;
    std::map<int, FontMetrics> metrics_;
};

}  // namespace engine::text
