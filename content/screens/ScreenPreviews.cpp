/*
 * Turns short lists of dialog addresses into loadable preview scenes. RegisterScreenPreviews
 * registers the dialog templates and stores one layer list per scene name; no dialog is
 * instantiated until the registry runs the stored builder. Build then fills in the sample player
 * data, sets up either the board's stage or a plain camera and backdrop, and shows the layers from
 * back to front. Battle and guide contexts are made during that build because they need objects
 * living in the scene, while the end-of-level contexts are made at registration and shared by
 * repeated builds.
 */
#include "content/screens/ScreenPreviews.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/board/BoardStage.h"
#include "content/screens/BattleTemplates.h"
#include "content/screens/GuideTemplates.h"
#include "content/screens/HallTemplates.h"
#include "content/screens/LevelEndTemplates.h"
#include "content/screens/ScreenStyle.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ConfigManager.h"
#include "game/data/UserDataManager.h"
#include "game/assets/AssetLoadPipeline.h"
#include "game/assets/InstInstance.h"
#include "game/level/BattleController.h"
#include "game/ui/BattleDialogContext.h"
#include "game/ui/Dialog.h"
#include "game/battle_screens/UIPropView.h"
#include "game/level/Desk.h"
#include "game/ui/GameEndDialogCtx.h"
#include "game/ui/GuideDialogCtx.h"

namespace game::content {

namespace {

using engine::GameObject;

// One dialog in a preview's stack. A null context is passed to the dialog as it is, except for the
// battle and guide dialogs, where Build puts its own in place of whatever is given here.
struct Layer {
    std::string address;
    std::shared_ptr<DialogContext> context;
    // Run on the shown dialog (a press, say), for screens whose look follows the player.
    std::function<void(GameObject&)> then = {};
};

// A battle screen in the second of three rounds with two targets (its icons come
// through the instantiation library, started here when the tool has not).
std::shared_ptr<BattleDialogContext> BattleContext(engine::Scene& scene) {
    if (!InstInstance::IsReady()) InstInstance::Init(-1, std::make_shared<AssetLoadPipeline>());
    ConfigManager::Instance().Init();  // the icons read the figure kinds' table
    auto* controller = GameObject::CreateIn(scene, "Battle")->AddComponent<BattleController>();
    // The round index counts from zero, so 1 out of a sum of 3 is the second round.
    controller->CurSmallLevelSumNum = 3;
    controller->CurSmallLevel = 1;
    controller->CurTargetDrink = {{0, 2}, {3, 5}, {5, 1}};
    controller->desk = GameObject::Create("Desk", &controller->transform())->AddComponent<Desk>();
    auto ctx = std::make_shared<BattleDialogContext>();
    ctx->BattleController = engine::Ref<BattleController>(controller);
    return ctx;
}

// The guide's hand gliding from the first desk slot (over the board's stage).
std::shared_ptr<GuideDialogCtx> GuideContext(engine::Scene& scene) {
    auto* controller = GameObject::CreateIn(scene, "Battle")->AddComponent<BattleController>();
    controller->desk = GameObject::Create("Desk", &controller->transform())->AddComponent<Desk>();
    auto ctx = std::make_shared<GuideDialogCtx>();
    ctx->Controller = engine::Ref<BattleController>(controller);
    return ctx;
}

// The sample values go into the manager's own player data through a reference, before any dialog
// is instantiated, so a dialog that reads them while being shown finds them set.
void Build(engine::Scene& scene, const std::vector<Layer>& layers) {
    UserData& user = UserDataManager::UserData();
    user.CurLevel = 7;
    user.CoinNum = 12345;
    user.PhysicalPower = 4;
    user.RocketProp = 2;

    // The guide points at places on the board, so it stands on the board's stage.
    const bool onStage = std::any_of(layers.begin(), layers.end(), [](const Layer& l) { return l.address == "Dialog/GuideDialog"; });
    if (onStage) {
        BuildBoardStage(scene);
    } else {
        GameObject* cam = GameObject::CreateIn(scene, "UICamera");
        cam->AddComponent<engine::Camera>()->SetBackgroundColor(style::kBackdrop);
        GameObject* back = GameObject::CreateIn(scene, "Backdrop");
        // Dialog canvases are numbered from 1 upwards, so -10 keeps the backdrop behind them all.
        back->AddComponent<engine::Canvas>()->SetSortOrder(-10);
        style::Panel(back->transform(), "Backdrop", {0.5f, 0.5f}, {0, 0}, {0, 0}, style::kBackdrop, 0)->rectTransform().Stretch(0);
    }

    engine::AssetRegistry& assets = engine::Engine::Get().assets();
    int order = 0;
    for (const Layer& layer : layers) {
        // An address that fails to load or instantiate is skipped, so the rest of the stack still
        // shows; a mistyped address therefore gives an emptier scene and no error from here.
        auto tmpl = assets.Load<engine::ObjectTemplate>(layer.address);
        if (!tmpl) continue;
        GameObject* go = tmpl->Instantiate(nullptr);
        if (!go) continue;
        // The counter moves only for roots that carry a canvas. In "Setting" the start dialog gets
        // 1 and the settings dialog 2, which puts the later layer on top.
        if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->SetSortOrder(++order);
        std::shared_ptr<DialogContext> context = layer.context;
        if (layer.address == "Dialog/BattleDialog") context = BattleContext(scene);
        if (layer.address == "Dialog/GuideDialog") context = GuideContext(scene);
        if (auto* dialog = go->GetComponent<Dialog<>>()) dialog->ShowWithContext(context);
        // This comes after ShowWithContext, so the hook works on a dialog that already has its
        // context.
        if (layer.then) layer.then(*go);
    }
}

std::shared_ptr<GameEndDialogCtx> EndContext(bool win) {
    auto ctx = std::make_shared<GameEndDialogCtx>();
    ctx->IsWin = win;
    ctx->RewardCoinNum = win ? 30 : 0;
    ctx->PhysicalPower = -1;
    return ctx;
}

// The lambda keeps its own copy of the layers, since the builder runs after this call has
// returned. Copying a layer copies the pointer to its context, not the context itself.
void Add(engine::AssetRegistry& assets, const std::string& name, std::vector<Layer> layers) {
    assets.RegisterScene("Preview/" + name, "Preview/" + name, [layers](engine::Scene& scene) { Build(scene, layers); });
}

}  // namespace

// Build looks dialogs up by address when a scene is loaded, so a new preview needs its template
// registered here as well as its Add line.
void RegisterScreenPreviews(engine::AssetRegistry& assets) {
    RegisterHallTemplates(assets);
    RegisterLevelEndTemplates(assets);
    RegisterBattleTemplates(assets);
    RegisterGuideTemplates(assets);
    Add(assets, "Battle", {{"Dialog/BattleDialog", nullptr}});
    // The prop bar aiming the hammer: its tip and close button instead of the buttons.
    Add(assets, "Aim", {{"Dialog/BattleDialog", nullptr, [](GameObject& screen) {
                             if (auto* bar = screen.GetComponentInChildren<UIPropView>()) {
                                 bar->UpdateState();  // the buttons know their state before their first frame
                                 bar->OnClick(2);
                             }
                         }}});
    Add(assets, "Guide", {{"Dialog/GuideDialog", nullptr}});
    Add(assets, "Start", {{"Dialog/StartDialog", nullptr}});
    Add(assets, "Setting", {{"Dialog/StartDialog", nullptr}, {"Dialog/SettingDialog", nullptr}});
    Add(assets, "Language", {{"Dialog/StartDialog", nullptr}, {"Dialog/LanguageDialog", nullptr}});
    Add(assets, "Victory", {{"Dialog/GameEndDialog", EndContext(true)}});
    Add(assets, "Defeat", {{"Dialog/GameEndDialog", EndContext(false)}});
    Add(assets, "Exit", {{"Dialog/ExitGameDialog", nullptr}});
    Add(assets, "Revive", {{"Dialog/ReviveDialog", nullptr}});
}

}  // namespace game::content
