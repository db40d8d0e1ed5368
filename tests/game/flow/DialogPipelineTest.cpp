/*
 * Checks how the dialog pipeline turns a dialog type into a live screen. The fixture registers one
 * template, "Dialog/ReviveDialog", whose factory logs each request and builds an object carrying
 * both the dialog and a widget that counts its showings. The tests load, open and close through
 * the pipeline, then read the log, the counter and the object's validity. StartDialog gets no
 * template here and so gives the failure case.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/flow/DialogPipeline.h"
#include "game/ui/CameraManager.h"
#include "game/ui/Dialog.h"
#include "game/ui/IDialogOpenWidget.h"

using namespace engine;

namespace dialogs {
class ReviveDialog : public game::Dialog<void> {};
class StartDialog : public game::Dialog<void> {};
}  // namespace dialogs

namespace {
struct Opening : Component, game::IDialogOpenWidget {
    int shown = 0;
    void Show() override { ++shown; }
};

struct DialogPipelineTest : ::testing::Test {
    Engine e;
    // Declared after the engine, so it is built once an engine exists and destroyed before that
    // engine goes.
    game::DialogPipeline pipeline;
    std::vector<std::string> requested;
    DialogPipelineTest() {
        e.assets().RegisterTemplate("Dialog/ReviveDialog", [this](Transform* parent) {
            requested.push_back("Dialog/ReviveDialog");
            GameObject* g = GameObject::Create("ReviveDialog", parent);
            g->AddComponent<dialogs::ReviveDialog>();
            g->AddComponent<Opening>();
            return g;
        });
    }
};
}  // namespace

TEST_F(DialogPipelineTest, LoadsANewCopyOfTheDialogsTemplate) {
    game::Dialog<void>* first = pipeline.LoadDialog(game::DialogType::Of<dialogs::ReviveDialog>());
    game::Dialog<void>* second = pipeline.LoadDialog(game::DialogType::Of<dialogs::ReviveDialog>());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<dialogs::ReviveDialog*>(first), nullptr);
    EXPECT_EQ(requested.size(), 2u);
}

TEST_F(DialogPipelineTest, ADialogWithoutATemplateIsAnError) {
    int errors = 0;
    // The comparison adds 0 or 1, so the sum counts messages at error level or above; a warning
    // would leave it unchanged.
    log::Capture capture([&](spdlog::level::level_enum l, const std::string&) { errors += l >= spdlog::level::err; });
    EXPECT_EQ(pipeline.LoadDialog(game::DialogType::Of<dialogs::StartDialog>()), nullptr);
    EXPECT_EQ(errors, 1);
}

TEST_F(DialogPipelineTest, OpeningPlaysTheOpeningEffectAndClosingDestroysTheScreen) {
    game::Dialog<void>* dialog = pipeline.LoadDialog(game::DialogType::Of<dialogs::ReviveDialog>());
    ASSERT_NE(dialog, nullptr);
    pipeline.OpenDialog(*dialog);
    EXPECT_EQ(dialog->GetComponent<Opening>()->shown, 1);
    // Taken before closing, since the dialog itself must not be touched once its object is
    // destroyed.
    GameObject* screen = &dialog->gameObject();
    pipeline.CloseDialog(*dialog);
    EXPECT_FALSE(IsValid(screen));
}

TEST_F(DialogPipelineTest, DialogsAreDrawnByTheSceneUiCamera) {
    EXPECT_EQ(pipeline.GetRenderCamera(), nullptr);  // no camera registry in this scene
    // The registry is created only now, so the same pipeline object has to find it on a later call
    // and cannot keep its first null answer.
    auto* cameras = GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    Camera* ui = GameObject::Create("UICamera")->AddComponent<Camera>();
    cameras->uiCamera = ui;
    EXPECT_EQ(pipeline.GetRenderCamera(), ui);
}
