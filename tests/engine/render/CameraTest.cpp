/*
 * Checks how a camera converts between world and screen, and how the main camera is found. Screen
 * points count pixels from the bottom left with y up, and their z is the depth along the view
 * direction in world units. The conversions are tested against known points, against the matrices
 * and by going there and back. Each test makes its Engine first, because the static calls on
 * Camera and Screen answer for the engine that is alive.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Compares each component on its own, so a failure shows which axis is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Needs a live Engine. The default tag is the one Camera::main() looks for; pass another to get a
// camera that is listed but not main.
Camera* MakeCamera(glm::vec3 position, glm::vec3 euler, const char* tag = "MainCamera") {
    GameObject* g = GameObject::Create("camera");
    g->SetTag(tag);
    g->transform().SetPosition(position);
    g->transform().SetEulerAngles(euler);
    return g->AddComponent<Camera>();
}

}  // namespace

TEST(Camera, ProjectsWithXRightYUpAndDepthInZ) {
    Engine e;
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});  // 60 degrees vertical, 540 x 960
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {270, 480, 10});
    // Half the height seen at depth 10 with a 60 degree view: 10 * tan(30°), about 5.77. A point
    // that high lands on the top edge, 960. Scaled by 540/960 it gives about 3.25, which lands on
    // the right edge.
    const float top = 10.0f * std::tan(glm::radians(30.0f));
    ExpectNear(cam->WorldToScreenPoint({0, top, 10}), {270, 960, 10});
    ExpectNear(cam->WorldToScreenPoint({top * 540.0f / 960.0f, 0, 10}), {540, 480, 10});
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0.0f);  // behind

    // Turned left to look down -x: world +z is now to its right.
    cam->transform().SetEulerAngles({0, -90, 0});
    // The point is 10 ahead and 1 to the right. Its z must be 10, the depth along the view, and
    // not the slightly longer straight distance.
    const glm::vec3 s = cam->WorldToScreenPoint({-10, 0, 1});
    EXPECT_GT(s.x, 270.0f);
    EXPECT_NEAR(s.z, 10.0f, 1e-3f);
}

TEST(Camera, ViewAndProjectionAgreeWithScreenPoints) {
    Engine e;
    Camera* cam = MakeCamera({0, 64.7f, -38.1f}, {59.606f, 0, 0});
    cam->SetFieldOfView(20.0f);
    for (const glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(3, 1, -2), glm::vec3(-4, 0.5f, 6)}) {
        const glm::vec4 clip = cam->ProjectionMatrix() * cam->ViewMatrix() * glm::vec4(p, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec3 s = cam->WorldToScreenPoint(p);
        // Clip coordinates divided by w run from -1 to 1, so x = 0 maps to pixel 270 and x = 1 to
        // 540.
        EXPECT_NEAR((ndc.x + 1) * 0.5f * 540.0f, s.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f * 960.0f, s.y, 1e-2f);
        EXPECT_GT(clip.w, 0.0f);  // in front, inside the depth range
        EXPECT_LT(std::abs(clip.z / clip.w), 1.0f);
    }
}

struct RoundTripCase {
    const char* name;
    bool orthographic;
    glm::vec3 position;
    glm::vec3 euler;
    glm::ivec2 screen;
};

class CameraRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CameraRoundTrip, RayThroughScreenPointOfWorldPointPassesThroughIt) {
    const RoundTripCase& c = GetParam();
    Engine e;
    // Set before the projection is used, since the aspect ratio comes from the screen.
    Screen::SetSize(c.screen.x, c.screen.y);
    Camera* cam = MakeCamera(c.position, c.euler);
    cam->SetOrthographic(c.orthographic);
    cam->SetOrthographicSize(8.0f);
    for (const glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(2.5f, 0.3f, -1.5f), glm::vec3(-3, 1, 4)}) {
        const glm::vec3 s = cam->WorldToScreenPoint(p);
        // A point before the near plane would not be visible, so the case itself would be badly
        // chosen.
        ASSERT_GT(s.z, cam->nearClipPlane());
        const Ray ray = cam->ScreenPointToRay(glm::vec2(s));
        // With a direction of length one this is the distance to the point on the ray nearest to
        // p. If that point equals p, the ray passes through it.
        const float along = glm::dot(p - ray.origin, ray.direction);
        EXPECT_GT(along, 0.0f);
        ExpectNear(ray.GetPoint(along), p);
        // Here the depth in s.z picks the point along the ray, so no world position has to be
        // supplied.
        ExpectNear(cam->ScreenToWorldPoint(s), p);
    }
}

// The middle case turns about all three axes on a landscape screen, where swapped axes or an
// inverted aspect ratio would show.
INSTANTIATE_TEST_SUITE_P(
    Camera, CameraRoundTrip,
    ::testing::Values(RoundTripCase{"BattleView", false, {0, 64.7f, -38.1f}, {59.606f, 0, 0}, {540, 960}},
                      RoundTripCase{"TurnedAndRolledWide", false, {10, 5, -10}, {20, -35, 15}, {1280, 720}},
                      RoundTripCase{"Orthographic", true, {0, 20, -20}, {45, 0, 0}, {540, 960}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Engine e;
    EXPECT_EQ(Camera::main(), nullptr);
    // Without the tag this camera appears in allCameras() but is passed over by main().
    Camera* ui = MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0});
    Camera* second = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, first, second}));
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object has the same effect as disabling the camera on it.
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui}));
}

// The cameras are remembered as they are enabled, not found by walking the scene.
TEST(Camera, MainFollowsEnablingTaggingAndDestroying) {
    Engine e;
    Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0});
    Camera* second = MakeCamera({0, 0, 0}, {0, 0, 0});
    // Enabled again after the second: still the first in creation order.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    // Enabling again restores the place by creation order; appending to the end would make
    // `second` the main camera.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{first, second}));
    first->gameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::main(), second);
    first->gameObject().SetTag("MainCamera");
    Destroy(&first->gameObject());
    // The destroyed camera stops counting at once, although it is freed only by the Tick that
    // follows.
    EXPECT_EQ(Camera::main(), second);
    e.Tick(0.0f);  // the destroyed camera is freed
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{second}));
    // A camera on an object created inactive counts once the object is activated.
    GameObject* later = GameObject::Create("later");
    later->SetActive(false);
    later->SetTag("MainCamera");
    Camera* third = later->AddComponent<Camera>();
    // Destroys only the component, not its object. With `third` still on an inactive object, no
    // main camera is left.
    Destroy(second);
    EXPECT_EQ(Camera::main(), nullptr);
    later->SetActive(true);
    EXPECT_EQ(Camera::main(), third);
}

// The first engine takes its camera with it; a static list that kept the pointer would hand out
// freed memory under the second one.
TEST(Camera, NoCameraOutlivesItsEngine) {
    {
        Engine e;
        MakeCamera({0, 0, 0}, {0, 0, 0});
    }
    Engine e;
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST(Screen, DefaultsPerEngineAndFollowsResize) {
    {
        Engine e;
        EXPECT_EQ(Screen::width(), 540);
        EXPECT_EQ(Screen::height(), 960);
        Screen::SetSize(1080, 1920);
        Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
        ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {540, 960, 10});
        // Zero and negative sizes are raised to 1, since a height of zero would leave the aspect
        // ratio undefined.
        Screen::SetSize(0, -5);
        EXPECT_EQ(Screen::width(), 1);
        EXPECT_EQ(Screen::height(), 1);
    }
    // The 1 x 1 size belonged to the previous engine; a new one starts from the defaults, with a
    // safe area covering the whole screen.
    Engine fresh;
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::safeArea(), glm::vec4(0, 0, 540, 960));
}
