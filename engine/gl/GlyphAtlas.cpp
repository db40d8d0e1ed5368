/*
 * Glyphs are cached by character and pixel size, and a miss rasterises, packs and copies the
 * bitmap before recording its texture rectangle. A returned pointer refers into the map, so it
 * holds until the atlas next starts over.
 */
#include "engine/gl/GlyphAtlas.h"

#include <algorithm>

#include "engine/text/FontLibrary.h"

namespace engine::gl {

GlyphAtlas::GlyphAtlas(int size) : size_(size), coverage_(size_t(size) * size_t(size), 0) {}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    std::fill(coverage_.begin(), coverage_.end(), uint8_t(0));
    ++version_;
    penX_ = penY_ = 1;
    rowHeight_ = 0;
}

const AtlasGlyph* GlyphAtlas::Find(text::FontLibrary& fonts, char32_t c, int pixelSize) {
    const auto key = std::make_pair(c, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    const text::GlyphBitmap bmp = fonts.Rasterize(c, pixelSize);
    if (bmp.width + 2 > size_ || bmp.height + 2 > size_) return nullptr;
    if (penX_ + bmp.width + 1 > size_) {  // next row
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + bmp.height + 1 > size_) {
        // Terminates after one retry: the size check above ensures that the glyph fits an empty
        // atlas with the cursor back at 1, 1.
        Clear();
        return Find(fonts, c, pixelSize);
    }
    // The image's rows run bottom first; the packing cursor runs from the top.
    for (int y = 0; y < bmp.height; ++y) {
        const int ty = size_ - 1 - (penY_ + y);
        std::copy_n(bmp.alpha.begin() + ptrdiff_t(y) * bmp.width, bmp.width,
                    coverage_.begin() + ptrdiff_t(ty) * size_ + penX_);
    }
    ++version_;
    AtlasGlyph g;
    g.size = {bmp.width, bmp.height};
    g.bearingX = bmp.bearingX;
    g.top = bmp.top;
    const float s = float(size_);
    // The v range is flipped like the rows: in a 1024 atlas, a 20-pixel-high glyph at penY_ 1
    // fills rows 1003 to 1022, so v runs from 1003/1024 to 1023/1024.
    g.uv = {float(penX_) / s, float(size_ - penY_ - bmp.height) / s, float(penX_ + bmp.width) / s, float(size_ - penY_) / s};
    penX_ += bmp.width + 1;
    rowHeight_ = std::max(rowHeight_, bmp.height);
    return &glyphs_.emplace(key, g).first->second;
}

}  // namespace engine::gl
