#pragma once
// Glyphs rasterised by the font library, packed in rows into one square coverage image
// (one byte a pixel, rows bottom first) that the renderer uploads when its version
// moves and draws as white with the coverage in alpha. One byte instead of four keeps
// the atlas at a quarter of an RGBA texture's memory, on the CPU and in the driver.
// When the atlas is full it starts over empty, so a long session's glyph memory stays
// bounded.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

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
    int size() const { return size_; }
    const std::vector<uint8_t>& coverage() const { return coverage_; }
    // Moves whenever the coverage changes.
    uint64_t version() const { return version_; }

private:
    void Clear();

    int size_;
    std::vector<uint8_t> coverage_;
    uint64_t version_ = 1;
    std::map<std::pair<char32_t, int>, AtlasGlyph> glyphs_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;  // packing cursor, from the top
};

}  // namespace engine::gl
