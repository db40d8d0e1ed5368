/*
 * Owns a square depth texture and the framebuffer that renders into it. The constructor sets both
 * up once and records whether the framebuffer is usable; Begin then fits the light's view, stores
 * the matrix and leaves the framebuffer bound, so the caster draws must follow it and the caller
 * must rebind its own target and viewport afterwards.
 */
#include "engine/gl/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {

ShadowMap::ShadowMap(const GlFunctions& gl, int size) : gl_(gl), size_(size) {
    gl_.GenTextures(1, &depth_);
    gl_.BindTexture(GL_TEXTURE_2D, depth_);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Comparison mode makes a lookup return the filtered result of the depth test, which the
    // sampler2DShadow in the lit shader needs.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl_.GenFramebuffers(1, &fbo_);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so colour drawing and reading are switched off.
    const GLenum none = GL_NONE;
    gl_.DrawBuffers(1, &none);
    gl_.ReadBuffer(GL_NONE);
    complete_ = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    gl_.DeleteFramebuffers(1, &fbo_);
    gl_.DeleteTextures(1, &depth_);
}

void ShadowMap::Begin(const Bounds& bounds, const glm::vec3& lightDirection) {
    const glm::vec3 centre = bounds.empty ? glm::vec3(0.0f) : bounds.center();
    // Half the box's diagonal is the radius of a sphere around it, so the fit holds for every
    // light direction; the floor of 0.5 keeps the projection from collapsing on a tiny scene.
    const float radius = std::max(0.5f * glm::length(bounds.size()), 0.5f);
    const glm::vec3 dir = glm::normalize(lightDirection);
    // lookAt breaks down when up is parallel to the view, so a nearly vertical light takes z
    // instead.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // For a box of 6 x 2 x 3 the radius is 3.5: the eye sits 7 from the centre, the sphere spans
    // depths 3.5 to 10.5, and the planes at 1.75 and 12.25 leave half a radius spare at each end.
    const glm::mat4 view = glm::lookAt(centre - dir * radius * 2.0f, centre, up);
    const glm::mat4 proj = glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
    lightViewProj_ = proj * view;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.Viewport(0, 0, size_, size_);
    // The clear obeys the depth mask, so a pass that left it off would keep the old depths.
    gl_.DepthMask(GL_TRUE);
    gl_.Clear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
