#pragma once
// Builds procedural meshes from primitive parts. Every part is centred on the origin
// with +Y up, then placed by an optional transform and tinted by a vertex colour, so a
// figure is a handful of calls:
//
//   MeshBuilder b;
//   b.AddRoundedBox({1, 0.8f, 1}, 0.2f, {.transform = body, .color = orange});
//   b.AddSphere(0.15f, {.transform = leftEar, .color = orange});
//   std::shared_ptr<Mesh> mesh = b.Build();
//
// Every part is a closed surface with outward unit normals and counter-clockwise
// triangles. Segment counts are clamped to sensible minimums.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// Where a part goes and what colour its vertices carry.
struct Placement {
    glm::mat4 transform{1.0f};
    glm::vec4 color{1.0f};
};

class MeshBuilder {
public:
    // `size` is the full extent on each axis.
    MeshBuilder& AddBox(const glm::vec3& size, const Placement& at = {});
    // A box whose edges and corners are rounded with `radius` (clamped to half the
    // smallest side); `segments` quarter-circle steps per rounded edge.
    MeshBuilder& AddRoundedBox(const glm::vec3& size, float radius, const Placement& at = {}, int segments = 4);
    MeshBuilder& AddSphere(float radius, const Placement& at = {}, int segments = 24, int rings = 16);
    // Along Y; `height` is tip to tip and at least 2 * radius.
    MeshBuilder& AddCapsule(float radius, float height, const Placement& at = {}, int segments = 24, int rings = 12);
    // Along Y, from -height/2 to +height/2, with flat caps.
    MeshBuilder& AddCylinder(float radius, float height, const Placement& at = {}, int segments = 24);
    // Base at -height/2, tip at +height/2.
    MeshBuilder& AddCone(float radius, float height, const Placement& at = {}, int segments = 24);
    // Ring in the XZ plane: `majorRadius` to the tube's centre, `minorRadius` of the tube.
    MeshBuilder& AddTorus(float majorRadius, float minorRadius, const Placement& at = {}, int segments = 32,
                          int sides = 16);
    // Another mesh (or a finished figure) as a part; its vertex colours are multiplied.
    MeshBuilder& AddMesh(const Mesh& mesh, const Placement& at = {});

    // The mesh built so far; the builder can keep adding afterwards.
    std::shared_ptr<Mesh> Build() const;
    size_t vertexCount() const { return mesh_.vertices.size(); }

private:
    // Appends a part built in local space, placing and tinting its new vertices.
    void Place(size_t firstVertex, const Placement& at);
    uint32_t AddVertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Connects a (rows x cols) grid of vertices starting at `first`, row-major.
    void AddGrid(uint32_t first, int rows, int cols, bool skipFirstRowDegenerate, bool skipLastRowDegenerate);
    // A flat disc facing +Y (up) or -Y at height y.
    void AddDisc(float radius, float y, bool up, int segments);

    Mesh mesh_;
};

}  // namespace engine
