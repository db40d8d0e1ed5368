/*
 * Checks ray queries and trigger contacts against box and plane colliders in a live Engine.
 * Raycasts answer at once from the current transforms, layers and active states, with no Tick in
 * between. Contacts are worked out during Tick, which also looks at the path a trigger covered
 * since the last one, so fast movers do not skip thin targets. Most distances follow from the
 * default box, a unit cube reaching 0.5 from its centre. Contact tests share one string log, which
 * makes the order of the callbacks part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The box keeps its default size and centre unless the caller changes them; at depth z its near
// face is therefore at z - 0.5.
BoxCollider* MakeBox(const char* name, glm::vec3 position, int layer = Layers::Default) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(position);
    g->SetLayer(layer);
    return g->AddComponent<BoxCollider>();
}

const Ray kAlongZ({0, 0, 0}, {0, 0, 1});

}  // namespace

TEST(Layers, NamesAndMasks) {
    for (const char* name : {"Default", "Ignore Raycast", "UI", "Ray", "Grid"}) {
        const int layer = Layers::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(Layers::LayerToName(layer), name);
    }
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    // Unknown names give -1 and unnamed numbers give an empty string, so neither lookup throws.
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::LayerToName(31), "");
    EXPECT_EQ(Layers::LayerToName(40), "");

    const LayerMask mask = LayerMask::Get({"Ray", "Grid"});
    EXPECT_TRUE(mask.Contains(Layers::NameToLayer("Ray")));
    EXPECT_TRUE(mask.Contains(Layers::NameToLayer("Grid")));
    EXPECT_FALSE(mask.Contains(Layers::Default));
    EXPECT_FALSE(mask.Contains(Layers::UI));

    std::vector<std::string> warnings;
    log::Capture capture([&](auto level, const std::string& line) {
        if (level == spdlog::level::warn) warnings.push_back(line);
    });
    // An unknown name is dropped with one warning and the known ones still form the mask.
    EXPECT_EQ(LayerMask::Get({"Grid", "Nope"}), LayerMask::Only(Layers::Grid));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Nope"), std::string::npos);
}

TEST(Physics, RaycastReturnsNearestHitInsideTheMask) {
    Engine e;
    BoxCollider* near = MakeBox("near", {0, 0, 5}, Layers::Default);
    // Made before mid although it lies behind it, so the nearest hit cannot come from creation
    // order.
    BoxCollider* far = MakeBox("far", {0, 0, 20}, Layers::Grid);
    BoxCollider* mid = MakeBox("mid", {0, 0, 10}, Layers::Grid);

    auto hit = Physics::Raycast(kAlongZ, Physics::kInfinity, LayerMask::Get({"Grid"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, mid);
    EXPECT_EQ(hit->gameObject, &mid->gameObject());
    // The centre is at 10 and the half size is 0.5, so the ray meets the near face at 9.5; the
    // normal points back at the ray.
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    ExpectNear(hit->point, {0, 0, 9.5f});
    ExpectNear(hit->normal, {0, 0, -1});

    hit = Physics::Raycast(kAlongZ);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);

    EXPECT_FALSE(Physics::Raycast(kAlongZ, Physics::kInfinity, LayerMask::Get({"Ray"})));
    EXPECT_FALSE(Physics::Raycast(kAlongZ, 4.0f));  // the nearest face is 4.5 away

    // Deactivating the object, disabling the collider and destroying it each take effect on the
    // very next query, before any Tick. The mask leaves "near" out, so far is the only box left to
    // find.
    mid->gameObject().SetActive(false);
    hit = Physics::Raycast(kAlongZ, Physics::kInfinity, LayerMask::Get({"Grid"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);
    far->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kAlongZ, Physics::kInfinity, LayerMask::Get({"Grid"})));
    far->SetEnabled(true);
    Destroy(far);
    EXPECT_FALSE(Physics::Raycast(kAlongZ, Physics::kInfinity, LayerMask::Get({"Grid"})));
    // The Tick after the Destroy must leave the remaining collider still answering.
    e.Tick(0.1f);
    EXPECT_EQ(Physics::Raycast(kAlongZ)->collider, near);
}

TEST(Physics, TriggersAreHitUnlessIgnored) {
    Engine e;
    BoxCollider* trigger = MakeBox("trigger", {0, 0, 5});
    trigger->SetTrigger(true);
    BoxCollider* solid = MakeBox("solid", {0, 0, 10});
    EXPECT_EQ(Physics::Raycast(kAlongZ)->collider, trigger);
    EXPECT_EQ(Physics::Raycast(kAlongZ, Physics::kInfinity, LayerMask::Everything(), QueryTriggers::Ignore)->collider,
              solid);
}

TEST(Physics, RayStartingInsideABoxPassesThroughIt) {
    Engine e;
    // This box spans z from -0.5 to 0.5 around the ray's origin. Neither the surrounding volume
    // nor its far face counts as a hit.
    MakeBox("around", {0, 0, 0});
    BoxCollider* ahead = MakeBox("ahead", {0, 0, 10});
    EXPECT_EQ(Physics::Raycast(kAlongZ)->collider, ahead);
}

// One pose of the box and one ray. The distance is compared only when hits is true, so rows that
// miss carry a 0 there.
struct BoxCase {
    const char* name;
    glm::vec3 euler;  // degrees
    glm::vec3 scale;
    glm::vec3 size;
    glm::vec3 rayOrigin;  // ray runs along +z towards the box at (0, 0, 10)
    bool hits;
    float distance;
};

class BoxPose : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxPose, HonoursRotationAndScale) {
    const BoxCase& c = GetParam();
    Engine e;
    BoxCollider* box = MakeBox("box", {0, 0, 10});
    box->transform().SetLocalEulerAngles(c.euler);
    box->transform().SetLocalScale(c.scale);
    box->SetSize(c.size);
    const auto hit = Physics::Raycast(Ray(c.rayOrigin, {0, 0, 1}));
    ASSERT_EQ(hit.has_value(), c.hits);
    if (c.hits) {
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    }
}

// The near face is at 10 minus half of size times scale along z: 10 - 4 / 2 = 8 when stretched, 10
// - 3 * 2 / 2 = 7 when both multiply. Turned 45 degrees, the unit square reaches 0.707 along x, so
// x = 0.6 hits; at (0.45, 0.45) the sum 0.9 exceeds 0.707, so that ray misses. A zero scale on one
// axis makes the box unreachable even for a ray through its centre.
INSTANTIATE_TEST_SUITE_P(
    Physics, BoxPose,
    ::testing::Values(
        BoxCase{"StretchedAlongZ", {0, 0, 0}, {1, 1, 4}, {1, 1, 1}, {0, 0, 0}, true, 8.0f},
        BoxCase{"ScaledUpReachesOffsetRay", {0, 0, 0}, {1, 4, 1}, {1, 1, 1}, {0, 1.5f, 0}, true, 9.5f},
        BoxCase{"UnscaledMissesOffsetRay", {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {0, 1.5f, 0}, false, 0},
        BoxCase{"TallBoxTippedOntoZ", {90, 0, 0}, {1, 1, 1}, {1, 4, 1}, {0, 0, 0}, true, 8.0f},
        BoxCase{"TippedBoxIsThin", {90, 0, 0}, {1, 1, 1}, {1, 4, 1}, {0, 0.7f, 0}, false, 0},
        BoxCase{"DiamondReachesPastSquareEdge", {0, 0, 45}, {1, 1, 1}, {1, 1, 1}, {0.6f, 0, 0}, true, 9.5f},
        BoxCase{"DiamondMissesSquareCorner", {0, 0, 45}, {1, 1, 1}, {1, 1, 1}, {0.45f, 0.45f, 0}, false, 0},
        BoxCase{"SizeAndScaleMultiply", {0, 0, 0}, {2, 2, 2}, {1, 1, 3}, {0, 0, 0}, true, 7.0f},
        BoxCase{"ZeroScaleIsUnreachable", {0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 0, 0}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics, BoxUnderTurnedScaledParent) {
    Engine e;
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({0, 0, 10});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", &parent->transform());
    auto* box = child->AddComponent<BoxCollider>();
    box->SetCenter({0, 0, 1});  // local +z of the parent is world +x: the box sits at x = 2

    auto hit = Physics::Raycast(Ray({-10, 0, 10}, {1, 0, 0}));
    ASSERT_TRUE(hit);
    // The centre offset is scaled too, 1 * 2 = 2, so the box spans x from 1 to 3 and the ray from
    // -10 travels 11.
    EXPECT_NEAR(hit->distance, 11.0f, 1e-4f);  // half size 0.5 scaled by 2
    ExpectNear(hit->normal, {-1, 0, 0});
    EXPECT_FALSE(Physics::Raycast(kAlongZ));  // nothing at x = 0
}

TEST(Physics, PlanesInfiniteAndBounded) {
    Engine e;
    GameObject* surface = GameObject::Create("surface");
    surface->SetLayer(Layers::Ray);
    auto* plane = surface->AddComponent<PlaneCollider>();
    plane->SetInfinite(true);
    const LayerMask ray = LayerMask::Get({"Ray"});

    // Seen from above, far out to the side: the infinite plane still catches it.
    auto hit = Physics::Raycast(Ray({500, 10, 0}, {0, -1, 0}), Physics::kInfinity, ray);
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {500, 0, 0});
    ExpectNear(hit->normal, {0, 1, 0});
    // From below the normal faces the ray.
    hit = Physics::Raycast(Ray({0, -3, 0}, {0, 1, 0}), Physics::kInfinity, ray);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.0f, 1e-4f);
    ExpectNear(hit->normal, {0, -1, 0});
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, {1, 0, 0}), Physics::kInfinity, ray));  // parallel

    // Bounded 4 x 2 (local x by z), turned 90 degrees about y: 2 along world x, 4 along z.
    plane->SetInfinite(false);
    plane->SetSize({4, 2});
    surface->transform().SetEulerAngles({0, 90, 0});
    // Half sizes in the world are 1 along x and 2 along z, so (0.9, 1.9) is just inside. Without
    // the turn this ray would miss and the next one, at x = 1.1, would hit.
    EXPECT_TRUE(Physics::Raycast(Ray({0.9f, 10, 1.9f}, {0, -1, 0}), Physics::kInfinity, ray));
    EXPECT_FALSE(Physics::Raycast(Ray({1.1f, 10, 0}, {0, -1, 0}), Physics::kInfinity, ray));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 2.1f}, {0, -1, 0}), Physics::kInfinity, ray));
}

namespace {

// Records every trigger contact its object takes part in.
struct ContactLog : Component {
    std::vector<std::string>* log = nullptr;
    // The receiver's name comes first and the other collider's second, so one meeting of two
    // logged objects gives two entries.
    void OnTriggerEnter(Collider& other) override {
        log->push_back(gameObject().name() + "<-" + other.gameObject().name());
    }
};

}  // namespace

// Three cells in a column along z (unit boxes at z = 0, 2, 4) and a small trigger that
// flies along it.
class FlyingTrigger : public ::testing::TestWithParam<float> {
protected:
    // Only the rocket is a trigger; the cells are solid. It starts at z = -3, where its front at
    // -2.75 is well clear of the first cell's edge at -0.5.
    FlyingTrigger() {
        for (int i = 0; i < 3; ++i) {
            BoxCollider* cell = MakeBox(("cell" + std::to_string(i)).c_str(), {0, 0, 2.0f * static_cast<float>(i)});
            cell->gameObject().AddComponent<ContactLog>()->log = &log;
        }
        rocket = MakeBox("rocket", {0, 0, -3});
        rocket->SetTrigger(true);
        rocket->SetSize({0.5f, 0.5f, 0.5f});
        rocket->gameObject().AddComponent<ContactLog>()->log = &log;
    }

    Engine e;
    std::vector<std::string> log;
    BoxCollider* rocket;
};

TEST_P(FlyingTrigger, EntersEachColliderOncePerContact) {
    e.Tick(0.1f);
    EXPECT_TRUE(log.empty());
    // A quarter unit per frame stays in each cell for several frames; two units per
    // frame never stops inside any cell and must still meet each of them.
    const float step = GetParam();
    // The rocket overlaps a cell when their centres are less than 0.5 + 0.25 = 0.75 apart. With
    // step 2 it stops at -1, 1, 3, 5 and 7, always 1 or more away, so only the path between stops
    // can report the cells. Both step sizes end at exactly 7, past the last cell.
    for (float z = -3.0f + step; z <= 7.0f; z += step) {
        rocket->transform().SetPosition({0, 0, z});
        e.Tick(0.1f);
    }
    // Cells come in the order they are met, and for each the trigger hears of it before the cell
    // does. Staying inside for several slow frames adds no further entries.
    const std::vector<std::string> expected{"rocket<-cell0", "cell0<-rocket", "rocket<-cell1", "cell1<-rocket",
                                            "rocket<-cell2", "cell2<-rocket"};
    EXPECT_EQ(log, expected);

    // Back into a cell: a new contact.
    log.clear();
    rocket->transform().SetPosition({0, 0, 4});
    e.Tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"rocket<-cell2", "cell2<-rocket"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, FlyingTrigger, ::testing::Values(0.25f, 2.0f),
                         [](const auto& info) { return info.index == 0 ? std::string("Slow") : std::string("Fast"); });

// TEST_F runs this body once with no parameter, so it must not call GetParam().
TEST_F(FlyingTrigger, TriggerMovedWhileInactiveDoesNotSweepItsWay) {
    e.Tick(0.1f);
    rocket->gameObject().SetActive(false);
    // This tick runs while the rocket is inactive. Its jump from -3 to 7 passes all three cells,
    // yet after reactivation no path from the old position may be checked.
    e.Tick(0.1f);
    rocket->transform().SetPosition({0, 0, 7});
    rocket->gameObject().SetActive(true);
    e.Tick(0.1f);
    EXPECT_TRUE(log.empty());
}

TEST(Physics, ContactsNeedATriggerAndLiveColliders) {
    Engine e;
    std::vector<std::string> log;
    BoxCollider* a = MakeBox("a", {0, 0, 0});
    // The centres are 0.5 apart and the boxes 1 long, so they overlap from the start; only the
    // trigger and enabled flags change below.
    BoxCollider* b = MakeBox("b", {0, 0, 0.5f});
    a->gameObject().AddComponent<ContactLog>()->log = &log;
    b->gameObject().AddComponent<ContactLog>()->log = &log;
    e.Tick(0.1f);
    EXPECT_TRUE(log.empty());  // two solid colliders never report

    b->SetTrigger(true);
    b->SetEnabled(false);
    e.Tick(0.1f);
    EXPECT_TRUE(log.empty());  // a disabled trigger takes no part
    b->SetEnabled(true);
    // Enabling a trigger that already overlaps something counts as an entry on the next tick,
    // without any movement.
    e.Tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b<-a", "a<-b"}));  // the trigger first
}

TEST(Physics, TriggerMeetsPlane) {
    Engine e;
    std::vector<std::string> log;
    GameObject* floor = GameObject::Create("floor");
    floor->AddComponent<PlaneCollider>()->SetSize({4, 4});
    BoxCollider* probe = MakeBox("probe", {0, 2, 0});
    probe->SetTrigger(true);
    // Only the probe carries a log, so each contact gives one entry here instead of two.
    probe->gameObject().AddComponent<ContactLog>()->log = &log;
    e.Tick(0.1f);
    EXPECT_TRUE(log.empty());
    // The probe's bottom is now at 0.4 - 0.5 = -0.1, just through the plane at y = 0; from y = 2
    // it was 1.5 above.
    probe->transform().SetPosition({1, 0.4f, 1});
    e.Tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"probe<-floor"}));
    log.clear();
    probe->transform().SetPosition({3, 0.4f, 0});  // beside the bounded plane
    e.Tick(0.1f);                                  // (its way out still touched it)
    // By this tick the probe has rested beside the plane, spanning x from 2.5 to 3.5 against an
    // edge at 2. The old contact is over, so the return below counts as a new entry.
    e.Tick(0.1f);
    EXPECT_TRUE(log.empty());
    probe->transform().SetPosition({1, 0.4f, 1});
    e.Tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"probe<-floor"}));
}
