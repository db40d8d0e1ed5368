#pragma once
// Glyphs rasterised by the font library, packed in rows into one texture (white, the
// coverage in alpha) that the renderer uploads when it grows. When the atlas is full it
// starts over empty, so a long session's glyph memory stays bounded.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine::text {
class FontLibrary;
}

namespace engine::gl {

struct AtlasGlyph {
    glm::vec4 uv{0.0f};   // (u0, v0, u1, v1), v up
    glm::ivec2 size{0};   // pixels
    int bearingX = 0;     // from the pen to the left edge
    int top = 0;          // from the baseline up to the top row
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 1024);

    // The glyph at `pixelSize`, rasterised on first use; null for one that cannot be
    // placed (larger than the atlas).
    const AtlasGlyph* Find(text::FontLibrary& fonts, char32_t c, int pixelSize);
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    void Clear();

    int size_;
    std::shared_ptr<Texture> texture_;
    std::map<std::pair<char32_t, int>, AtlasGlyph> glyphs_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;  // packing cursor, from the top
};

}  // namespace engine::gl
