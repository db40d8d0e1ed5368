#include <gtest/gtest.h>

#include <fstream>

#include "BattleGameKit.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle_screens/BattleDialog.h"
#include "game/battle_screens/UIPropItem.h"
#include "game/battle_screens/UIPropView.h"
#include "game/board/BlackMask.h"
#include "game/board/HandleView.h"
#include "game/data/ConfigManager.h"
#include "game/level/RocketColView.h"
#include "game/platform/FirebaseManager.h"
#include "game/ui/LocalizedLabel.h"
#include "game/ui/PlayerTips.h"

using namespace game;

namespace {

constexpr int kRefresh = 1, kHammer = 2, kRocket = 3;

class PropBarTest : public screentest::BattleGameFixture {
protected:
    PropBarTest() {
        PlayerTips::show() = [this](const std::string& text, double) { tips.push_back(text); };
    }
    ~PropBarTest() override { PlayerTips::show() = nullptr; }

    // The "UseItem" events the game has reported (to its desktop analytics log), in order.
    static std::vector<std::string> Uses() {
        std::vector<std::string> out;
        std::ifstream in(FirebaseManager::DesktopLogPath());
        for (std::string line; std::getline(in, line);)
            if (line.find("\"UseItem\"") != std::string::npos) out.push_back(line);
        return out;
    }

    // Into the battle of `level` with the guide done, `coins` and these props owned.
    bool Enter(int level, int coins, int refresh, int hammer, int rocket) {
        return EnterBattle([&](UserData& d) {
            d.CurLevel = level;
            d.CoinNum = coins;
            d.ResetProp = refresh;
            d.HammerProp = hammer;
            d.RocketProp = rocket;
            d.IsGuideFinish = d.IsHammerUnlock = d.IsRocketUnlock = true;
        });
    }
    static UIPropView* Bar() {
        for (const auto& d : DialogUtil::dialogQueue())
            if (auto* b = dynamic_cast<BattleDialog*>(d.Get())) return b->gameObject().GetComponentInChildren<UIPropView>();
        return nullptr;
    }
    static UIPropItem* Item(int prop) { return Bar()->list[static_cast<size_t>(prop - 1)].Get(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static int Price(int prop) { return ConfigManager::Instance().GetPropData(static_cast<PropType>(prop))->Coin; }
    static int Owned(int prop) { return UserDataManager::GetPropNum(prop); }
    // The bar shows its three buttons, not the aiming controls.
    static bool Normal() {
        UIPropView* bar = Bar();
        return Shown(bar->restTran.Get()) && Shown(bar->hammerTran.Get()) && Shown(bar->rocketTran.Get()) &&
               !Shown(bar->closeTran.Get()) && !Shown(&bar->tips->gameObject());
    }
    // A free cell (no tray, no obstacle), searched from the player's side.
    Grid* FreeCell(int column = -1) const {
        for (int row = WorkBench::_row - 1; row >= 0; --row)
            for (int c = 0; c < WorkBench::_column; ++c)
                if (Grid* g = Cell({row, c}); g && (column < 0 || c == column) && !g->GridIsNull()) return g;
        return nullptr;
    }
    // A single tray waiting on the desk.
    Tray* WaitingTray() const {
        for (int slot = 0; slot < 3; ++slot)
            if (Tray* t = DeskTray(slot); t && t->GetTrayType() == TrayType::One) return t;
        return nullptr;
    }
    // Drags desk trays onto `count` free cells (of `column`, or anywhere); the cells used.
    std::vector<Grid*> PlaceTrays(int count, int column = -1) {
        std::vector<Grid*> cells;
        for (int i = 0; i < count; ++i) {
            Tray* tray = WaitingTray();
            Grid* cell = FreeCell(column);
            if (!tray || !cell) break;
            DragTo(*tray, *cell);
            Frames(30);
            if (cell->GetTray() == tray) cells.push_back(cell);
        }
        return cells;
    }
    // The first tray of `cells` that still stands on its cell after the sorting.
    static Tray* Standing(const std::vector<Grid*>& cells) {
        for (Grid* c : cells)
            if (Tray* t = c->GetTray(); t && !t->IsLeaving()) return t;
        return nullptr;
    }

    std::vector<std::string> tips;
};

TEST_F(PropBarTest, ButtonsShowLockOwnedCountOrPriceAndRefuseWhatCannotBeUsed) {
    const int level = 6;  // the refresh and the hammer are open, the rocket is not
    ASSERT_TRUE(Enter(level, 100, 2, 0, 0));
    ASSERT_NE(Bar(), nullptr);
    ASSERT_LT(100, Price(kHammer));
    // Refresh: two owned, the badge says so, no price.
    EXPECT_TRUE(Shown(Item(kRefresh)->ownTran.Get()));
    EXPECT_EQ(Item(kRefresh)->ownText->text(), "2");
    EXPECT_FALSE(Shown(Item(kRefresh)->buyTran.Get()));
    // Hammer: none owned and too dear: the price, greyed.
    EXPECT_EQ(Item(kHammer)->propState, PropState::Unusable);
    EXPECT_TRUE(Shown(Item(kHammer)->buyTran.Get()));
    EXPECT_EQ(Item(kHammer)->costText->text(), std::to_string(Price(kHammer)));
    EXPECT_EQ(Item(kHammer)->grayImage->color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // Rocket: locked until its level, no picture.
    const int rocketLevel = ConfigManager::Instance().GetPropData(PropType::ColumnRemove)->UnlockLevel;
    ASSERT_GT(rocketLevel, level);
    EXPECT_TRUE(Shown(Item(kRocket)->lockTran.Get()));
    EXPECT_EQ(Item(kRocket)->unlockConditionText->text(), "Level " + std::to_string(rocketLevel));
    EXPECT_FALSE(Shown(&Item(kRocket)->propImg->gameObject()));

    Tap(Item(kHammer));  // too dear: told so, nothing else
    EXPECT_EQ(tips, std::vector<std::string>{"Insufficient Coins!"});
    EXPECT_TRUE(Normal());
    Tap(Item(kRocket));  // locked: nothing at all
    EXPECT_EQ(tips.size(), 1u);
    EXPECT_TRUE(Normal());
    EXPECT_FALSE(Bar()->openRay);
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 100);
    EXPECT_TRUE(Uses().empty());
}

struct RefreshCase {
    int owned;
    bool pricedCoins;  // the player holds exactly the price
    int ownedAfter;
};

class RefreshTest : public PropBarTest, public testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshTest, TheRefreshReplacesTheDeskTakingAnOwnedOneOrElseItsPrice) {
    const RefreshCase& c = GetParam();
    ASSERT_TRUE(Enter(6, 5000, c.owned, 0, 0));
    const int coins = c.pricedCoins ? Price(kRefresh) : 0;  // the tables are read at the launch
    UserDataManager::UserData().CoinNum = coins;
    const Tray* before = DeskTray(0);
    Tap(Item(kRefresh));
    Frames(60);  // the new batch slides in
    EXPECT_NE(DeskTray(0), before);
    EXPECT_NE(DeskTray(0), nullptr);
    EXPECT_EQ(Owned(kRefresh), c.ownedAfter);
    EXPECT_EQ(UserDataManager::UserData().CoinNum, c.owned > 0 ? coins : 0);
    const std::vector<std::string> uses = Uses();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_NE(uses[0].find("PropTypeRefresh@LevelID6@TasktID1"), std::string::npos) << uses[0];
    EXPECT_TRUE(Normal());
    const UIPropItem* refresh = Item(kRefresh);
    EXPECT_EQ(c.ownedAfter > 0 ? refresh->ownText->text() : refresh->costText->text(),
              std::to_string(c.ownedAfter > 0 ? c.ownedAfter : Price(kRefresh)));
}

INSTANTIATE_TEST_SUITE_P(Uses, RefreshTest, testing::Values(RefreshCase{2, false, 1}, RefreshCase{0, true, 0}),
                         [](const testing::TestParamInfo<RefreshCase>& info) {
                             return info.param.owned > 0 ? std::string("Owned") : std::string("Bought");
                         });

TEST_F(PropBarTest, TheHammerAimedAtATrayStrikesItAndMissesKeepAiming) {
    ASSERT_TRUE(Enter(11, 0, 0, 1, 0));
    const std::vector<Grid*> placed = PlaceTrays(1);
    ASSERT_EQ(placed.size(), 1u);
    Tray* target = Standing(placed);
    ASSERT_NE(target, nullptr);
    Grid* empty = FreeCell();
    ASSERT_NE(empty, nullptr);

    Tap(Item(kHammer));
    UIPropView* bar = Bar();
    EXPECT_TRUE(bar->openRay);
    EXPECT_FALSE(Normal());
    EXPECT_TRUE(Shown(bar->closeTran.Get()));
    EXPECT_EQ(bar->tips->sprite(), bar->sprites[0]);
    ASSERT_TRUE(bar->blackMask);
    EXPECT_TRUE(bar->blackMask->gameObject().activeSelf());
    EXPECT_TRUE(bar->blackMask->spriteRenderer[1]->gameObject().activeSelf());  // the desk dims too

    TapAt(ScreenOf(empty->GridPos()), 30);  // an empty cell: nothing struck, still aiming
    EXPECT_TRUE(bar->openRay);
    EXPECT_EQ(placed[0]->GetTray(), target);
    EXPECT_EQ(Owned(kHammer), 1);

    // A desk tray carried onto the cell behind the target is no tap: the pointer, let go
    // short of where the tray lands, is over the target then.
    Tray* carried = WaitingTray();
    Grid* behind = Cell({placed[0]->Index().row - 1, placed[0]->Index().column});
    ASSERT_TRUE(carried && behind && !behind->GridIsNull());
    DragTo(*carried, *behind);
    Frames(30);
    EXPECT_TRUE(bar->openRay);  // no strike: still aiming, nothing used
    EXPECT_EQ(Owned(kHammer), 1);
    EXPECT_TRUE(behind->GridIsNull());

    // The two trays have sorted; whichever still stands is struck when tapped.
    Grid* struck = Standing({placed[0]}) ? placed[0] : behind;
    target = Standing({struck});
    ASSERT_NE(target, nullptr);
    TapAt(ScreenOf(target->transform().position()), 40);  // on the tray itself
    EXPECT_EQ(struck->GetTray(), nullptr);
    EXPECT_FALSE(bar->openRay);
    EXPECT_TRUE(Normal());
    EXPECT_FALSE(bar->blackMask->gameObject().activeSelf());
    EXPECT_EQ(Owned(kHammer), 0);
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 0);  // an owned one: nothing paid
    const std::vector<std::string> uses = Uses();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_NE(uses[0].find("PropTypeOneRemove@LevelID11@TasktID1"), std::string::npos) << uses[0];
}

TEST_F(PropBarTest, TheHammerStrikesTheTrayTappedAtItsFarEdgeNotTheOneBehind) {
    ASSERT_TRUE(Enter(11, 0, 0, 1, 0));
    const std::vector<Grid*> placed = PlaceTrays(2, 0);  // rows 5 and 4 of the left column
    ASSERT_EQ(placed.size(), 2u);
    Tray* front = placed[0]->GetTray();
    Tray* behind = placed[1]->GetTray();
    ASSERT_TRUE(front && behind && !front->IsLeaving() && !behind->IsLeaving());
    Tap(Item(kHammer));
    // Over the front tray's far side, figure-high: a ray going on through the tray would
    // meet the cell behind.
    const glm::vec3 edge = front->transform().position() + glm::vec3(0.0f, 0.3f, 0.55f);
    TapAt(ScreenOf(edge), 40);
    EXPECT_EQ(placed[0]->GetTray(), nullptr);
    EXPECT_EQ(placed[1]->GetTray(), behind);
}

TEST_F(PropBarTest, TheRocketAimedAtAColumnClearsThatColumnOnly) {
    ASSERT_TRUE(Enter(11, 5000, 0, 0, 0));  // none owned: bought with coins
    UserDataManager::UserData().CoinNum = Price(kRocket) + 5;
    const std::vector<Grid*> inColumn = PlaceTrays(2, 3);
    const std::vector<Grid*> elsewhere = PlaceTrays(1, 0);
    ASSERT_EQ(inColumn.size(), 2u);
    ASSERT_EQ(elsewhere.size(), 1u);
    Tray* survivor = Standing(elsewhere);
    ASSERT_NE(survivor, nullptr);
    ASSERT_NE(Standing(inColumn), nullptr);

    Tap(Item(kRocket));
    UIPropView* bar = Bar();
    ASSERT_TRUE(bar->arrowGroup);
    ASSERT_TRUE(bar->arrowGroup->activeInHierarchy());
    EXPECT_EQ(bar->tips->sprite(), bar->sprites[1]);
    RocketColView* marker = nullptr;
    for (RocketColView* m : bar->arrowGroup->GetComponentsInChildren<RocketColView>())
        if (m->index == 3) marker = m;
    ASSERT_NE(marker, nullptr);

    TapAt(ScreenOf(marker->transform().position()), 60);  // the marker of column 3, then the flight
    EXPECT_FALSE(bar->arrowGroup->activeSelf());
    EXPECT_TRUE(Normal());
    for (int row = 0; row < WorkBench::_row; ++row) EXPECT_EQ(Cell({row, 3})->GetTray(), nullptr) << "row " << row;
    EXPECT_EQ(elsewhere[0]->GetTray(), survivor);
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 5);
    EXPECT_EQ(Owned(kRocket), 0);
}

TEST_F(PropBarTest, TheFirstPressOfANewHammerClosesItsPointerForGood) {
    ASSERT_TRUE(EnterBattle([](UserData& d) {
        d.CurLevel = 11;
        d.IsGuideFinish = true;  // the hammer's first-time flag stays unset
    }));
    auto hands = [] { return Item(kHammer)->gameObject().GetComponentsInChildren<HandleView>().size(); };
    ASSERT_EQ(hands(), 1u);
    EXPECT_EQ(Item(kRocket)->gameObject().GetComponentsInChildren<HandleView>().size(), 1u);
    EXPECT_EQ(Item(kRefresh)->gameObject().GetComponentsInChildren<HandleView>().size(), 0u);
    Tap(Item(kHammer));
    EXPECT_EQ(hands(), 0u);
    EXPECT_TRUE(UserDataManager::UserData().IsHammerUnlock);
    EXPECT_FALSE(UserDataManager::UserData().IsRocketUnlock);
    Tap(Bar()->closeTran->GetComponent<engine::RectTransform>());
    Frames(10);
    EXPECT_EQ(hands(), 0u);  // and leaving the aim brings none back
}

// The pointer of a new prop points at its button through the whole of its bob, up and
// down: it never rises over the desk's trays just above the bar.
TEST_F(PropBarTest, ANewPropsPointerStaysOnItsButtonAllTheWayUpAndDown) {
    ASSERT_TRUE(EnterBattle([](UserData& d) {
        d.CurLevel = 11;
        d.IsGuideFinish = true;
    }));
    for (int prop : {kHammer, kRocket}) {
        SCOPED_TRACE(prop);
        const std::vector<HandleView*> hands = Item(prop)->gameObject().GetComponentsInChildren<HandleView>();
        ASSERT_EQ(hands.size(), 1u);
        const engine::UiRect button = Item(prop)->GetComponent<engine::RectTransform>()->screenRect();
        const engine::Image* arrow = hands[0]->gameObject().GetComponentInChildren<engine::Image>();
        ASSERT_NE(arrow, nullptr);
        float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
        for (int frame = 0; frame < 40; ++frame, Frames(1)) {  // more than one rise and fall
            const engine::UiRect at = arrow->rectTransform().screenRect();
            EXPECT_TRUE(button.Contains(at.min) && button.Contains(at.max())) << "frame " << frame;
            lowest = std::min(lowest, at.min.y);
            highest = std::max(highest, at.min.y);
        }
        EXPECT_GT(highest - lowest, 20.0f);  // it does bob
    }
}

TEST_F(PropBarTest, ClosingTheAimUsesNothing) {
    ASSERT_TRUE(Enter(11, 1000, 0, 1, 1));
    const std::vector<Grid*> placed = PlaceTrays(1);
    ASSERT_EQ(placed.size(), 1u);
    Tray* target = Standing(placed);
    ASSERT_NE(target, nullptr);
    UIPropView* bar = Bar();
    for (int prop : {kHammer, kRocket}) {
        SCOPED_TRACE(prop);
        Tap(Item(prop));
        ASSERT_FALSE(Normal());
        Tap(bar->closeTran->GetComponent<engine::RectTransform>());
        EXPECT_TRUE(Normal());
        EXPECT_FALSE(bar->openRay);
        EXPECT_FALSE(bar->blackMask->gameObject().activeSelf());
        if (bar->arrowGroup) {
            EXPECT_FALSE(bar->arrowGroup->activeSelf());
        }
    }
    TapAt(ScreenOf(target->transform().position()), 40);  // no longer aiming: the tray stays
    EXPECT_EQ(placed[0]->GetTray(), target);
    EXPECT_EQ(Owned(kHammer), 1);
    EXPECT_EQ(Owned(kRocket), 1);
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 1000);
    EXPECT_TRUE(Uses().empty());
}

}  // namespace
