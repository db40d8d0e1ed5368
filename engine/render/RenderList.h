#pragma once
// What one frame draws, collected from the scene: every active mesh renderer with a
// mesh, sprite renderer and particle system with something to show, in object creation
// order, plus the light. Backends (and the null backend's tests) gather a list per
// frame and draw from it, so which objects are drawn is decided here, without GL.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Engine;
class SpriteRenderer;
class ParticleSystem;

struct MeshDraw {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    glm::mat4 model{1.0f};
    bool castShadows = true;
    int layer = 0;
    std::shared_ptr<Mesh> shadowMesh;  // the mesh's coarser stand-in for the shadow map, or null

    // What the shadow map draws of it.
    const std::shared_ptr<Mesh>& caster() const { return shadowMesh ? shadowMesh : mesh; }
};

struct SpriteDraw {
    const SpriteRenderer* renderer = nullptr;
    glm::mat4 model{1.0f};
    int layer = 0;
};

struct ParticleDraw {
    const ParticleSystem* system = nullptr;
    int layer = 0;
};

class RenderList {
public:
    void Gather(Engine& engine);

    std::vector<MeshDraw> meshes;
    std::vector<SpriteDraw> sprites;  // sorted by sortingOrder, stable
    std::vector<ParticleDraw> particles;
    LightSettings light = Light::Defaults();
    Bounds worldBounds;  // of every mesh drawn (fits the shadow camera)
};

}  // namespace engine
