#pragma once
// The depth picture of the scene as the directional light sees it, and the light's
// orthographic view fitted around the scene's bounds.
#include <glm/glm.hpp>

#include "engine/gl/GlFunctions.h"
#include "engine/render/Mesh.h"

namespace engine::gl {

class ShadowMap {
public:
    ShadowMap(const GlFunctions& gl, int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool complete() const { return complete_; }
    // Fits the light's view around `bounds` and binds the depth target, cleared.
    void Begin(const Bounds& bounds, const glm::vec3& lightDirection);
    const glm::mat4& lightViewProj() const { return lightViewProj_; }
    GLuint texture() const { return depth_; }
    int size() const { return size_; }

private:
    const GlFunctions& gl_;
    int size_;
    GLuint fbo_ = 0, depth_ = 0;
    bool complete_ = false;
    glm::mat4 lightViewProj_{1.0f};
};

}  // namespace engine::gl
