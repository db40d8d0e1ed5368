/*
 * Creates a default material on demand and carries the mesh's bounds into world space.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Material& MeshRenderer::material() {
    // The new material is stored, so changes made through the returned reference last.
    if (!material_) material_ = std::make_shared<Material>();
    return *material_;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh_) return {};
    return mesh_->bounds().Transformed(transform().LocalToWorldMatrix());
}

}  // namespace engine
