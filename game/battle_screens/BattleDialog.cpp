/*
 * Keeps the battle screen in step with the level: its number, the coins, the round nodes, the
 * progress bar and the icons of the wanted drinks. Show reads the state through the context's
 * BattleController and then subscribes to the event bus, whose events drive later redraws.
 * RefreshSmallProcess does the main work: it removes the old icons, redraws bar and nodes, and
 * starts a coroutine that creates the new icons and then notifies targetManager. Close and
 * OnDestroy both lead to Unsubscribe, so each listener added in Show needs its removal there.
 */
#include "game/battle_screens/BattleDialog.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle_screens/ExitGameDialog.h"
#include "game/battle_screens/GuideDialog.h"
#include "game/data/EventManager.h"
#include "game/data/UserDataManager.h"
#include "game/assets/InstInstance.h"
#include "game/audio/AudioManager.h"
#include "game/level/BattleController.h"
#include "game/level/Target.h"
#include "game/level/TargetsManager.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/CameraManager.h"
#include "game/ui/CoinText.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/LocalizedLabel.h"

namespace game {

void BattleDialog::Show() {
    // Comes before the subscriptions, so that handlers find battleController already set.
    Init();
    if (homeBtn) homeBtn->onClick().Add(CallBack(this, &BattleDialog::OnHomeBtnClick));
    EventManager& bus = EventManager::Instance();
    bus.OnAddListener(EventEnum::OnLoadNewSmallLevelTarget, this, &BattleDialog::RefreshSmallProcess);
    bus.OnAddListener(EventEnum::OnNextLevel, this, &BattleDialog::OnNextLevel);
    bus.OnAddListener(EventEnum::OnSmokeFly, this, &BattleDialog::SmokeEffect);
    bus.OnAddListener(EventEnum::OnCoinNumChange, this, &BattleDialog::InitCoinNum);
    subscribed_ = true;
}

void BattleDialog::Close() {
    if (closed()) return;
    Dialog<BattleDialogContext>::Close();
    Unsubscribe();
}

// A screen that goes with its scene without being closed must not stay on the bus.
void BattleDialog::OnDestroy() { Unsubscribe(); }

void BattleDialog::Unsubscribe() {
    // Close and OnDestroy may both get here: the flag lets the first one remove the listeners, and
    // nothing happens if Show never ran.
    if (!subscribed_) return;
    subscribed_ = false;
    // Built from the same object and method as in Show, so that it names the callback added there.
    if (homeBtn) homeBtn->onClick().Remove(CallBack(this, &BattleDialog::OnHomeBtnClick));
    EventManager& bus = EventManager::Instance();
    bus.OnRemoveListener(EventEnum::OnLoadNewSmallLevelTarget, this, &BattleDialog::RefreshSmallProcess);
    bus.OnRemoveListener(EventEnum::OnNextLevel, this, &BattleDialog::OnNextLevel);
    bus.OnRemoveListener(EventEnum::OnSmokeFly, this, &BattleDialog::SmokeEffect);
    bus.OnRemoveListener(EventEnum::OnCoinNumChange, this, &BattleDialog::InitCoinNum);
}

// Endless play is the level without rounds; the bar, the nodes and the caption all go by
// the round count.
bool BattleDialog::Endless() const { return battleController && battleController->CurSmallLevelSumNum == 0; }

void BattleDialog::Init() {
    targets.clear();
    // Must be set before the calls below, which read it. Without a context it is empty, and the
    // bar, nodes and icons are left alone.
    battleController = dialogContext ? dialogContext->BattleController : engine::Ref<BattleController>();
    InitBigLevel();
    InitCoinNum();
    InitProgress();
    RefreshSmallProcess();
}

void BattleDialog::InitBigLevel() {
    if (curLevelText) curLevelText->SetLocalization(UserDataManager::UserData().CurLevel);
}

void BattleDialog::InitCoinNum() {
    if (coinText) coinText->SetText(CoinText::Format(UserDataManager::UserData().CoinNum));
}

void BattleDialog::InitProgress() {
    if (!battleController) return;
    // Endless play has no rounds to count: the bar goes, rather than standing full (as
    // the template draws it) or as the last level left it.
    const bool rounds = !Endless();
    for (engine::Image* bar : {levelProcessImage.Get(), levelFillImage.Get()})
        if (bar) bar->gameObject().SetActive(rounds);
    if (!rounds) return;
    // n nodes have n - 1 gaps between them, so five rounds make both bars four spacings wide.
    const float w = static_cast<float>(battleController->CurSmallLevelSumNum * kNodeSpacing - kNodeSpacing);
    for (engine::Image* bar : {levelProcessImage.Get(), levelFillImage.Get()}) {
        if (!bar) continue;
        engine::RectTransform& r = bar->rectTransform();
        r.SetSizeDelta({w, r.sizeDelta().y});
    }
}

// Scales the fill along x to the share of gaps already passed: with five rounds, CurSmallLevel 2
// gives 2 / 4 = 0.5.
void BattleDialog::UpdateProgress() {
    if (!battleController || Endless() || !levelFillImage) return;
    const int c = battleController->CurSmallLevel, n = battleController->CurSmallLevelSumNum;
    // A single round has no gap, and n - 1 would be a zero divisor.
    float f = c == 0 || n <= 1 ? 0.0f : static_cast<float>(c) / static_cast<float>(n - 1);
    // Keeps a round index beyond the last from stretching the fill past full width.
    f = std::clamp(f, 0.0f, 1.0f);
    levelFillImage->transform().SetLocalScale({f, 1.0f, 1.0f});
}

void BattleDialog::RefreshSmallProcess() {
    // The old icons go first, so that those of the previous round do not stay beside the new ones.
    ClearTarget();
    UpdateProgress();
    if (!battleController) return;
    const int sum = battleController->CurSmallLevelSumNum, cur = battleController->CurSmallLevel;
    if (endLessModeText) endLessModeText->SetActive(Endless());
    for (size_t i = 0; i < smallLevelTexts.size(); ++i) {
        const int node = static_cast<int>(i);
        // Texts and images are separate lists, so a text may have no image at its index.
        engine::Image* image = i < smallLevelImages.size() ? smallLevelImages[i].Get() : nullptr;
        if (node < sum) {
            if (smallLevelTexts[i]) smallLevelTexts[i]->SetText(std::to_string(node + 1));
            if (image) {
                image->gameObject().SetActive(true);
                // Sprite 1 marks the current round, 2 the rounds before it and 0 those to come:
                // with cur 2, nodes 0 and 1 get sprite 2, node 2 gets sprite 1 and node 3 sprite
                // 0.
                image->SetSprite(levelProcessSprite[node == cur ? 1 : node < cur ? 2 : 0]);
            }
        } else if (image) {
            // Nodes beyond the round count are hidden; in endless play, where the count is 0, that
            // is all of them.
            image->gameObject().SetActive(false);
        }
    }
    // Creating icons can take a while, so the callback checks again that the screen, the manager
    // and the controller are there, and reads CurSmallLevel at that moment, not now.
    InitTarget([self = engine::Ref<BattleDialog>(this)] {
        if (self && self->targetManager && self->battleController)
            self->targetManager->AllTargetLoaded(self->battleController->CurSmallLevel);
    }).Forget(*this);
}

// Brings caption, coins and bar up to the new level, setting the bar's width before its fill.
// Nodes and icons are not touched here; RefreshSmallProcess redraws them on
// OnLoadNewSmallLevelTarget.
void BattleDialog::OnNextLevel() {
    InitBigLevel();
    InitCoinNum();
    InitProgress();
    UpdateProgress();
}

// loadSuccess is taken by value so that it lives in the coroutine frame across the awaits. It runs
// after the last icon is made, and not at all without a controller.
engine::Task<> BattleDialog::InitTarget(std::function<void()> loadSuccess) {
    if (!battleController) co_return;
    std::vector<engine::Task<>> creations;
    // The tasks are collected before any is awaited: this loop never suspends, so a change to
    // CurTargetDrink during a later wait cannot upset the iteration.
    for (const auto& [kind, num] : battleController->CurTargetDrink) creations.push_back(CreateTarget(kind, num));
    for (engine::Task<>& t : creations) co_await t;
    if (loadSuccess) loadSuccess();
}

engine::Task<> BattleDialog::CreateTarget(int type, int num) {
    // Without a manager the icons are placed under the screen itself.
    engine::Transform* parent = targetManager ? &targetManager->transform() : &transform();
    // Made before the co_await: temporaries inside a co_await expression are not safe here.
    engine::Task<engine::Ref<Target>> pending = InstInstance::Instantiate<Target>(kTargetAddress, parent);
    engine::Ref<Target> target = co_await pending;
    if (!target) throw std::runtime_error(std::string("battle screen: no \"") + kTargetAddress + "\" icon");
    // Init comes before push_back, so SmokeEffect finds only icons whose drink and count are set.
    target->Init(static_cast<DrinkType>(type), num);
    targets.push_back(target);
}

// An icon may already be gone, so each reference is tested before use; the list is then emptied
// for the next round's icons.
void BattleDialog::ClearTarget() {
    for (const engine::Ref<Target>& t : targets)
        if (t) t->DestroyThis();
    targets.clear();
}

void BattleDialog::OnHomeBtnClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->OpenOrCloseBgm(false);
    auto ctx = std::make_shared<ExitGameDialogCtx>();
    // The exit dialog is given the current round index, or 0 when there is no controller.
    ctx->CurSmallLevel = battleController ? battleController->CurSmallLevel : 0;
    DialogUtil::ShowDialog<ExitGameDialog>(ctx, DialogShowOption::kToast);
    DialogUtil::CloseDialog<GuideDialog>();
}

// Finds the world point that belongs to a drink's icon and passes it to `action`. The first icon
// of that drink with a count other than 0 is used; its position is taken as a screen point, and a
// ray from the main camera through it looks for a hit. Without a camera, an action or a hit,
// nothing is called.
void BattleDialog::SmokeEffect(SmokeFlyAction action, DrinkType drinkType) {
    // Far off the screen; this value stays when no icon matches.
    glm::vec3 point{-9999.0f};
    for (const engine::Ref<Target>& t : targets)
        if (t && t->drinkType() == drinkType && t->curNum() != 0) {
            point = t->transform().position();
            break;
        }
    CameraManager* cameras = CameraManager::Instance();
    engine::Camera* camera = cameras ? cameras->mainCamera.Get() : nullptr;
    if (!camera || !action) return;
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(point));
    // Only colliders on the "Ray" layer count, at any distance. The point handed on lies 2 units
    // above the hit.
    if (auto hit = engine::Physics::Raycast(ray, std::numeric_limits<float>::infinity(), engine::LayerMask::Get({"Ray"})))
        action(hit->point + glm::vec3(0.0f, 2.0f, 0.0f), nullptr);
}

}  // namespace game
