#pragma once
// Triangle geometry kept on the CPU: vertices (position, normal, uv, colour) and
// counter-clockwise triangle indices. The renderer uploads a mesh once and again
// whenever its version changes, so code that edits the arrays calls MarkChanged().
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// Axis-aligned box; empty until a point is added.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;

    void Add(const glm::vec3& p);
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    // The box around this box's eight corners after `m`.
    Bounds Transformed(const glm::mat4& m) const;
};

class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    size_t triangleCount() const { return indices.size() / 3; }
    // Bumped by MarkChanged; a renderer re-uploads when it differs from what it holds.
    uint64_t version() const { return version_; }
    void MarkChanged();
    const Bounds& bounds() const { return bounds_; }

private:
    uint64_t version_ = 1;
    Bounds bounds_;
};

}  // namespace engine
