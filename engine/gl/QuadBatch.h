#pragma once
// Collects blended quads (sprites, particles, interface images, glyphs) into one
// streaming vertex buffer and draws them in order, one draw call per run of quads that
// share a texture.
#include <vector>

#include <glm/glm.hpp>

#include "engine/gl/GlFunctions.h"

namespace engine::gl {

enum class QuadKind { Textured = 0, SoftCircle = 1, Flat = 2, RoundedRect = 3, Glyph = 4 };

struct Quad {
    glm::vec3 corners[4];  // bottom-left, bottom-right, top-right, top-left
    glm::vec4 uv{0, 0, 1, 1};  // (u0, v0, u1, v1) across the corners
    glm::vec4 color{1.0f};
    QuadKind kind = QuadKind::Flat;
    float cornerRadius = 0.0f;   // rounded rectangles, in pixels
    glm::vec2 halfSize{0.0f};    // rounded rectangles, in pixels
    GLuint texture = 0;
};

class QuadBatch {
public:
    explicit QuadBatch(const GlFunctions& gl);
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void Add(const Quad& q);
    // Draws everything added since the last Flush; the caller has bound the quad program.
    void Flush();

private:
    struct QuadVertex {
        glm::vec3 position;
        glm::vec4 params;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec4 uvRect;
    };
    const GlFunctions& gl_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t indexCapacity_ = 0;  // quads the index buffer covers
    std::vector<QuadVertex> vertices_;
    std::vector<std::pair<GLuint, size_t>> runs_;  // texture, quad count
};

}  // namespace engine::gl
