/*
 * Add expands each quad into four vertices and either extends the current texture run or starts
 * another; Flush uploads the vertices, issues the runs in order and empties both lists. Runs are
 * not sorted or merged across a texture change, since blending depends on order: textures A, A, B,
 * A make three draws. The index pattern is the same for every quad, so its buffer is kept between
 * flushes and rebuilt only to grow.
 */
#include "engine/gl/QuadBatch.h"

#include <cstddef>

namespace engine::gl {

QuadBatch::QuadBatch(const GlFunctions& gl) : gl_(gl) {
    gl_.GenVertexArrays(1, &vao_);
    gl_.GenBuffers(1, &vbo_);
    gl_.GenBuffers(1, &ibo_);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(QuadVertex);
    auto attrib = [&](GLuint loc, GLint n, size_t offset) {
        gl_.EnableVertexAttribArray(loc);
        gl_.VertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attrib(0, 3, offsetof(QuadVertex, position));
    attrib(1, 4, offsetof(QuadVertex, params));
    attrib(2, 2, offsetof(QuadVertex, uv));
    attrib(3, 4, offsetof(QuadVertex, color));
    attrib(4, 4, offsetof(QuadVertex, uvRect));
}

QuadBatch::~QuadBatch() {
    gl_.DeleteVertexArrays(1, &vao_);
    gl_.DeleteBuffers(1, &vbo_);
    gl_.DeleteBuffers(1, &ibo_);
}

void QuadBatch::Add(const Quad& q) {
    // Per-quad values are repeated on all four vertices, so they stay constant across the quad
    // when interpolated.
    const glm::vec4 params{float(int(q.kind)), q.cornerRadius, q.halfSize.x, q.halfSize.y};
    // Rounded rectangles walk 0..1 over the rectangle and map into the sprite's rect in
    // the shader; the others carry their texture coordinates directly.
    const bool local = q.kind == QuadKind::RoundedRect;
    const glm::vec2 uvs[4] = {{q.uv.x, q.uv.y}, {q.uv.z, q.uv.y}, {q.uv.z, q.uv.w}, {q.uv.x, q.uv.w}};
    const glm::vec2 unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) vertices_.push_back({q.corners[i], params, local ? unit[i] : uvs[i], q.color, q.uv});
    if (runs_.empty() || runs_.back().first != q.texture) runs_.push_back({q.texture, 0});
    ++runs_.back().second;
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    const size_t quads = vertices_.size() / 4;
    // Must precede the index upload, which goes to whichever index buffer the bound vertex array
    // holds.
    gl_.BindVertexArray(vao_);
    if (quads > indexCapacity_) {
        // At least doubling keeps rebuilds rare: with room for 100 quads, a batch of 120 grows it
        // to 200. Quad 1 gets indices 4, 5, 6 and 4, 6, 7, two triangles sharing a diagonal.
        indexCapacity_ = std::max(quads, indexCapacity_ * 2);
        std::vector<uint32_t> indices;
        indices.reserve(indexCapacity_ * 6);
        for (uint32_t i = 0; i < indexCapacity_; ++i)
            indices.insert(indices.end(), {4 * i, 4 * i + 1, 4 * i + 2, 4 * i, 4 * i + 2, 4 * i + 3});
        gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                       GL_STATIC_DRAW);
    }
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(QuadVertex)), vertices_.data(), GL_STREAM_DRAW);
    size_t first = 0;
    for (const auto& [texture, count] : runs_) {
        gl_.BindTexture(GL_TEXTURE_2D, texture);
        // The last argument is a byte offset into the index buffer: after a run of 3 quads, the
        // next starts at 3 * 6 * 4 = 72.
        gl_.DrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_INT, reinterpret_cast<void*>(first * 6 * sizeof(uint32_t)));
        first += count;
    }
    vertices_.clear();
    runs_.clear();
}

}  // namespace engine::gl
