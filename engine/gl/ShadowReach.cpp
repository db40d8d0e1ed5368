#include "engine/gl/ShadowReach.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

// The surface's outline projected on one axis of the light's clip plane.
struct Span {
    glm::vec2 axis;
    float lo, hi;
};

// Whether the caster's rectangle (light clip x and y, widened by the margin) lies wholly
// to one side of the surface's span.
bool ApartAlong(const Span& span, const Bounds& caster, float margin) {
    const glm::vec2 centre{0.5f * (caster.min.x + caster.max.x), 0.5f * (caster.min.y + caster.max.y)};
    const glm::vec2 half = glm::vec2(0.5f * (caster.max.x - caster.min.x), 0.5f * (caster.max.y - caster.min.y)) + margin;
    const float c = glm::dot(centre, span.axis);
    const float reach = half.x * std::abs(span.axis.x) + half.y * std::abs(span.axis.y);
    return c + reach < span.lo || c - reach > span.hi;
}

}  // namespace

void ShadowReach::Begin(const glm::mat4& lightViewProj, float reachTexels, int mapSize) {
    lightViewProj_ = lightViewProj;
    margin_ = 2.0f * reachTexels / float(mapSize);  // clip space spans 2 across the map
    casters_.clear();
}

void ShadowReach::AddCaster(const Bounds& local, const glm::mat4& model) {
    if (!local.empty) casters_.push_back(local.Transformed(lightViewProj_ * model));
}

bool ShadowReach::MayShadow(const Bounds& local, const glm::mat4& model) const {
    if (local.empty) return false;
    const glm::mat4 toLight = lightViewProj_ * model;
    const Bounds r = local.Transformed(toLight);
    // The surface's box as the light sees it is a six-sided outline whose edges run
    // along its three axes; a box turned against the light's view (the board, seen by
    // a light that comes in from the side) has light-space bounds reaching far past it.
    glm::vec2 corners[8];
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner{(i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                               (i & 4) ? local.max.z : local.min.z};
        corners[i] = glm::vec2(toLight * glm::vec4(corner, 1.0f));
    }
    // Its spans across the three edge directions, measured once for all the casters.
    Span spans[3];
    for (int a = 0; a < 3; ++a) {
        Span& span = spans[a];
        span.axis = {-toLight[a].y, toLight[a].x};
        span.lo = span.hi = glm::dot(corners[0], span.axis);
        for (const glm::vec2& p : corners) {
            span.lo = std::min(span.lo, glm::dot(p, span.axis));
            span.hi = std::max(span.hi, glm::dot(p, span.axis));
        }
    }
    for (const Bounds& c : casters_) {
        // Beside each other across the light, or the caster wholly behind the surface
        // as the light looks (depth grows away from it): no texel of the caster can
        // darken the surface.
        if (c.min.x > r.max.x + margin_ || c.max.x < r.min.x - margin_ || c.min.y > r.max.y + margin_ ||
            c.max.y < r.min.y - margin_ || c.min.z >= r.max.z)
            continue;
        if (std::any_of(std::begin(spans), std::end(spans),
                        [&](const Span& span) { return ApartAlong(span, c, margin_); }))
            continue;
        return true;
    }
    return false;
}

}  // namespace engine::gl
