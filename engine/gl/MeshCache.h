#pragma once
// GPU copies of the engine's meshes. A mesh is uploaded the first time it is drawn and
// again when its version moves; copies of meshes that no longer exist are released at
// the end of each frame, so a long session's GPU memory follows what the scene holds.
#include <memory>
#include <unordered_map>

#include "engine/gl/GlFunctions.h"
#include "engine/render/Mesh.h"

namespace engine::gl {

class MeshCache {
public:
    explicit MeshCache(const GlFunctions& gl) : gl_(gl) {}
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Binds the mesh's vertex array (uploading if needed) and returns its index count.
    GLsizei Bind(const std::shared_ptr<Mesh>& mesh);
    // Releases the copies of meshes that have been freed.
    void ReleaseUnused();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint64_t version = 0;
        GLsizei count = 0;
    };
    void Upload(Entry& e, const Mesh& mesh);
    void Release(Entry& e);

    const GlFunctions& gl_;
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine::gl
