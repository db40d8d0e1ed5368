/*
 * Tests the meshes a MeshBuilder produces, for single primitives and for parts that are placed,
 * tinted and merged. One parameterized test builds each listed shape and checks it as geometry:
 * welded edges pair up, normals have unit length, triangles face outward and the counts match.
 * Weld and IsClosed supply the edge check, which the combining test reuses. The other tests cover
 * rounded box sizes and hand-edited meshes.
 */
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

using engine::Mesh;
using engine::MeshBuilder;
using engine::Placement;

namespace {

using Key = std::tuple<long, long, long>;

// Rounds a position to a grid of 0.0001 units, so that vertices stored several times for their
// normals count as one point. The 24 vertices of a box, for example, fall on 8 keys.
Key Weld(const glm::vec3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// A closed, consistently wound surface uses every edge (between welded positions) once
// in each direction; a hole or a flipped triangle breaks that.
bool IsClosed(const Mesh& m, std::string* why) {
    std::map<Key, int> ids;
    // The size is read before the insertion, so new positions get 0, 1, 2 and so on, while a known
    // position keeps its first id.
    auto id = [&](uint32_t v) { return ids.emplace(Weld(m.vertices[v].position), int(ids.size())).first->second; };
    std::map<std::pair<int, int>, int> edges;
    // The index count must be a multiple of three; a mesh without indices passes as closed.
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const int a = id(m.indices[t]), b = id(m.indices[t + 1]), c = id(m.indices[t + 2]);
        if (a == b || b == c || a == c) {
            *why = "degenerate triangle " + std::to_string(t / 3);
            return false;
        }
        ++edges[{a, b}];
        ++edges[{b, c}];
        ++edges[{c, a}];
    }
    for (const auto& [e, n] : edges) {
        auto back = edges.find({e.second, e.first});
        if (n != 1 || back == edges.end() || back->second != 1) {
            *why = "edge " + std::to_string(e.first) + "-" + std::to_string(e.second) + " used " + std::to_string(n) +
                   " times, reverse " + std::to_string(back == edges.end() ? 0 : back->second);
            return false;
        }
    }
    return true;
}

struct Shape {
    std::string name;
    std::function<void(MeshBuilder&)> add;
    size_t vertices;
    size_t triangles;
};

class MeshShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(MeshShapes, AreClosedWithOutwardUnitNormalsAndExpectedCounts) {
    MeshBuilder b;
    GetParam().add(b);
    const auto mesh = b.Build();
    std::string why;
    EXPECT_TRUE(IsClosed(*mesh, &why)) << why;
    EXPECT_EQ(mesh->vertices.size(), GetParam().vertices);
    EXPECT_EQ(mesh->triangleCount(), GetParam().triangles);
    const glm::vec3 centre = mesh->bounds().center();
    for (const auto& v : mesh->vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
        const auto& a = mesh->vertices[mesh->indices[t]];
        const auto& b2 = mesh->vertices[mesh->indices[t + 1]];
        const auto& c = mesh->vertices[mesh->indices[t + 2]];
        // Left unnormalized, since the checks below need just the sign; a triangle without area
        // gives zero and fails them.
        const glm::vec3 face = glm::cross(b2.position - a.position, c.position - a.position);
        // Counter-clockwise seen from outside: the face normal agrees with the vertex normals.
        ASSERT_GT(glm::dot(face, a.normal + b2.normal + c.normal), 0.0f) << "triangle " << t / 3;
        // Convex parts: every face looks away from the centre.
        if (GetParam().name != "torus") {
            // The torus is left out because the faces around its hole look toward the centre.
            ASSERT_GT(glm::dot(face, a.position - centre), 0.0f) << "triangle " << t / 3;
        }
    }
}

// Counts follow from the grids. The sphere stores 9 by 7 vertices for 8 by 6 cells, and each pole
// row yields 8 triangles instead of 16: 96 - 16 = 80. The full-radius box has 5 samples on its
// short axes and 6 on the long one, so 2 * 25 + 4 * 30 = 170 vertices. Mirroring reverses winding,
// so the last row passes only if the builder turns the triangles back. Names become test suffixes
// and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshShapes,
    ::testing::Values(
        Shape{"box", [](MeshBuilder& b) { b.AddBox({1, 2, 3}); }, 24, 12},
        // 4 segments: 10 samples per axis, 100 vertices and 81 quads per face.
        Shape{"roundedBox", [](MeshBuilder& b) { b.AddRoundedBox({1, 2, 3}, 0.2f, {}, 4); }, 600, 972},
        // Radius of half the smallest side: the flat middle of that axis vanishes.
        Shape{"roundedBoxFullRadius", [](MeshBuilder& b) { b.AddRoundedBox({1, 1, 2}, 0.5f, {}, 2); }, 170, 224},
        Shape{"sphere", [](MeshBuilder& b) { b.AddSphere(0.5f, {}, 8, 6); }, 9 * 7, 8 * 2 * 5},
        Shape{"capsule", [](MeshBuilder& b) { b.AddCapsule(0.5f, 2.0f, {}, 8, 6); }, 9 * 8, 8 * 2 * 6},
        Shape{"cylinder", [](MeshBuilder& b) { b.AddCylinder(0.5f, 1.0f, {}, 8); }, 18 + 2 * 10, 16 + 16},
        Shape{"cone", [](MeshBuilder& b) { b.AddCone(0.5f, 1.0f, {}, 8); }, 18 + 10, 8 + 8},
        Shape{"torus", [](MeshBuilder& b) { b.AddTorus(1.0f, 0.25f, {}, 8, 6); }, 9 * 7, 8 * 6 * 2},
        Shape{"mirroredPart",
              [](MeshBuilder& b) { b.AddCone(0.5f, 1.0f, {.transform = glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f})}, 8); },
              28, 16}),
    [](const auto& info) { return info.param.name; });

TEST(MeshBuilder, PlacesAndTintsPartsAndCombinesThem) {
    MeshBuilder b;
    b.AddSphere(0.5f);
    const size_t first = b.vertexCount();
    // The scale applies first and the shift second, so the box spans 1.5 to 2.5 in x and -1.5 to
    // 1.5 in y.
    const glm::mat4 at = glm::scale(glm::translate(glm::mat4(1.0f), {2, 0, 0}), {1, 3, 1});
    b.AddBox({1, 1, 1}, {.transform = at, .color = {1, 0, 0, 1}});
    const auto mesh = b.Build();
    EXPECT_EQ(mesh->vertices.size(), first + 24);
    for (size_t i = first; i < mesh->vertices.size(); ++i) {
        const auto& v = mesh->vertices[i];
        EXPECT_EQ(v.color, glm::vec4(1, 0, 0, 1));
        EXPECT_NEAR(std::abs(v.position.y), 1.5f, 1e-5f);  // scaled by 3
        EXPECT_NEAR(std::abs(v.position.x - 2.0f), 0.5f, 1e-5f);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-5f);
    }
    EXPECT_NEAR(mesh->bounds().min.x, -0.5f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().max.x, 2.5f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().max.y, 1.5f, 1e-5f);
    std::string why;
    EXPECT_TRUE(IsClosed(*mesh, &why)) << why;

    MeshBuilder figure;
    figure.AddMesh(*mesh, {.color = {0.5f, 1, 1, 1}});
    const auto copy = figure.Build();
    // The new builder holds no earlier vertices to offset by, so the indices come through
    // unchanged.
    EXPECT_EQ(copy->indices, mesh->indices);
    EXPECT_FLOAT_EQ(copy->vertices.back().color.x, 0.5f);
}

TEST(MeshBuilder, RoundedBoxKeepsItsSizeAndFlatFaces) {
    const auto mesh = MeshBuilder().AddRoundedBox({2, 1, 1}, 0.25f).Build();
    EXPECT_NEAR(mesh->bounds().size().x, 2.0f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().size().y, 1.0f, 1e-5f);
    int onTop = 0;
    for (const auto& v : mesh->vertices)
        if (std::abs(v.position.y - 0.5f) < 1e-5f) {
            ++onTop;
            EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
            EXPECT_LE(std::abs(v.position.x), 0.75f + 1e-5f);  // the flat part ends where the rounding starts
        }
    // Keeps the test from passing when no vertex lies on the top face and the loop checks nothing.
    EXPECT_GE(onTop, 4);
}

TEST(Mesh, MarkChangedBumpsVersionAndRecomputesBounds) {
    Mesh m;
    m.vertices.push_back({{1, 2, 3}});
    m.vertices.push_back({{-1, 0, 5}});
    const auto before = m.version();
    m.MarkChanged();
    EXPECT_GT(m.version(), before);
    // Taken per axis: each corner mixes values of both vertices.
    EXPECT_EQ(m.bounds().min, glm::vec3(-1, 0, 3));
    EXPECT_EQ(m.bounds().max, glm::vec3(1, 2, 5));
}

}  // namespace
