#include "engine/gl/ShadowReach.h"

namespace engine::gl {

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
    const Bounds r = local.Transformed(lightViewProj_ * model);
    for (const Bounds& c : casters_) {
        // Beside each other across the light, or the caster wholly behind the surface
        // as the light looks (depth grows away from it): no texel of the caster can
        // darken the surface.
        if (c.min.x > r.max.x + margin_ || c.max.x < r.min.x - margin_ || c.min.y > r.max.y + margin_ ||
            c.max.y < r.min.y - margin_ || c.min.z >= r.max.z)
            continue;
        return true;
    }
    return false;
}

}  // namespace engine::gl
