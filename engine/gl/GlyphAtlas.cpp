#include "engine/gl/GlyphAtlas.h"

#include "engine/text/FontLibrary.h"

namespace engine::gl {

GlyphAtlas::GlyphAtlas(int size) : size_(size), texture_(Texture::Solid("GlyphAtlas", size, size, Rgba8{255, 255, 255, 0})) {}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    texture_->Fill(Rgba8{255, 255, 255, 0});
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
        Clear();
        return Find(fonts, c, pixelSize);
    }
    // The texture's rows run bottom first; the packing cursor runs from the top.
    auto& px = texture_->MutablePixels();
    for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < bmp.width; ++x) {
            const int ty = size_ - 1 - (penY_ + y);
            px[(size_t(ty) * size_t(size_) + size_t(penX_ + x)) * 4 + 3] = bmp.alpha[size_t(y) * size_t(bmp.width) + size_t(x)];
        }
    texture_->MarkChanged();
    AtlasGlyph g;
    g.size = {bmp.width, bmp.height};
    g.bearingX = bmp.bearingX;
    g.top = bmp.top;
    const float s = float(size_);
    g.uv = {float(penX_) / s, float(size_ - penY_ - bmp.height) / s, float(penX_ + bmp.width) / s, float(size_ - penY_) / s};
    penX_ += bmp.width + 1;
    rowHeight_ = std::max(rowHeight_, bmp.height);
    return &glyphs_.emplace(key, g).first->second;
}

}  // namespace engine::gl
