#include <gtest/gtest.h>

#include "LevelTestKit.h"
#include "content/board/BoardTemplates.h"
#include "game/board/EffectBase.h"
#include "game/level/BoxObs.h"
#include "game/level/LockBoxObs.h"

namespace game::leveltest {
namespace {

using ObstacleTest = LevelTest;

TEST_F(ObstacleTest, BoxWithThreeHitsWearsDownAndBreaksAtTheThird) {
    Level("0,0,9,,0\n");
    Start();
    auto* box = static_cast<BoxObs*>(Obstacle("Box", 3, 2, 1));
    engine::Ref<BoxObs> alive = box;
    EXPECT_EQ(box->VisibleStage(), 2);
    bool broken = false;
    for (int expected : {1, 0}) {
        box->DestroyThis([&] { broken = true; });
        Advance(0.6);
        EXPECT_EQ(box->VisibleStage(), expected);
        EXPECT_EQ(box->ObsDestroyNum(), expected + 1);
    }
    EXPECT_EQ(ctrl->SumRemoveNum(), 0);
    box->DestroyThis([&] { Cell(2, 1).SetStuff(nullptr); broken = true; });
    Advance(0.6);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(broken);
    EXPECT_EQ(ctrl->SumRemoveNum(), 1);
    EXPECT_TRUE(Cell(2, 1).CanTakeTray());
}

// The effects playing, by where they stand.
std::vector<glm::vec3> PlayingEffects(engine::Engine& e) {
    std::vector<glm::vec3> at;
    e.ForEachActiveComponent([&](engine::Component& c) {
        if (auto* fx = dynamic_cast<EffectBase*>(&c); fx && fx->IsPlaying()) at.push_back(fx->transform().position());
    });
    return at;
}

TEST_F(ObstacleTest, EveryHitAndOpeningPlaysTheBreakEffectsAtTheObstacle) {
    content::RegisterBoardTemplates(engine.assets());  // "Bang" and the confetti
    Level("0,0,9,,0\n");
    Start();
    struct Case {
        const char* kind;
        int hits;
        double seconds;  // until the effects play
        float rise;      // above the obstacle's effect point
    };
    for (const Case& c : {Case{"Box", 3, 0.9, 0.0f}, Case{"Box", 1, 0.9, 0.0f}, Case{"Grass", 1, 0.4, 0.0f},
                          Case{"LockBox", 1, 0.9, LockBoxObs::kEffectRise}}) {
        SCOPED_TRACE(c.kind);
        StuffBase* obstacle = Obstacle(c.kind, c.hits, 2, 1);
        const glm::vec3 expected = Cell(2, 1).GridPos() + obstacle->effectOffset + glm::vec3(0.0f, c.rise, 0.0f);
        EXPECT_TRUE(PlayingEffects(engine).empty());
        obstacle->DestroyThis([this] { Cell(2, 1).SetStuff(nullptr); });
        Advance(c.seconds);
        const std::vector<glm::vec3> playing = PlayingEffects(engine);
        ASSERT_EQ(playing.size(), 2u);
        for (const glm::vec3& p : playing) EXPECT_LT(glm::distance(p, expected), 1e-3f);
        Advance(3.0);  // the effects run out and go back to their pool
        if (Cell(2, 1).GetStuff()) engine::Destroy(&Cell(2, 1).GetStuff()->gameObject());
        Cell(2, 1).SetStuff(nullptr);
    }
}

TEST_F(ObstacleTest, ABoxTellsOfEachHitItSurvivesAsItHappens) {
    Level("0,0,9,,0\n");
    Start();
    auto* box = static_cast<BoxObs*>(Obstacle("Box", 2, 1, 1));
    std::vector<GridIndex> hits;
    box->onHit.Add(CallBack<GridIndex>([&](const GridIndex& i) { hits.push_back(i); }));
    box->DestroyThis({});
    Advance(0.4);
    EXPECT_TRUE(hits.empty());  // the hit lands after the shake's first half second
    Advance(0.2);
    EXPECT_EQ(hits, (std::vector<GridIndex>{{1, 1}}));
    box->DestroyThis({});
    Advance(0.6);
    EXPECT_EQ(hits.size(), 1u);  // the breaking hit is the box's removal instead
}

TEST_F(ObstacleTest, ClearedTrayHitsOnlyTheBoxesBesideIt) {
    Level("0,0,9,,0\n");
    Start();
    auto* beside = static_cast<BoxObs*>(Obstacle("Box", 2, 1, 1));
    auto* diagonal = static_cast<BoxObs*>(Obstacle("Box", 2, 1, 2));
    Put("AAAAA", 2, 1);
    Drop("A", 3, 1);
    Advance(2.0);
    EXPECT_EQ(beside->ObsDestroyNum(), 1);
    EXPECT_EQ(diagonal->ObsDestroyNum(), 2);
}

TEST_F(ObstacleTest, ClearingATrayOnGrassRemovesTheGrass) {
    Level("0,102,1,,0\n0,0,5,,0\n", "RowID,Col1,Col2,Col3,Col4\n3,,,Grass|1,\n");
    Start();
    ASSERT_NE(Cell(2, 2).GetStuff(), nullptr);
    Put("AAAAA", 2, 2);
    Drop("A", 2, 3);
    Advance(2.0);
    EXPECT_FALSE(Cell(2, 2).GetStuff());
    // The grass target is met; the cleared group and the grass both pay.
    EXPECT_EQ(ctrl->CurTargetDrink, (std::map<int, int>{{0, 4}}));
    EXPECT_EQ(ctrl->SumRemoveNum(), 2);
}

TEST_F(ObstacleTest, KeysOpenTheNearestLockBoxThenVanishFromBoardAndDesk) {
    Level("0,0,5,,0\n", "RowID,Col1,Col2,Col3,Col4\n1,LockBox|1,,,\n2,,,,\n3,,,,\n4,,,,\n5,,,,\n6,,,,LockBox|1\n");
    Start();
    ASSERT_EQ(ctrl->TotalLockBoxCount, 2);
    engine::Ref<StuffBase> near = Obstacle("LockBox", 1, 0, 0);
    engine::Ref<StuffBase> far = Obstacle("LockBox", 1, 5, 3);
    Put("KKKKK", 2, 0);
    Drop("K", 3, 0);
    Advance(1.8);
    EXPECT_TRUE(static_cast<LockBoxObs*>(near.Get())->IsOpening());
    EXPECT_FALSE(static_cast<LockBoxObs*>(far.Get())->IsOpening());
    // It holds its cell while it opens.
    EXPECT_FALSE(Cell(0, 0).CanTakeTray());
    Advance(1.1);
    EXPECT_FALSE(near);
    EXPECT_EQ(ctrl->TotalLockBoxCount, 1);
    EXPECT_TRUE(ctrl->CurTargetDrinkDataBase.contains(static_cast<int>(DrinkType::Key)));

    Tray* mixed = Put("AKK", 0, 2);
    // The desk's last tray holds only keys.
    Tray* onlyKeys = desk->trays()[2].Get();
    onlyKeys->SetDrinks({});
    onlyKeys->CreateADrink("Key");
    engine::Ref<Tray> keysGone = onlyKeys;

    Put("KKKKK", 4, 3);
    Drop("K", 3, 3, 1);
    Advance(3.0);
    EXPECT_FALSE(far);
    EXPECT_EQ(ctrl->TotalLockBoxCount, 0);
    EXPECT_FALSE(ctrl->CurTargetDrinkDataBase.contains(static_cast<int>(DrinkType::Key)));
    EXPECT_EQ(Letters(*mixed), "A");
    // The keys-only tray went and counted as placed: it was the last, so a new batch
    // came, without keys.
    EXPECT_FALSE(keysGone);
    ASSERT_EQ(desk->trayNum(), 3);
    for (const auto& t : desk->trays()) {
        if (!t) continue;
        EXPECT_EQ(Letters(*t).find('K'), std::string::npos);
    }
    int openTips = 0;
    for (const auto& t : tips) openTips += t.tipType == TipType::OpenBox;
    EXPECT_EQ(openTips, 2);
}

TEST_F(ObstacleTest, KeyGroupWithoutAClosedLockBoxStopsTheKeys) {
    Level("0,0,5,,0\n", "RowID,Col1,Col2,Col3,Col4\n1,LockBox|1,,,\n2,,,,\n3,,,,\n4,,,,\n5,,,,\n6,,,,\n");
    Start();
    // The layout's lock box stands in its cell; take it away so none is left closed.
    ASSERT_NE(Cell(0, 0).GetStuff(), nullptr);
    engine::Destroy(&Cell(0, 0).GetStuff()->gameObject());
    ctrl->OnOpenBox(DrinkType::Key, {3, 3});
    EXPECT_EQ(ctrl->TotalLockBoxCount, 0);
    // No closed lock box is left for a key to open: the supply deals no more keys.
    EXPECT_FALSE(ctrl->CurTargetDrinkDataBase.contains(static_cast<int>(DrinkType::Key)));
    EXPECT_EQ(ctrl->LockBoxesOpened(), 0);
}

}  // namespace
}  // namespace game::leveltest
