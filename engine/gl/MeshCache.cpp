/*
 * Bind looks a mesh up by address, checks that the entry still belongs to that mesh, and uploads
 * when the versions differ. Entries hold weak pointers, so the cache does not keep a mesh alive,
 * and ReleaseUnused frees the GL objects once the mesh is gone. The destructor also makes GL
 * calls, so the context must outlive the cache.
 */
#include "engine/gl/MeshCache.h"

#include <cstddef>

namespace engine::gl {

MeshCache::~MeshCache() {
    for (auto& [key, e] : entries_) Release(e);
}

void MeshCache::Release(Entry& e) {
    gl_.DeleteVertexArrays(1, &e.vao);
    gl_.DeleteBuffers(1, &e.vbo);
    gl_.DeleteBuffers(1, &e.ibo);
}

void MeshCache::Upload(Entry& e, const Mesh& mesh) {
    if (!e.vao) {
        gl_.GenVertexArrays(1, &e.vao);
        gl_.GenBuffers(1, &e.vbo);
        gl_.GenBuffers(1, &e.ibo);
        // The vertex array must be bound first, because it records the index buffer binding and,
        // for each attribute, the vertex buffer bound at that moment.
        gl_.BindVertexArray(e.vao);
        gl_.BindBuffer(GL_ARRAY_BUFFER, e.vbo);
        gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const GLsizei stride = sizeof(Vertex);
        gl_.EnableVertexAttribArray(0);
        gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
        gl_.EnableVertexAttribArray(1);
        gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
        gl_.EnableVertexAttribArray(2);
        gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
        gl_.EnableVertexAttribArray(3);
        gl_.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    } else {
        // Binding the vertex array brings back its index buffer, but the GL_ARRAY_BUFFER binding
        // is not part of it and must be set again.
        gl_.BindVertexArray(e.vao);
        gl_.BindBuffer(GL_ARRAY_BUFFER, e.vbo);
    }
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(), GL_STATIC_DRAW);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                   GL_STATIC_DRAW);
    e.version = mesh.version();
    e.count = GLsizei(mesh.indices.size());
}

GLsizei MeshCache::Bind(const std::shared_ptr<Mesh>& mesh) {
    Entry& e = entries_[mesh.get()];
    // The same address may now hold a different mesh than the one uploaded.
    if (e.mesh.lock() != mesh) {
        e.mesh = mesh;
        // Forces the upload below, given that a mesh's own version is not 0. The GL objects are
        // kept and refilled.
        e.version = 0;
    }
    if (e.version != mesh->version()) Upload(e, *mesh);
    else gl_.BindVertexArray(e.vao);
    return e.count;
}

void MeshCache::ReleaseUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
