/*
 * Plays board events in the headless BoardScene and checks what a player would see of them: figure
 * animations, pooled effects, vanishing keys, obstacles and the rising tips. Tests set up pieces
 * through the fixture or the engine, trigger one event, then move time on by hand and read the
 * components. Nothing advances between ticks, so a state can be checked at a chosen frame. Advance
 * rounds its seconds to whole frames of 1/30 s.
 */
#include "content/BoardSceneKit.h"

#include <cmath>
#include <set>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle_screens/WinTipDialog.h"
#include "game/board/AnimationController.h"
#include "game/board/EffectBase.h"

namespace game::scenetest {
namespace {

using BoardEffects = BoardScene;

TEST_F(BoardEffects, TwoConditionsInOneFrameLeaveOnlyTheSecondTrigger) {
    Tray* tray = DeskTray("B", {0.0f, 0.42f, -5.6f});
    AnimationController* controller = tray->Drinks()[0]->AnimationController();
    ASSERT_NE(controller, nullptr);
    e.Tick(kFrame);  // started: it found its state machine
    engine::Animator& animator = *controller->animator;
    // Both calls fall between two ticks, so the animator has consumed neither trigger. The second
    // call has to withdraw the first, or Victory would still be pending at the next tick.
    controller->ChangeCondition(EnAnimationType::Victory);
    controller->ChangeCondition(EnAnimationType::Idle_c);
    EXPECT_FALSE(animator.IsTriggerSet("Victory"));
    EXPECT_TRUE(animator.IsTriggerSet("Idle_c"));
    e.Tick(kFrame);
    EXPECT_EQ(animator.currentState(), "Idle_c");
}

TEST_F(BoardEffects, RandomIdleNeverPicksTheSixthIdle) {
    std::set<EnAnimationType> seen;
    // With five equally likely idles, the chance that 400 draws miss a given one is 0.8^400, about
    // 10^-39. Comparing the whole set shows both that the five occur and that no other does.
    for (int i = 0; i < 400; ++i) seen.insert(AnimationController::RandomIdle());
    EXPECT_EQ(seen, (std::set<EnAnimationType>{EnAnimationType::Idle_a, EnAnimationType::Idle_b, EnAnimationType::Idle_c,
                                                EnAnimationType::Idle_d, EnAnimationType::Idle_e}));
}

TEST_F(BoardEffects, ClearedTrayFiguresCheer) {
    Put("AAAAA", 3, 0);
    Tray* tray = DeskTray("A", {0.0f, 0.42f, -5.6f});
    // The single A goes next to a tray of five, and together they make the full tray at (3,0).
    tray->PlaceOn(Cell(3, 1));
    // Nine frames on, the tray still stands in its cell and its figures can be examined; the lid
    // box is checked twelve frames later.
    Advance(0.3);
    Tray* full = Cell(3, 0).GetTray();
    ASSERT_NE(full, nullptr);
    for (const auto& d : full->Drinks()) EXPECT_EQ(d->AnimationController()->animator->currentState(), "Victory");
    Advance(0.4);
    EXPECT_TRUE(full->packBox->activeSelf()) << "the lid box closes over it";
}

// The pool hands the same effect out again once it has recycled itself.
TEST_F(BoardEffects, EffectRecyclesOnTheFirstFrameTwoSecondsAfterItStarted) {
    // Instantiation finishes over later frames, so the result may be read only after ticking until
    // it is done.
    auto first = InstInstance::Instantiate<EffectBase>("ConfettiDirectionalRainbow");
    while (!first.IsDone()) e.Tick(kFrame);
    EffectBase* effect = first.Result().Get();
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->particle.size(), 1u);
    effect->PlayEffect();
    EXPECT_TRUE(effect->particle[0]->isPlaying());
    // Seven ticks make 1.75 s and the eighth exactly 2 s. A quarter is exact in binary, whereas
    // sums of 1/30 could land on either side of the limit.
    for (int i = 0; i < 7; ++i) e.Tick(0.25f);  // quarter seconds add up exactly
    EXPECT_TRUE(effect->gameObject().activeSelf());
    e.Tick(0.25f);
    EXPECT_FALSE(effect->gameObject().activeSelf()) << "stopped and pooled";
    EXPECT_FALSE(effect->particle[0]->isPlaying());

    auto again = InstInstance::Instantiate<EffectBase>("ConfettiDirectionalRainbow");
    while (!again.IsDone()) e.Tick(kFrame);
    // The same address shows that the object came back from the pool and was not built anew.
    EXPECT_EQ(again.Result().Get(), effect);
}

TEST_F(BoardEffects, HitOccupantShowsItsEffectsWhereItStands) {
    // A bare StuffBase with no template behind it, so its position has to be set by hand before it
    // is destroyed.
    auto* box = engine::GameObject::Create("Occupant")->AddComponent<StuffBase>();
    box->transform().SetPosition(Cell(1, 2).GridPos());
    box->DestroyThis({});
    Advance(0.2);
    int found = 0;
    // The test holds no pointer to the effects, so it searches the active components for playing
    // ones. A recycled effect is inactive and would not be met.
    e.ForEachActiveComponent([&](engine::Component& c) {
        if (auto* fx = dynamic_cast<EffectBase*>(&c); fx && fx->IsPlaying()) {
            ++found;
            EXPECT_LT(glm::distance(fx->transform().position(), Cell(1, 2).GridPos() + box->effectOffset), 1e-4f);
        }
    });
    EXPECT_EQ(found, 2);  // "Bang" and the confetti
}

TEST_F(BoardEffects, UsedKeysPuffAwayAndAnAllKeyTrayGoes) {
    Tray* mixed = Put("AK", 0, 0);
    // Held by Ref because DestroyKey destroys this tray: the Ref then tests false, where a plain
    // pointer would dangle. The mixed tray survives and can stay a pointer.
    engine::Ref<Tray> keys = Put("KK", 0, 2);
    // Taken before DestroyKey, which drops the key from Drinks() at once while the object lives on
    // until it has shrunk away.
    engine::Ref<Drink> key = mixed->Drinks()[1].Get();
    mixed->DestroyKey();
    keys->DestroyKey();
    EXPECT_EQ(mixed->Drinks().size(), 1u);
    EXPECT_FALSE(keys) << "a tray of only keys is gone";
    Advance(0.3);
    ASSERT_TRUE(key);
    EXPECT_LT(key->transform().localScale().x, 0.8f) << "shrinking";
    Advance(0.3);
    EXPECT_FALSE(key);
}

TEST_F(BoardEffects, LayoutPutsItsObstaclesInTheirCellsAndNothingElsewhere) {
    // Row ids count from 1 and are followed by four columns, while cells count from 0. "Box|3" in
    // row 1, second column, is Cell(0, 1) with 3 hits, and "LockBox|1" in row 2, last column, is
    // Cell(1, 3).
    ConfigManager::Instance().StuffConfigData = {{1, "", "Box|3", "", ""}, {2, "Grass|1", "", "", "LockBox|1"}};
    // The fixture has already built the bench without this layout, so it is built again to read
    // the new table.
    auto built = bench.Init();
    while (!built.IsDone()) e.Tick(kFrame);
    Advance(0.2);
    ASSERT_NE(Cell(0, 1).GetStuff(), nullptr);
    EXPECT_EQ(Cell(0, 1).GetStuff()->Type(), StuffType::Box);
    EXPECT_EQ(Cell(0, 1).GetStuff()->ObsDestroyNum(), 3);
    EXPECT_LT(glm::distance(Cell(0, 1).GetStuff()->transform().position(), Cell(0, 1).GridPos()), 1e-4f);
    EXPECT_TRUE(Cell(1, 0).CanTakeTray()) << "grass takes trays";
    EXPECT_EQ(Cell(1, 3).GetStuff()->Type(), StuffType::LockBox);
    int obstacles = 0;
    for (const auto& row : bench.Grids())
        for (const auto& cell : row) obstacles += cell->GetStuff() ? 1 : 0;
    // Box, Grass and LockBox: grass counts as an obstacle although it accepts trays.
    EXPECT_EQ(obstacles, 3);
}

TEST_F(BoardEffects, EliminateTipWithNoTargetIconStillRisesAndCloses) {
    auto ctx = std::make_shared<WinTipDialogCtx>();
    ctx->tipText = "+1";
    ctx->iconId = 3;
    ctx->origin = Cell(2, 2).GridPos();
    WinTipDialog* tip = DialogUtil::ShowDialog<WinTipDialog>(ctx, DialogShowOption::kToast);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tipText->text(), "+1");
    // Read before the first tick, while the tip is still at its starting height.
    const float startY = tip->content->anchoredPosition().y;
    Advance(0.4);
    EXPECT_GT(tip->content->anchoredPosition().y, startY + 100.0f);
    Advance(0.4);
    EXPECT_FALSE(DialogUtil::IsDialogShowing<WinTipDialog>());
}

TEST_F(BoardEffects, EliminateTipAppearsWhereItsTrayStandsOnTheScreen) {
    auto ctx = std::make_shared<WinTipDialogCtx>();
    ctx->tipText = "+1";
    ctx->origin = Cell(4, 0).GridPos();  // off the screen's centre, so an offset shows
    WinTipDialog* tip = DialogUtil::ShowDialog<WinTipDialog>(ctx, DialogShowOption::kToast);
    ASSERT_NE(tip, nullptr);
    e.Tick(kFrame);
    const glm::vec3 tray = camera->WorldToScreenPoint(ctx->origin);
    // The local origin of the content, taken to screen pixels, to compare with the cell's point as
    // the camera projects it.
    const glm::vec4 shown = tip->content->LocalToScreen() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(shown.x, tray.x, 2.0f);
    // Looser than the 2 pixels sideways, because the tick above has already moved the tip
    // vertically.
    EXPECT_LT(std::abs(shown.y - tray.y), 40.0f) << "started at the tray, one frame into its rise";
}

TEST_F(BoardEffects, TwoClearedTraysShowTwoTipsAtOnce) {
    for (int i = 0; i < 2; ++i) {
        auto ctx = std::make_shared<WinTipDialogCtx>();
        ctx->tipText = "+1";
        DialogUtil::ShowDialog<WinTipDialog>(ctx, DialogShowOption::kToast);
    }
    // Checked before any tick: the second toast neither replaces the first nor waits for it to
    // close.
    EXPECT_EQ(DialogUtil::dialogQueue().size(), 2u);
    Advance(0.8);
    EXPECT_TRUE(DialogUtil::dialogQueue().empty());
}

}  // namespace
}  // namespace game::scenetest
