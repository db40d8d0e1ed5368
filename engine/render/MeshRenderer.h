#pragma once
// Draws a mesh with a material at its object's transform.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // Never null: a renderer without a material draws in plain white.
    Material& material();
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    bool castShadows() const { return castShadows_; }
    void SetCastShadows(bool on) { castShadows_ = on; }
    // A coarser stand-in the shadow map draws instead of the mesh (null: the mesh
    // itself). A small shape covers a few of the map's texels, where a handful of
    // triangles throw the same shadow as the many its picture needs.
    const std::shared_ptr<Mesh>& shadowMesh() const { return shadowMesh_; }
    void SetShadowMesh(std::shared_ptr<Mesh> mesh) { shadowMesh_ = std::move(mesh); }

    // The mesh's bounds in world space (empty without a mesh).
    Bounds worldBounds() const;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Mesh> shadowMesh_;
    bool castShadows_ = true;
};

}  // namespace engine
