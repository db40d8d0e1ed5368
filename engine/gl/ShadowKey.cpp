/*
 * Records the casters in the order they were added, then the bounds and light, and compares two
 * such records exactly, with no float tolerance.
 */
#include "engine/gl/ShadowKey.h"

namespace engine::gl {

// Only the casters go; the view stays until SetView replaces it.
void ShadowKey::Clear() { casters_.clear(); }

void ShadowKey::AddCaster(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model) {
    // The mesh must not be null. Its version is copied now, so a later change to the mesh shows up
    // as a difference in the next key built.
    casters_.push_back({mesh, mesh.get(), mesh->version(), model});
}

void ShadowKey::SetView(const Bounds& bounds, const glm::vec3& lightDirection) {
    bounds_ = bounds;
    light_ = lightDirection;
}

bool ShadowKey::operator==(const ShadowKey& other) const {
    if (casters_.size() != other.casters_.size() || light_ != other.light_ || bounds_.empty != other.bounds_.empty ||
        bounds_.min != other.bounds_.min || bounds_.max != other.bounds_.max)
        return false;
    for (size_t i = 0; i < casters_.size(); ++i) {
        const Caster& a = casters_[i];
        const Caster& b = other.casters_[i];
        // The address alone could be a new mesh where a freed one was.
        if (a.address != b.address || a.version != b.version || a.model != b.model || a.mesh.expired() ||
            b.mesh.expired())
            return false;
    }
    return true;
}

}  // namespace engine::gl
