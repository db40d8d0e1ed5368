/*
 * Checks how cameras and interface panels adapt to the shape of the screen. The sizing rules are
 * first called as plain functions with numbers worked out by hand, and some are then run through
 * components on an engine with a set screen size. The camera manager tests also cover
 * registration, where a canvas set-up finds the UI camera and hands it to the manager.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AdjustSafeArea.h"
#include "game/ui/CameraAdjust.h"
#include "game/ui/CameraManager.h"
#include "game/ui/CanvasSetUp.h"
#include "game/ui/ResizeCamera.h"
#include "game/ui/VertMinusCameraFov.h"

using namespace game;

TEST(ScreenAdaptation, CameraAdjustWidensTheViewOnlyForScreensTallerThanTheDesign) {
    // 2400/1080 is 2.222 and the design's 1920/1080 is 1.778, which gives 1.25. A 1200x1600 screen
    // is wider in shape than the design, and the factor stays at 1 instead of dropping below it.
    EXPECT_FLOAT_EQ(CameraAdjust::FovFactor(1080, 2400, 1080, 1920), 1.25f);
    EXPECT_FLOAT_EQ(CameraAdjust::FovFactor(1080, 1920, 1080, 1920), 1.0f);
    EXPECT_FLOAT_EQ(CameraAdjust::FovFactor(1200, 1600, 1080, 1920), 1.0f);
    engine::Engine e;
    // The size is set before the component runs its first frame, which turns 40 degrees into 40 *
    // 1.25 = 50.
    engine::Screen::SetSize(1080, 2400);
    auto* go = engine::GameObject::Create("cam");
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetFieldOfView(40);
    go->AddComponent<CameraAdjust>();
    e.Tick(0.016f);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 50);
}

TEST(ScreenAdaptation, OrthographicAndHorizontalFieldOfViewRules) {
    // The size is half the view's height, so size times aspect is half its width: 9.6 * 0.5625 and
    // 12 * 0.45 are both 5.4. For 0.75 that width would give 7.2, but the second argument of 8 is
    // what comes back.
    EXPECT_FLOAT_EQ(ResizeCamera::OrthographicSize(0.5625f, -1), 9.6f);
    EXPECT_FLOAT_EQ(ResizeCamera::OrthographicSize(0.45f, -1), 12.0f);
    EXPECT_FLOAT_EQ(ResizeCamera::OrthographicSize(0.75f, 8.0f), 8.0f);
    // On the design's own shape the field of view is unchanged; a narrower screen needs more.
    EXPECT_NEAR(VertMinusCameraFov::VerticalFov(60, 0.5625f), 60, 1e-3);
    // Keeping the same width in view would take about 71.6 degrees here, since tan(30) * 0.5625 /
    // 0.45 is 0.722. The test asks just for more than 60.
    EXPECT_GT(VertMinusCameraFov::VerticalFov(60, 0.45f), 60);
}

TEST(ScreenAdaptation, CameraManagerHandsOutItsCamerasAndRefusesOtherTypes) {
    engine::Engine e;
    auto* go = engine::GameObject::Create("cameras");
    auto* cm = go->AddComponent<CameraManager>();
    ASSERT_EQ(CameraManager::Instance(), cm);
    auto* main = engine::GameObject::Create("main")->AddComponent<engine::Camera>();
    cm->mainCamera = main;
    EXPECT_EQ(cm->GetCamera(CameraType::Main), main);
    // A known type with no camera registered yet gives null, while a value outside the enum
    // throws.
    EXPECT_EQ(cm->GetCamera(CameraType::UI), nullptr);
    try {
        cm->GetCamera(static_cast<CameraType>(3));
        // FAIL returns from the test instead of throwing, so the handler below does not swallow
        // it.
        FAIL() << "no error";
    } catch (const std::out_of_range& err) {
        EXPECT_EQ(std::string(err.what()).rfind("type", 0), 0u);
    }
    cm->SetBattleCamera();
    EXPECT_NEAR(main->transform().position().y, 64.7f, 1e-4);
    EXPECT_NEAR(main->transform().eulerAngles().x, 59.606f, 1e-3);

    // A scene canvas with CanvasSetUp draws through the UI-layer camera and registers it.
    auto* uiGo = engine::GameObject::Create("uiCam");
    // The layer is set before CanvasSetUp is added, because that component picks its camera by
    // layer and no frame runs before the checks.
    uiGo->SetLayer(engine::Layers::UI);
    auto* uiCam = uiGo->AddComponent<engine::Camera>();
    auto* canvasGo = engine::GameObject::Create("canvas");
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvasGo->AddComponent<CanvasSetUp>();
    EXPECT_EQ(canvas->renderMode(), engine::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera(), uiCam);
    EXPECT_EQ(cm->GetCamera(CameraType::UI), uiCam);
}

TEST(ScreenAdaptation, SafeAreaAnchorsLeaveRoomOnTallScreensWithoutInsets) {
    struct Case {
        int w, h;
        bool ignoreTop;
        float min, max;
    };
    // At 1080x2400 a top anchor of 0.96 leaves 4 percent, or 96 pixels, free even though the
    // device reports no insets. With ignoreTop the panel reaches the top again.
    for (const Case& c : {Case{1080, 1920, false, 0, 1}, Case{1080, 2400, false, 0, 0.96f}, Case{1080, 2400, true, 0, 1}}) {
        engine::Engine e;
        engine::Screen::SetSize(c.w, c.h);
        // The anchors are shared by the whole process, so without a reset the 1920 case's result
        // could be reused for the 2400 case.
        AdjustSafeArea::ResetSafeAnchors();
        auto* go = engine::GameObject::Create("panel");
        go->SetActive(false);  // fields are set before the component wakes, as a template's are
        auto* rect = go->AddComponent<engine::RectTransform>();
        go->AddComponent<AdjustSafeArea>()->ignoreTopAdjust = c.ignoreTop;
        go->SetActive(true);
        EXPECT_FLOAT_EQ(rect->anchorMin().y, c.min) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(rect->anchorMax().y, c.max) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(rect->anchorMax().x, 1);
    }
    // Leaves no anchors of this screen size behind for tests that run later in the process.
    AdjustSafeArea::ResetSafeAnchors();
}
