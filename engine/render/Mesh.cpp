/*
 * Grows bounding boxes and keeps a mesh's version and bounds in step with its vertices.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Bounds::Add(const glm::vec3& p) {
    // The first point replaces the zeros, so the box does not stretch to the origin.
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = glm::min(min, p);
    max = glm::max(max, p);
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    Bounds out;
    if (empty) return out;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose max over min on x, y and z: i = 5 is (max.x, min.y, max.z).
        const glm::vec3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
        out.Add(glm::vec3(m * glm::vec4(corner, 1.0f)));
    }
    return out;
}

void Mesh::MarkChanged() {
    ++version_;
    bounds_ = Bounds{};
    for (const Vertex& v : vertices) bounds_.Add(v.position);
}

}  // namespace engine
