#pragma once
// The GPU copy of the glyph atlas: a one-channel texture holding the coverage, read by
// the shaders as white with the coverage in alpha (the channels are swizzled), uploaded
// again whenever the atlas's version moves.
#include <cstdint>

#include "engine/gl/GlFunctions.h"
#include "engine/gl/GlyphAtlas.h"

namespace engine::gl {

class GlyphTexture {
public:
    explicit GlyphTexture(const GlFunctions& gl);
    ~GlyphTexture();
    GlyphTexture(const GlyphTexture&) = delete;
    GlyphTexture& operator=(const GlyphTexture&) = delete;

    // The GL name of the atlas's copy, brought up to date first.
    GLuint Get(const GlyphAtlas& atlas);

private:
    const GlFunctions& gl_;
    GLuint name_ = 0;
    uint64_t version_ = 0;
};

}  // namespace engine::gl
