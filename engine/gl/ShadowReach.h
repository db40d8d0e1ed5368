#pragma once
// Which surfaces a frame's shadow map can darken. The casters drawn into the map are
// noted by their bounds as the light sees them; a surface whose box, as the light sees
// it, lies beside all of them (or in front of them, nearer the light) cannot be
// shadowed, so it is shaded without the shadow-map lookup, the costliest part of the
// lit shader on a software rasteriser. The surface's box is compared by its outline,
// not by the larger bounds around that outline, which for a big surface turned against
// the light's view reach far past it. The answer is conservative: "may be shadowed"
// wherever the filtered lookup could reach a caster's texel.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine::gl {

class ShadowReach {
public:
    // Starts a frame: `lightViewProj` maps the world into the map's clip space (an
    // orthographic view), `reachTexels` is how far from a pixel's own texel the
    // filtered lookup reads, `mapSize` the map's texels a side.
    void Begin(const glm::mat4& lightViewProj, float reachTexels, int mapSize);
    // A mesh drawn into the map: its local bounds and model matrix.
    void AddCaster(const Bounds& local, const glm::mat4& model);
    // Whether any caster's shadow may fall on this mesh.
    bool MayShadow(const Bounds& local, const glm::mat4& model) const;

private:
    glm::mat4 lightViewProj_{1.0f};
    float margin_ = 0.0f;  // in clip units
    std::vector<Bounds> casters_;  // in the light's clip space
};

}  // namespace engine::gl
