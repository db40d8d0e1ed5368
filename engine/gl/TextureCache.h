#pragma once
// GPU copies of the engine's textures, uploaded on first use and when their version
// moves, released once the texture is gone. Also holds a 1 x 1 white texture for
// drawing without one.
#include <memory>
#include <unordered_map>

#include "engine/gl/GlFunctions.h"
#include "engine/render/Texture.h"

namespace engine::gl {

class TextureCache {
public:
    explicit TextureCache(const GlFunctions& gl);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL name of the texture's copy (the white texture for null).
    GLuint Get(const std::shared_ptr<Texture>& texture);
    GLuint white() const { return white_; }
    void ReleaseUnused();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        GLuint name = 0;
        uint64_t version = 0;
    };
    const GlFunctions& gl_;
    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace engine::gl
