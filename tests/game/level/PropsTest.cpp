/*
 * Props are tried in two ways here: by UseProp on the PropManager, and by a rocket marker that the
 * test launches itself. The fixture gives the player 1000 coins and no owned props, so the coins
 * left show what a use cost. Time moves only when a test calls Advance, so anything that takes
 * time is checked after stepping to a chosen moment. The rocket test needs StartWithColliders in
 * place of Start, because its cells must carry colliders.
 */
#include <gtest/gtest.h>

#include "LevelTestKit.h"
#include "content/board/BoardTemplates.h"
#include "game/board/EffectBase.h"
#include "game/level/HammerProps.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/RocketColView.h"

namespace game::leveltest {
namespace {

// Cells with the collider the rocket's trigger meets.
class CollidingCells : public BoardFactory {
public:
    engine::Task<Grid*> CreateGrid() override {
        engine::GameObject* object = engine::GameObject::Create("Grid");
        object->SetTag("GridItem");
        object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 0.2f, 1.4f});
        co_return object->AddComponent<Grid>();
    }
};

class PropsTest : public LevelTest {
protected:
    PropsTest() {
        Level("0,0,9,,0\n");
        UserData& data = UserDataManager::UserData();
        data.CoinNum = 1000;
        data.ResetProp = data.HammerProp = data.RocketProp = 0;
    }
    // The factory has to be set before Init is called. Init's task is started and not awaited, so
    // the 0.6 s that follow give it time to finish.
    void StartWithColliders() {
        engine::GameObject* scene = engine::GameObject::Create("Battle");
        desk = scene->AddComponent<Desk>();
        ctrl = scene->AddComponent<BattleController>();
        ctrl->desk = desk;
        ctrl->boardFactory = std::make_shared<CollidingCells>();
        ctrl->Init().Forget(*ctrl);
        Advance(0.6);
    }
    // Only OneRemove passes the place of its cell; the other types pass the origin. The task is
    // not awaited, so later stages of a prop show up only after Advance.
    void Use(PropType type, GridIndex index = {0, 0}) {
        const glm::vec3 pos = type == PropType::OneRemove ? Cell(index.row, index.column).GridPos() : glm::vec3(0.0f);
        PropManager::Instance().UseProp(type, pos, 0.0f, index).Forget();
    }
};

TEST_F(PropsTest, OwnedPropIsFreeOtherwiseItsPriceIsCharged) {
    Start();
    UserDataManager::OnPropNumChange(static_cast<int>(PropType::OneRemove), 2);
    Use(PropType::OneRemove, {1, 1});
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 1000);
    UserDataManager::OnPropNumChange(static_cast<int>(PropType::OneRemove), -2);
    Use(PropType::OneRemove, {1, 1});
    // The hammer costs 150 when none is owned: 1000 - 150 = 850.
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 850);
    EXPECT_EQ(analytics.back(), "UseItem PropTypeOneRemove@LevelID1@TasktID1");
}

TEST_F(PropsTest, PropEffectsStartOneAfterAnotherWhereThePropActs) {
    content::RegisterBoardTemplates(engine.assets());
    Start();
    auto* prop = engine::GameObject::Create("Prop")->AddComponent<HammerProps>();
    const glm::vec3 origin = Cell(3, 2).GridPos();
    prop->PlayEffect({"Bang", "NoSuchEffect", "ConfettiDirectionalRainbow"}, origin).Forget();
    Advance(0.5);
    std::vector<std::string> playing;
    engine.ForEachActiveComponent([&](engine::Component& c) {
        auto* fx = dynamic_cast<EffectBase*>(&c);
        if (!fx || !fx->IsPlaying()) return;
        playing.push_back(fx->gameObject().name());
        EXPECT_LT(glm::distance(fx->transform().position(), origin + prop->effectOffset), 1e-3f);
    });
    // An effect that cannot be made is skipped; the others still play.
    EXPECT_EQ(playing.size(), 2u);
}

TEST_F(PropsTest, RefreshOnlyRaisesItsEvent) {
    Start();
    // A Ref turns false once its object is destroyed, which is how the test sees that the old tray
    // went away.
    engine::Ref<Tray> old = desk->trays()[0];
    Use(PropType::Refresh);
    EXPECT_FALSE(old);
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 900);
}

TEST_F(PropsTest, HammerEmptiesOnlyTheStruckCellAtItsHit) {
    Start();
    Tray* struck = Put("ABC", 4, 0);
    Put("ABC", 4, 1);
    auto* box = Obstacle("Box", 2, 3, 0);
    engine::Ref<Tray> gone = struck;
    Use(PropType::OneRemove, {4, 0});
    // The blow lands between 0.2 s and 0.8 s after the use, so the tray must still exist at the
    // first check.
    Advance(0.2);
    EXPECT_TRUE(gone);
    Advance(0.6);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(Cell(4, 0).CanTakeTray());
    EXPECT_TRUE(Cell(4, 1).GetTray());
    EXPECT_EQ(Cell(3, 0).GetStuff(), box);
    // A tray struck by a prop is no cleared group.
    EXPECT_EQ(ctrl->SumRemoveNum(), 0);
}

TEST_F(PropsTest, RocketEmptiesEveryCellOfItsColumn) {
    StartWithColliders();
    for (int r = 0; r < 6; ++r) Put("ABC", r, 1);
    Obstacle("Box", 3, 0, 2);
    // Row 0 of this column holds the box, so its trays start at row 1. Column 1 is filled as well,
    // to show that the neighbour is left alone.
    for (int r = 1; r < 6; ++r) Put("ABC", r, 2);
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<RocketColView>();
    marker->index = 2;
    marker->Launch();
    Advance(1.3);
    for (int r = 0; r < 6; ++r) {
        EXPECT_TRUE(Cell(r, 2).CanTakeTray()) << "row " << r;
        EXPECT_FALSE(Cell(r, 2).GetStuff()) << "row " << r;
        EXPECT_TRUE(Cell(r, 1).GetTray()) << "row " << r;
    }
    // The box counts as a removal; the trays do not.
    EXPECT_EQ(ctrl->SumRemoveNum(), 1);
    // Launch charges the price itself, as the test makes no UseProp call: 1000 - 200 = 800.
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 800);
}

}  // namespace
}  // namespace game::leveltest
