/*
 * Maps each texture's address to a GL name, the version last uploaded and a weak reference that
 * does not keep the texture alive. Get creates and refreshes entries on demand, while
 * ReleaseUnused frees the names of textures that have died. GL calls run in the destructor too, so
 * the context must outlive the cache.
 */
#include "engine/gl/TextureCache.h"

namespace engine::gl {

TextureCache::TextureCache(const GlFunctions& gl) : gl_(gl) {
    white_ = CreateLinearClampTexture(gl_);
    const uint8_t px[4] = {255, 255, 255, 255};
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) gl_.DeleteTextures(1, &e.name);
    gl_.DeleteTextures(1, &white_);
}

GLuint TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return white_;
    Entry& e = entries_[texture.get()];
    // A new texture can be allocated where a freed one was. The stale entry then fails this test
    // and forgets its version, but keeps its GL name for the new pixels.
    if (e.texture.lock() != texture) {
        e.texture = texture;
        e.version = 0;
    }
    if (!e.name) e.name = CreateLinearClampTexture(gl_);
    if (e.version != texture->version()) {
        gl_.BindTexture(GL_TEXTURE_2D, e.name);
        gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows are bottom first, as GL expects.
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       texture->pixels().data());
        e.version = texture->version();
    }
    // A hit with an unchanged version binds nothing, so the caller must bind the returned name
    // itself.
    return e.name;
}

void TextureCache::ReleaseUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            gl_.DeleteTextures(1, &it->second.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
