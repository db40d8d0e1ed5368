/*
 * Checks the pipeline that loads dialogs from asset templates, by showing dialogs through
 * DialogUtil. SetUp registers one usable template and one without a dialog on its root, and
 * DialogA has none, so the success path and both failures are reached. The camera for a dialog's
 * canvas is found by layer or by a function set on the pipeline.
 */
#include <gtest/gtest.h>

#include "DialogTestKit.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "game/ui/DefaultDialogPipeline.h"
#include "game/ui/IDialogOpenWidget.h"

using namespace game;
using namespace dialogtest;

namespace {
// Sits beside the dialog on the root object and counts how often opening the dialog calls the
// widget.
class Opening : public engine::Component, public IDialogOpenWidget {
public:
    int shown = 0;
    void Show() override { ++shown; }
};
}  // namespace

class DefaultDialogPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogUtil::Destroy();
        // No pipeline is passed, yet the dialogs below come from the registered templates: the
        // default pipeline is in use.
        DialogUtil::Startup(nullptr);
        // The key is "Dialog/" plus the class name without its namespace.
        e.assets().RegisterTemplate("Dialog/DialogB", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("DialogB", parent);
            go->AddComponent<engine::Canvas>();
            go->AddComponent<DialogB>();
            go->AddComponent<Opening>();
            return go;
        });
        e.assets().RegisterTemplate("Dialog/DialogZ", [](engine::Transform* parent) {
            return engine::GameObject::Create("no dialog here", parent);
        });
    }
    void TearDown() override { DialogUtil::Destroy(); }
    engine::Engine e;
};

TEST_F(DefaultDialogPipelineTest, LoadsTheTemplateByClassNameDrawsWithTheUiCameraAndDestroysOnClose) {
    auto* uiGo = engine::GameObject::Create("uiCam");
    uiGo->SetLayer(engine::Layers::UI);
    auto* uiCam = uiGo->AddComponent<engine::Camera>();
    engine::GameObject::Create("main")->AddComponent<engine::Camera>();

    Dialog<>* d = DialogUtil::ShowDialog<DialogB>(DialogShowOption::kStack);
    ASSERT_NE(d, nullptr);
    auto* canvas = d->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->worldCamera(), uiCam);
    EXPECT_EQ(d->GetComponent<Opening>()->shown, 1);

    // A canvas that already has a camera keeps it; the pipeline's function wins over the layer.
    auto pipe = std::make_shared<DefaultDialogPipeline>();
    auto* other = engine::GameObject::Create("other")->AddComponent<engine::Camera>();
    pipe->GetUICameraFunc = [other] { return other; };
    EXPECT_EQ(pipe->GetRenderCamera(), other);
    d->Init(other);
    EXPECT_EQ(canvas->worldCamera(), uiCam);

    // Fetched before the close, because d goes away together with its object.
    engine::GameObject* root = &d->gameObject();
    d->Close();
    EXPECT_FALSE(engine::IsValid(root));
}

TEST_F(DefaultDialogPipelineTest, MissingTemplatesAndTemplatesWithoutADialogAreLoggedNotThrown) {
    std::vector<std::string> errors;
    engine::log::Capture cap([&](auto, const std::string& s) { errors.push_back(s); });
    EXPECT_EQ(DialogUtil::ShowDialog<DialogA>(nullptr, DialogShowOption::kStack), nullptr);
    EXPECT_EQ(DialogUtil::ShowDialog<DialogZ>(DialogShowOption::kStack), nullptr);
    // Each failed show logs three errors: 0 to 2 belong to DialogA, 3 to 5 to DialogZ.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0], "dialog template 'Dialog/DialogA' is not registered");
    EXPECT_EQ(errors[3], "dialog template 'Dialog/DialogZ' has no dialog on its root");
    EXPECT_EQ(errors[4], "no find dialog => dialogtest::DialogZ");
    EXPECT_TRUE(DialogUtil::dialogQueue().empty());
    // This test creates no camera, so the search by layer has nothing to find.
    EXPECT_EQ(DefaultDialogPipeline::FindUICameraByLayer("UI"), nullptr);
}
