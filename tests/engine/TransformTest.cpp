/*
 * Checks how local poses combine into world poses along the parent chain, how reparenting treats
 * them, and how Euler angles in degrees survive conversion to quaternions and back.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
// Compares each axis with a tolerance of 1e-4, since rotations leave small float errors.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldFollowsParentChain) {
    Engine e;
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", &p->transform());
    p->transform().SetLocalPosition({1, 2, 3});
    p->transform().SetLocalEulerAngles({0, 90, 0});
    p->transform().SetLocalScale({2, 2, 2});
    c->transform().SetLocalPosition({1, 0, 0});
    // +X rotated 90 degrees about Y points to -Z, scaled by 2.
    ExpectNear(c->transform().position(), {1, 2, 1});
    ExpectNear(c->transform().lossyScale(), {2, 2, 2});
    // Setting the world position has to solve for the local one through the parent's scale and
    // rotation; the last check compares both directions.
    c->transform().SetPosition({5, 5, 5});
    ExpectNear(c->transform().position(), {5, 5, 5});
    ExpectNear(p->transform().InverseTransformPoint(c->transform().position()), c->transform().localPosition());
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalPose) {
    Engine e;
    GameObject* p = GameObject::Create("p");
    p->transform().SetLocalPosition({10, 0, 0});
    GameObject* a = GameObject::Create("a");
    a->transform().SetLocalPosition({1, 1, 1});
    // Keeping the world pose means the local position is rewritten, here to (-9,1,1).
    a->transform().SetParent(&p->transform(), true);
    ExpectNear(a->transform().position(), {1, 1, 1});
    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition({1, 1, 1});
    // Keeping the local pose moves the object in the world: 10 + 1 = 11 on X.
    b->transform().SetParent(&p->transform(), false);
    ExpectNear(b->transform().position(), {11, 1, 1});
}

struct EulerCase {
    glm::vec3 degrees;
};

class EulerRoundTrip : public testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, DegreesInAreDegreesOut) {
    const glm::vec3 in = GetParam().degrees;
    const glm::vec3 out = EulerFromQuat(QuatFromEuler(in));
    // Same rotation (angles can have equivalent forms, so compare the rotations)...
    const glm::quat a = QuatFromEuler(in), b = QuatFromEuler(out);
    // A quaternion and its negative are the same rotation, so a dot product of -1 counts as equal
    // too.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
    // ...and angles within 0..360.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(out[i], 0.0f);
        EXPECT_LT(out[i], 360.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{30, 0, 0}}, EulerCase{{0, 45, 0}},
                                         EulerCase{{0, 0, -15}}, EulerCase{{10, 20, 30}}, EulerCase{{89, 10, 0}},
                                         EulerCase{{-30, 200, 5}}),
                         [](const testing::TestParamInfo<EulerCase>& info) { return "case" + std::to_string(info.index); });

TEST(Transform, SingleAxisEulerReadsBackExactly) {
    Engine e;
    GameObject* g = GameObject::Create("g");
    // Negative angles read back in the 0..360 range: -20 becomes 340.
    g->transform().SetLocalEulerAngles({-20, 0, 0});
    ExpectNear(g->transform().localEulerAngles(), {340, 0, 0});
    g->transform().SetLocalEulerAngles({0, 0, 12.5f});
    ExpectNear(g->transform().localEulerAngles(), {0, 0, 12.5f});
}
