#pragma once
// What a shadow map was drawn from: every caster's mesh (and its version) with its
// placement, the scene bounds the light's view is fitted to, and the light's direction.
// Two equal keys draw the same map, so a frame whose key equals the last one's keeps
// the map it has (a still board re-renders nothing for its shadows).
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine::gl {

class ShadowKey {
public:
    void Clear();
    void AddCaster(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model);
    void SetView(const Bounds& bounds, const glm::vec3& lightDirection);

    // Equal when the casters are the same meshes, unchanged, placed the same, in the
    // same order, under the same view. A caster freed since never matches.
    bool operator==(const ShadowKey& other) const;

private:
    struct Caster {
        std::weak_ptr<Mesh> mesh;
        const Mesh* address = nullptr;
        uint64_t version = 0;
        glm::mat4 model{1.0f};
    };
    std::vector<Caster> casters_;
    Bounds bounds_;
    glm::vec3 light_{0.0f};
};

}  // namespace engine::gl
