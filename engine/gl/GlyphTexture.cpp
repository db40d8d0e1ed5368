/*
 * Mirrors the atlas's coverage into a single texture whose name stays the same across uploads. The
 * version here starts at 0 and the atlas's at 1, so the first Get uploads.
 */
#include "engine/gl/GlyphTexture.h"

namespace engine::gl {

GlyphTexture::GlyphTexture(const GlFunctions& gl) : gl_(gl), name_(CreateLinearClampTexture(gl)) {
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

GlyphTexture::~GlyphTexture() { gl_.DeleteTextures(1, &name_); }

GLuint GlyphTexture::Get(const GlyphAtlas& atlas) {
    if (version_ != atlas.version()) {
        gl_.BindTexture(GL_TEXTURE_2D, name_);
        // Rows are one byte a pixel with no padding, while GL's default alignment expects rows
        // padded to four bytes.
        gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.size(), atlas.size(), 0, GL_RED, GL_UNSIGNED_BYTE,
                       atlas.coverage().data());
        version_ = atlas.version();
    }
    return name_;
}

}  // namespace engine::gl
