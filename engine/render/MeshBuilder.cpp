/*
 * Turns primitive shapes into vertices and indices appended to one growing mesh_. The part methods
 * generate a surface centred on the origin, then call Place to transform and tint it. Place takes
 * everything from the given first vertex to the end as the part, so it has to run before another
 * part begins. Rings around an axis repeat their first vertex at the end, which closes the seam
 * without wrapping indices. Build hands out a copy, so the builder stays usable.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Radii up to this count as square edges. AxisSamples and AddRoundedBox have to share the limit,
// since a zero radius would leave AddRoundedBox a zero vector to normalise.
constexpr float kEpsilon = 1e-5f;

// Coordinates along one axis of a box face: the rounded ends are sampled at equal
// angles (inner + r * tan(angle)), so the curved strips are evenly spaced.
std::vector<float> AxisSamples(float half, float radius, int segments) {
    if (radius <= kEpsilon) return {-half, half};
    // With half 0.5, radius 0.2 and 2 segments the samples are -0.5, -0.383, -0.3, 0.3, 0.383 and
    // 0.5, with the flat middle between the inner pair.
    const float inner = half - radius;
    std::vector<float> s;
    for (int k = segments; k >= 0; --k) s.push_back(-(inner + radius * std::tan(kPi * 0.25f * float(k) / float(segments))));
    for (int k = 0; k <= segments; ++k) {
        const float v = inner + radius * std::tan(kPi * 0.25f * float(k) / float(segments));
        if (k == 0 && inner <= kEpsilon) continue;  // the flat middle has no width
        s.push_back(v);
    }
    return s;
}

}  // namespace

uint32_t MeshBuilder::AddVertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    // White is the neutral start: Place multiplies the placement's colour into it.
    mesh_.vertices.push_back(Vertex{p, n, uv, glm::vec4(1.0f)});
    return static_cast<uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Row i runs "down" the surface and column j "across" it, with across x down pointing
// outwards; each quad becomes two counter-clockwise triangles. Rows that collapse to a
// point (the poles) skip the triangle that would have no area.
void MeshBuilder::AddGrid(uint32_t first, int rows, int cols, bool skipFirstRowDegenerate,
                          bool skipLastRowDegenerate) {
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j + 1 < cols; ++j) {
            const uint32_t a = first + uint32_t(i * cols + j);
            const uint32_t d = a + 1;
            const uint32_t b = a + uint32_t(cols);
            const uint32_t c = b + 1;
            // On a collapsed first row a and d coincide, and on a collapsed last row b and c do,
            // so a different triangle of the quad is dropped in each case.
            if (!(skipFirstRowDegenerate && i == 0)) AddTriangle(a, d, c);
            if (!(skipLastRowDegenerate && i + 2 == rows)) AddTriangle(a, c, b);
        }
    }
}

void MeshBuilder::AddDisc(float radius, float y, bool up, int segments) {
    const glm::vec3 n{0.0f, up ? 1.0f : -1.0f, 0.0f};
    const uint32_t centre = AddVertex({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    // The rim has segments + 1 vertices, so r1 exists for the last triangle too. The division
    // needs a non-zero segments; the callers pass at least 3.
    for (int j = 0; j <= segments; ++j) {
        const float t = 2.0f * kPi * float(j) / float(segments);
        AddVertex({radius * std::cos(t), y, radius * std::sin(t)}, n,
                  {0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
    }
    for (int j = 0; j < segments; ++j) {
        const uint32_t r0 = centre + 1 + uint32_t(j), r1 = r0 + 1;
        // Angles grow from +x towards +z, so the cross product of r0 and r1 points along -y; the
        // upward disc swaps them.
        if (up) AddTriangle(centre, r1, r0);
        else AddTriangle(centre, r0, r1);
    }
}

void MeshBuilder::Place(size_t firstVertex, const Placement& at) {
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale:
    // doubling x turns (0.707, 0.707, 0) into (0.354, 0.707, 0), which is then divided by its
    // length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(at.transform)));
    for (size_t i = firstVertex; i < mesh_.vertices.size(); ++i) {
        Vertex& v = mesh_.vertices[i];
        v.position = glm::vec3(at.transform * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        const float len = glm::length(n);
        v.normal = len > 0.0f ? n / len : v.normal;
        v.color *= at.color;
    }
    // A mirroring placement turns the part's triangles inside out; restore their winding.
    if (glm::determinant(glm::mat3(at.transform)) < 0.0f) {
        // Walks back over the last triangles whose first index belongs to this part. That finds
        // its start because a part's triangles use only its own vertices and are appended last.
        size_t k = mesh_.indices.size();
        while (k >= 3 && mesh_.indices[k - 3] >= firstVertex) k -= 3;
        for (; k < mesh_.indices.size(); k += 3) std::swap(mesh_.indices[k + 1], mesh_.indices[k + 2]);
    }
}

// Lays a grid over each face of a sharp box and pulls the points onto the rounded surface. Faces
// share no vertices, so without a radius each keeps its own flat normal and the edges stay hard.
MeshBuilder& MeshBuilder::AddRoundedBox(const glm::vec3& size, float radius, const Placement& at, int segments) {
    const size_t first = mesh_.vertices.size();
    const size_t firstIndex = mesh_.indices.size();
    const glm::vec3 half = glm::abs(size) * 0.5f;
    // A radius above half the smallest side would make inner negative and turn the bounds of the
    // later glm::clamp around.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    const glm::vec3 inner = half - glm::vec3(radius);
    const std::vector<float> samples[3] = {AxisSamples(half.x, radius, segments), AxisSamples(half.y, radius, segments),
                                           AxisSamples(half.z, radius, segments)};
    // Each face: its normal axis and sign, then the across (u) and down (v) axes with
    // u x v along the outward normal.
    struct Face {
        int axis;
        float sign;
        int u;
        float uSign;
        int v;
        float vSign;
    };
    const Face faces[6] = {{0, 1, 2, -1, 1, -1}, {0, -1, 2, 1, 1, -1}, {1, 1, 0, 1, 2, 1},
                           {1, -1, 0, 1, 2, -1}, {2, 1, 0, 1, 1, -1}, {2, -1, 0, -1, 1, -1}};
    for (const Face& f : faces) {
        const std::vector<float>& su = samples[f.u];
        const std::vector<float>& sv = samples[f.v];
        const uint32_t start = static_cast<uint32_t>(mesh_.vertices.size());
        for (size_t i = 0; i < sv.size(); ++i) {
            for (size_t j = 0; j < su.size(); ++j) {
                glm::vec3 p{0.0f};
                p[f.axis] = f.sign * half[f.axis];
                p[f.u] = f.uSign * su[j];
                p[f.v] = f.vSign * sv[i];
                glm::vec3 n{0.0f};
                n[f.axis] = f.sign;
                glm::vec3 pos = p;
                if (radius > kEpsilon) {
                    // q is the nearest point of the inner box, and the surface lies radius away
                    // from it. For a unit cube with radius 0.2, p = (0.5, 0.5, 0) gives q = (0.3,
                    // 0.3, 0), n = (0.707, 0.707, 0) and pos = (0.441, 0.441, 0).
                    const glm::vec3 q = glm::clamp(p, -inner, inner);
                    n = glm::normalize(p - q);
                    pos = q + n * radius;
                }
                AddVertex(pos, n, {float(j) / float(su.size() - 1), float(i) / float(sv.size() - 1)});
            }
        }
        AddGrid(start, int(sv.size()), int(su.size()), false, false);
    }
    // Faces whose (u, v) sign pair flips the orientation get their triangles reversed.
    size_t idx = firstIndex;
    for (const Face& f : faces) {
        glm::vec3 u{0.0f}, v{0.0f}, n{0.0f};
        u[f.u] = f.uSign;
        v[f.v] = f.vSign;
        n[f.axis] = f.sign;
        // Six indices per quad, in the order the faces were added: 10 samples each way give 9 * 9
        // * 6 = 486. This holds only while AddGrid skips no triangles for these faces.
        const size_t count = (samples[f.u].size() - 1) * (samples[f.v].size() - 1) * 6;
        // With this table u x v points inwards on all six faces: the first has u = -z and v = -y,
        // whose product is -x against a normal of +x. So each face is reversed here, and Place
        // swaps again for a mirroring transform.
        if (glm::dot(glm::cross(u, v), n) < 0.0f)
            for (size_t k = idx; k < idx + count; k += 3) std::swap(mesh_.indices[k + 1], mesh_.indices[k + 2]);
        idx += count;
    }
    Place(first, at);
    return *this;
}

MeshBuilder& MeshBuilder::AddBox(const glm::vec3& size, const Placement& at) { return AddRoundedBox(size, 0.0f, at, 1); }

// Twice the radius as height leaves no straight part, so the equator row is not repeated.
MeshBuilder& MeshBuilder::AddSphere(float radius, const Placement& at, int segments, int rings) {
    return AddCapsule(radius, 2.0f * radius, at, segments, rings);
}

MeshBuilder& MeshBuilder::AddCapsule(float radius, float height, const Placement& at, int segments, int rings) {
    const size_t first = mesh_.vertices.size();
    segments = std::max(segments, 3);
    rings = std::max(rings + (rings % 2), 2);  // even, so the equator is a row
    const float halfStraight = std::max(height * 0.5f - radius, 0.0f);
    const uint32_t start = static_cast<uint32_t>(first);
    int rows = 0;
    // The upper half-sphere's rows are raised by halfStraight, the lower one's lowered;
    // a capsule repeats the equator row so the straight part sits between the two.
    for (int i = 0; i <= rings; ++i) {
        const float phi = kPi * float(i) / float(rings);
        // Radius 0.5, height 2 and 12 rings give halfStraight 0.5 and 14 rows, with the equator at
        // y = 0.5 and again at y = -0.5.
        const int copies = (i == rings / 2 && halfStraight > 0.0f) ? 2 : 1;
        for (int c = 0; c < copies; ++c) {
            const float lift = (i < rings / 2 || (i == rings / 2 && c == 0 && copies == 2)) ? halfStraight : -halfStraight;
            for (int j = 0; j <= segments; ++j) {
                const float theta = 2.0f * kPi * float(j) / float(segments);
                const glm::vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
                const float y = n.y * radius + lift;
                AddVertex(glm::vec3(n.x * radius, y, n.z * radius), n,
                          {float(j) / float(segments), 0.5f + y / std::max(height, 1e-6f)});
            }
            ++rows;
        }
    }
    AddGrid(start, rows, segments + 1, true, true);
    Place(first, at);
    return *this;
}

MeshBuilder& MeshBuilder::AddCylinder(float radius, float height, const Placement& at, int segments) {
    const size_t first = mesh_.vertices.size();
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    const uint32_t start = static_cast<uint32_t>(first);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j <= segments; ++j) {
            const float t = 2.0f * kPi * float(j) / float(segments);
            const glm::vec3 n{std::cos(t), 0.0f, std::sin(t)};
            AddVertex(glm::vec3(n.x * radius, i == 0 ? h : -h, n.z * radius), n, {float(j) / float(segments), float(1 - i)});
        }
    AddGrid(start, 2, segments + 1, false, false);
    // The caps bring their own rim vertices with vertical normals, so the shading breaks sharply
    // at the edge instead of blending round it.
    AddDisc(radius, h, true, segments);
    AddDisc(radius, -h, false, segments);
    Place(first, at);
    return *this;
}

MeshBuilder& MeshBuilder::AddCone(float radius, float height, const Placement& at, int segments) {
    const size_t first = mesh_.vertices.size();
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    const uint32_t start = static_cast<uint32_t>(first);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j <= segments; ++j) {
            const float t = 2.0f * kPi * float(j) / float(segments);
            // Perpendicular to the slope, which falls by height while moving out by radius: radius
            // 3 and height 4 give 0.8 outwards and 0.6 up. The tip has one vertex per column,
            // since each direction around it needs its own normal.
            const glm::vec3 n = glm::normalize(glm::vec3(height * std::cos(t), radius, height * std::sin(t)));
            const float r = i == 0 ? 0.0f : radius;
            AddVertex(glm::vec3(r * std::cos(t), i == 0 ? h : -h, r * std::sin(t)), n, {float(j) / float(segments), float(1 - i)});
        }
    AddGrid(start, 2, segments + 1, true, false);
    AddDisc(radius, -h, false, segments);
    Place(first, at);
    return *this;
}

MeshBuilder& MeshBuilder::AddTorus(float majorRadius, float minorRadius, const Placement& at, int segments, int sides) {
    const size_t first = mesh_.vertices.size();
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    const uint32_t start = static_cast<uint32_t>(first);
    // i goes round the tube from its top, reaching the outermost point after a quarter turn; j
    // goes round the ring. No row collapses to a point, so AddGrid skips nothing.
    for (int i = 0; i <= sides; ++i) {
        const float phi = 2.0f * kPi * float(i) / float(sides);
        for (int j = 0; j <= segments; ++j) {
            const float theta = 2.0f * kPi * float(j) / float(segments);
            const glm::vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            const glm::vec3 centre{majorRadius * std::cos(theta), 0.0f, majorRadius * std::sin(theta)};
            AddVertex(centre + n * minorRadius, n, {float(j) / float(segments), float(i) / float(sides)});
        }
    }
    AddGrid(start, sides + 1, segments + 1, false, false);
    Place(first, at);
    return *this;
}

MeshBuilder& MeshBuilder::AddMesh(const Mesh& mesh, const Placement& at) {
    const size_t first = mesh_.vertices.size();
    mesh_.vertices.insert(mesh_.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    // Source indices count from 0 and are shifted past the vertices already present: with 100
    // there, index 2 becomes 102.
    for (uint32_t i : mesh.indices) mesh_.indices.push_back(i + static_cast<uint32_t>(first));
    Place(first, at);
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>(mesh_);
    // mesh_ itself is never marked, so its bounds stay empty and its version stays 1; marking the
    // copy fills in its bounds and makes it version 2.
    mesh->MarkChanged();
    return mesh;
}

}  // namespace engine
