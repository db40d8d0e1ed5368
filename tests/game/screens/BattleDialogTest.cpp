/*
 * The battle screen is opened over a bare BattleController whose round and target fields the tests
 * fill in by hand. Setting a field changes nothing on the screen by itself: the matching event has
 * to be broadcast afterwards, and the screen then reads the data again. Open does the first part,
 * so the fields are in place before the dialog appears. The parameterized tests play whole levels
 * to check the round bar, and the closing ones check that a screen that is gone no longer listens
 * on the bus.
 */
#include <gtest/gtest.h>

#include "ScreenTestKit.h"
#include "content/screens/BattleTemplates.h"
#include "engine/ui/Image.h"
#include "game/battle_screens/BattleDialog.h"
#include "game/battle_screens/ExitGameDialog.h"
#include "game/assets/AssetLoadPipeline.h"
#include "game/assets/InstInstance.h"
#include "game/level/BattleController.h"
#include "game/level/Target.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/LocalizedLabel.h"

using namespace game;

namespace {

class BattleDialogTest : public screentest::ScreensFixture {
protected:
    BattleDialogTest() {
        // The templates have to be registered before a test opens the dialog. InstInstance is set
        // up here and shut down in the destructor, so the two must stay paired.
        content::RegisterBattleTemplates(engine.assets());
        InstInstance::Init(-1, std::make_shared<AssetLoadPipeline>());
        controller = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
        UserDataManager::UserData().CurLevel = 4;
        // The amount is picked for its short form: 10999 is cut down to 10K, not rounded up to
        // 11K, while 9999 is still written in full.
        UserDataManager::UserData().CoinNum = 10999;
        UserDataManager::UserData().PhysicalPower = 5;
    }
    ~BattleDialogTest() override { InstInstance::Shutdown(); }

    // Rounds are counted from 0, so Open(3, 1, ...) stands at the second of three. A count of 0
    // rounds means an endless level. The three frames give the new screen time to set itself up.
    BattleDialog* Open(int rounds, int round, std::map<int, int> targets) {
        controller->CurSmallLevelSumNum = rounds;
        controller->CurSmallLevel = round;
        controller->CurTargetDrink = std::move(targets);
        auto ctx = std::make_shared<BattleDialogContext>();
        ctx->BattleController = engine::Ref<BattleController>(controller);
        auto* d = DialogUtil::ShowDialog<BattleDialog>(ctx, DialogShowOption::kStack);
        Frames(3);
        return d;
    }
    // Gives one number for each round node: the index of the sprite it shows, or -1 when it is
    // hidden or shows none of the three. At the second of three rounds the result is 2, 1, 0, -1:
    // done, current, still to come, and a spare node that is hidden.
    std::vector<int> NodeStates(BattleDialog* d) {
        std::vector<int> out;
        for (auto& img : d->smallLevelImages) {
            int state = -1;
            for (int s = 0; s < 3; ++s)
                if (img->gameObject().activeSelf() && img->sprite() == d->levelProcessSprite[s]) state = s;
            out.push_back(state);
        }
        return out;
    }
    BattleController* controller = nullptr;
};

TEST_F(BattleDialogTest, ShowsLevelCoinsRoundsAndTheRoundsTargets) {
    BattleDialog* d = Open(3, 1, {{0, 2}, {3, 5}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->curLevelText->text(), "Level 4");
    EXPECT_EQ(d->coinText->text(), "10K");
    // Neighbouring nodes are 330 apart, so three rounds need (3 - 1) * 330 = 660. At round index 1
    // the fill is 1 / (3 - 1) = 0.5.
    EXPECT_FLOAT_EQ(d->levelProcessImage->rectTransform().sizeDelta().x, 660.0f);
    EXPECT_FLOAT_EQ(d->levelFillImage->transform().localScale().x, 0.5f);
    EXPECT_EQ(NodeStates(d), (std::vector<int>{2, 1, 0, -1}));
    // The label counts from 1, so the node at index 1 reads 2.
    EXPECT_EQ(d->smallLevelTexts[1]->text(), "2");
    EXPECT_FALSE(d->endLessModeText->activeSelf());
    ASSERT_EQ(d->targets.size(), 2u);
    // The targets follow the key order of the map, so kind 0 comes first and kind 3, with its
    // count of 5, second.
    EXPECT_EQ(d->targets[0]->drinkType(), static_cast<DrinkType>(0));
    EXPECT_EQ(d->targets[1]->curNum(), 5);

    // A coin change and a new round reach the screen through the bus.
    UserDataManager::UserData().CoinNum = 9999;
    EventManager::Instance().BroadCast(EventEnum::OnCoinNumChange);
    // No frame runs between the broadcast and this check, so the text must be updated within the
    // event.
    EXPECT_EQ(d->coinText->text(), "9999");
    controller->CurSmallLevel = 2;
    controller->CurTargetDrink = {{1, 4}};
    EventManager::Instance().BroadCast(EventEnum::OnLoadNewSmallLevelTarget);
    // The frames give the two old icons time to be replaced by the single new one.
    Frames(3);
    EXPECT_FLOAT_EQ(d->levelFillImage->transform().localScale().x, 1.0f);
    ASSERT_EQ(d->targets.size(), 1u);
    EXPECT_EQ(d->targets[0]->curNum(), 4);
}

TEST_F(BattleDialogTest, OneRoundAndEndlessLevels) {
    BattleDialog* d = Open(1, 0, {{0, 1}});
    // With a single round there is no gap to span: the width is (1 - 1) * 330 = 0. The fill must
    // be a plain 0 as well, though round / (rounds - 1) would divide zero by zero.
    EXPECT_FLOAT_EQ(d->levelProcessImage->rectTransform().sizeDelta().x, 0.0f);
    EXPECT_FLOAT_EQ(d->levelFillImage->transform().localScale().x, 0.0f);
    EXPECT_EQ(NodeStates(d), (std::vector<int>{1, -1, -1, -1}));
    // The first screen is closed before the next Open, so that the endless level is shown by a
    // screen of its own.
    DialogUtil::CloseAll();
    Frames(2);

    BattleDialog* endless = Open(0, 0, {});
    EXPECT_TRUE(endless->endLessModeText->activeSelf());
    EXPECT_EQ(NodeStates(endless), (std::vector<int>{-1, -1, -1, -1}));
}

// The round bar as a level is played: each case a level's rounds, then the bar after
// every new round the controller announces (from the level's start to its last round).
struct RoundBarCase {
    const char* name;
    int rounds;
    std::vector<float> fills;  // at rounds 0, 1, ...; empty: no bar at all (endless)
};
// GoogleTest finds this function by the type of its argument and prints the case's name in
// messages, instead of the raw bytes of the struct.
void PrintTo(const RoundBarCase& c, std::ostream* os) { *os << c.name; }

class RoundBarTest : public BattleDialogTest, public testing::WithParamInterface<RoundBarCase> {
protected:
    // Checks activity in the hierarchy, so a bar under a hidden parent counts as hidden too.
    // PlayRounds needs both images to be on.
    static bool BarShown(const BattleDialog& d) {
        return d.levelProcessImage->gameObject().activeInHierarchy() &&
               d.levelFillImage->gameObject().activeInHierarchy();
    }
    // What the screen shows when a level of `c` starts: the empty bar, or none.
    void ExpectStart(const BattleDialog& d, const RoundBarCase& c) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(BarShown(d), !c.fills.empty());
        if (c.fills.empty()) return;
        EXPECT_FLOAT_EQ(d.levelProcessImage->rectTransform().sizeDelta().x, (c.rounds - 1) * 330.0f);
        // The fill is as wide as the bar itself and shows progress by its x scale alone, so both
        // widths must change together when the number of rounds does.
        EXPECT_FLOAT_EQ(d.levelFillImage->rectTransform().sizeDelta().x, (c.rounds - 1) * 330.0f);
        EXPECT_FLOAT_EQ(d.levelFillImage->transform().localScale().x, 0.0f);
    }
    void PlayRounds(BattleDialog& d, const RoundBarCase& c) {
        // Round 0 is left to ExpectStart. With one expected fill or none the loop does not run, so
        // one-round and endless levels add no checks here.
        for (size_t round = 1; round < c.fills.size(); ++round) {
            controller->CurSmallLevel = static_cast<int>(round);
            EventManager::Instance().BroadCast(EventEnum::OnLoadNewSmallLevelTarget);
            EXPECT_TRUE(BarShown(d));
            EXPECT_FLOAT_EQ(d.levelFillImage->transform().localScale().x, c.fills[round]) << "round " << round;
        }
    }
    // The controller starting the next level on the same screen (the end panel's button).
    void NextLevel(int rounds) {
        // Both fields must hold the new level's values before the first event, because listeners
        // read them during the broadcast. The bar is checked only after both events have gone out.
        controller->CurSmallLevelSumNum = rounds;
        controller->CurSmallLevel = 0;
        EventManager::Instance().BroadCast(EventEnum::OnLoadNewSmallLevelTarget);
        EventManager::Instance().BroadCast(EventEnum::OnNextLevel);
    }
};

TEST_P(RoundBarTest, FillsWithTheRoundsDoneAndEndlessPlayHasNone) {
    const RoundBarCase& c = GetParam();
    BattleDialog* d = Open(c.rounds, 0, {{0, 1}});
    ASSERT_NE(d, nullptr);
    ExpectStart(*d, c);
    EXPECT_EQ(d->endLessModeText->activeSelf(), c.fills.empty());
    PlayRounds(*d, c);
}

// The screen stays for the next level: whatever the bar showed for the last one (full at
// its last round), the next level starts with its own, empty, or none.
TEST_P(RoundBarTest, TheNextLevelStartsFromItsOwnEmptyBar) {
    const RoundBarCase& c = GetParam();
    // The earlier level is either one of three rounds at its last round, index 2, with the bar
    // full, or an endless one without a bar. std::max keeps the round of the endless one at 0
    // instead of -1.
    for (int before : {3, 0}) {
        // Adds the earlier level's round count to failure messages, as both passes run the same
        // checks.
        SCOPED_TRACE(before);
        BattleDialog* d = Open(before, std::max(before - 1, 0), {{0, 1}});
        ASSERT_NE(d, nullptr);
        NextLevel(c.rounds);
        ExpectStart(*d, c);
        PlayRounds(*d, c);
        DialogUtil::CloseAll();
        Frames(2);
    }
}

// Each fill is round / (rounds - 1): three rounds give 0/2, 1/2 and 2/2, two give 0/1 and 1/1. The
// last argument turns the case names into test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Levels, RoundBarTest,
                         testing::Values(RoundBarCase{"ThreeRounds", 3, {0.0f, 0.5f, 1.0f}},
                                         RoundBarCase{"TwoRounds", 2, {0.0f, 1.0f}},
                                         RoundBarCase{"OneRound", 1, {0.0f}},
                                         RoundBarCase{"Endless", 0, {}}),
                         [](const testing::TestParamInfo<RoundBarCase>& info) { return std::string(info.param.name); });

TEST_F(BattleDialogTest, HomeAsksOverTheScreenAndLeavingClosesIt) {
    BattleDialog* d = Open(3, 1, {{0, 2}});
    Tap(d->homeBtn.Get());
    auto* exit = dynamic_cast<ExitGameDialog*>(DialogUtil::GetTopMostDialog());
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(d->gameObject().activeInHierarchy());  // a toast: the screen stays visible
    Tap(exit->exitBtn.Get());
    // Leaving the level costs one point of power: 5 - 1 = 4.
    EXPECT_EQ(UserDataManager::UserData().PhysicalPower, 4);
    EXPECT_FALSE(DialogUtil::IsDialogShowing<BattleDialog>());
    ASSERT_EQ(events.size(), 1u);
    // The report counts the round from 1, so round index 1 is sent as 2.
    EXPECT_NE(events[0].find("LevelID4@TasktID2"), std::string::npos);
    // Closed screens hear the bus no more.
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventEnum::OnCoinNumChange), 0u);
}

}  // namespace

namespace {

TEST_F(BattleDialogTest, AScreenDestroyedWithItsSceneLeavesTheBus) {
    BattleDialog* d = Open(2, 0, {{0, 1}});
    // The object is destroyed directly, without closing the dialog through DialogUtil, so the
    // listeners must be removed by the destruction itself.
    engine::Destroy(&d->gameObject());
    Frames(2);
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventEnum::OnLoadNewSmallLevelTarget), 0u);
    EventManager::Instance().BroadCast(EventEnum::OnCoinNumChange);  // reaches no freed screen
}

}  // namespace
