/*
 * Opens the dialogs that end or interrupt a level and presses their real buttons, then checks
 * coins, stamina, raised events, music, reports and the save file. The base fixture sets a known
 * balance and logs three bus events into one ordered list. A test fills a context, shows the
 * dialog, lets two frames pass and taps. The derived revive fixture adds a paused battle
 * controller, since reviving has to unpause it while declining leads on to the defeat dialog.
 */
#include <gtest/gtest.h>

#include "ScreenTestKit.h"
#include "content/sound/AudioManagerObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/battle_screens/ExitGameDialog.h"
#include "game/battle_screens/GameEndDialog.h"
#include "game/battle_screens/ReviveDialog.h"
#include "game/audio/AudioManager.h"
#include "game/level/BattleController.h"
#include "game/ui/AnimatedButton.h"

using namespace game;

namespace {

class LevelEndDialogsTest : public screentest::ScreensFixture {
protected:
    LevelEndDialogsTest() {
        // Baseline for the assertions: any change from 100 coins or 3 stamina comes from the
        // dialog under test, and level 7 reappears in reports as LevelID7.
        UserDataManager::UserData().CurLevel = 7;
        UserDataManager::UserData().CoinNum = 100;
        UserDataManager::UserData().PhysicalPower = 3;
        auto& bus = EventManager::Instance();
        bus.OnAddListener(EventEnum::OnNextLevel, CallBack<>([this] { raised.push_back("OnNextLevel"); }));
        bus.OnAddListener(EventEnum::OnBackHome, CallBack<>([this] { raised.push_back("OnBackHome"); }));
        // Recorded although no test expects it: comparing the whole list then also proves that no
        // coin change was announced.
        bus.OnAddListener(EventEnum::OnCoinNumChange, CallBack<>([this] { raised.push_back("OnCoinNumChange"); }));
    }
    GameEndDialog* OpenEnd(bool win, int reward) {
        auto ctx = std::make_shared<GameEndDialogCtx>();
        ctx->IsWin = win;
        ctx->RewardCoinNum = reward;
        // Defeat shows this number as it stands, "-1"; a win leaves that label empty.
        ctx->PhysicalPower = -1;
        auto* d = DialogUtil::ShowDialog<GameEndDialog>(ctx, DialogShowOption::kStack);
        Frames(2);
        return d;
    }
    // Returns the first button with that object name, or null when none matches. Callers hand the
    // result straight to Tap, so the names must match the dialog's objects.
    static AnimatedButton* ButtonNamed(Dialog<>* d, const char* name) {
        for (AnimatedButton* b : d->gameObject().GetComponentsInChildren<AnimatedButton>())
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }
    // The scene's music player with a short tune in it.
    AudioManager* MakeAudio() {
        content::CreateAudioManager();
        Frames(1);
        AudioManager* audio = AudioManager::Instance();
        // 4410 silent mono samples at 44100 per second make a tune of a tenth of a second. Setting
        // the clip does not count as starting it; the tests check playback separately.
        audio->musicEffect->SetClip(std::make_shared<engine::AudioClip>("tune", std::vector<int16_t>(4410, 0), 44100, 1));
        return audio;
    }
    std::vector<std::string> raised;
};

// The reward was paid when the level ended (BattleController): no button pays it again.
TEST_F(LevelEndDialogsTest, VictoryShowsTheRewardAndTheNextLevelPaysNothingMore) {
    GameEndDialog* d = OpenEnd(true, 30);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->coinNum->text(), "30");
    EXPECT_EQ(d->subEnergy->text(), "");
    EXPECT_EQ(d->tabText->text(), "Level Complete!");
    EXPECT_EQ(d->btnText->text(), "Next Level");
    EXPECT_EQ(d->coinText->text(), "100");
    EXPECT_TRUE(d->victoryTran->activeInHierarchy());
    EXPECT_FALSE(d->loseTran->activeInHierarchy());
    EXPECT_EQ(d->tabImage->sprite(), d->sprites[0]);

    Tap(ButtonNamed(d, "MainBtn"));
    // A second payment of the 30 coin reward would make this 130.
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 100);
    EXPECT_EQ(raised, (std::vector<std::string>{"OnNextLevel"}));
    EXPECT_FALSE(DialogUtil::IsDialogShowing<GameEndDialog>());
}

TEST_F(LevelEndDialogsTest, DefeatShowsTheStaminaCostAndTryAgainRestarts) {
    // The reward of 12 is passed on purpose: a defeat must leave the coin label empty even when
    // the context carries one.
    GameEndDialog* d = OpenEnd(false, 12);
    EXPECT_EQ(d->coinNum->text(), "");
    EXPECT_EQ(d->subEnergy->text(), "-1");
    EXPECT_EQ(d->tabText->text(), "Out of Space!");
    EXPECT_EQ(d->btnText->text(), "Try Again");
    EXPECT_FALSE(d->victoryTran->activeInHierarchy());
    EXPECT_TRUE(d->loseTran->activeInHierarchy());

    Tap(ButtonNamed(d, "MainBtn"));
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 100);
    // Trying again raises the same event as going on after a win; only the button's text differs.
    EXPECT_EQ(raised, (std::vector<std::string>{"OnNextLevel"}));
}

TEST_F(LevelEndDialogsTest, HomeGoesHomeAndStopsTheMusicPayingNothingMore) {
    MakeAudio()->OpenOrCloseBgm(true);
    // Without this check the later "not playing" could pass simply because the music never
    // started.
    ASSERT_TRUE(AudioManager::Instance()->musicEffect->isPlaying());
    GameEndDialog* d = OpenEnd(true, 5);
    Tap(ButtonNamed(d, "HomeBtn"));
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 100);
    EXPECT_EQ(raised, (std::vector<std::string>{"OnBackHome"}));
    EXPECT_FALSE(AudioManager::Instance()->musicEffect->isPlaying());
    EXPECT_FALSE(DialogUtil::IsDialogShowing<GameEndDialog>());
}

TEST_F(LevelEndDialogsTest, ExitTakesOneStaminaReportsTheRoundAndGoesHome) {
    auto ctx = std::make_shared<ExitGameDialogCtx>();
    ctx->CurSmallLevel = 1;
    auto* d = DialogUtil::ShowDialog<ExitGameDialog>(ctx, DialogShowOption::kToast);
    Frames(2);
    Tap(d->exitBtn.Get());
    EXPECT_EQ(UserDataManager::UserData().PhysicalPower, 2);
    EXPECT_EQ(raised, std::vector<std::string>{"OnBackHome"});
    ASSERT_EQ(events.size(), 1u);
    // Finding the text at position 0 makes this a prefix test: the report has to begin with the
    // event name.
    EXPECT_EQ(events[0].rfind("LevelQuit ", 0), 0u);
    // Rounds count from 0 in the context and from 1 in the report, so CurSmallLevel 1 is written
    // as TasktID2.
    EXPECT_NE(events[0].find("LevelID7@TasktID2"), std::string::npos);
    // Read back from disk: the spent stamina must already be saved, not just changed in memory.
    EXPECT_NE(testing_support::ReadFile(SavePath()).find("\"PhysicalPower\":2"), std::string::npos);
}

TEST_F(LevelEndDialogsTest, StayingRestartsTheMusicAndClosesOnlyTheQuestion) {
    // The tune is loaded but not started here, so the playing music checked below is not the
    // test's own doing.
    MakeAudio();
    auto* d = DialogUtil::ShowDialog<ExitGameDialog>(std::make_shared<ExitGameDialogCtx>(), DialogShowOption::kToast);
    Frames(2);
    Tap(d->closeBtn.Get());
    EXPECT_TRUE(AudioManager::Instance()->musicEffect->isPlaying());
    EXPECT_FALSE(DialogUtil::IsDialogShowing<ExitGameDialog>());
    EXPECT_EQ(UserDataManager::UserData().PhysicalPower, 3);
    EXPECT_TRUE(raised.empty());
}

}  // namespace

namespace {

// Inherits the balance and the event log, and adds the controller that a revive must resume.
class ReviveDialogTest : public LevelEndDialogsTest {
protected:
    ReviveDialog* Open(int round) {
        auto ctx = std::make_shared<ReviveDialogCtx>();
        ctx->CurSmallLevel = round;
        controller = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
        controller->SetIsPause(true);  // as a lost level leaves it
        ctx->BattleController = engine::Ref<BattleController>(controller);
        auto* d = DialogUtil::ShowDialog<ReviveDialog>(ctx, DialogShowOption::kStack);
        Frames(2);
        return d;
    }
    static AnimatedButton* Named(Dialog<>* d, const char* name) { return LevelEndDialogsTest::ButtonNamed(d, name); }
    // Null until Open runs; each Open makes a new controller and points this at it, so read it
    // only for the latest dialog.
    BattleController* controller = nullptr;
};

TEST_F(ReviveDialogTest, RevivingCostsItsPriceAndPlaysOn) {
    // Enough for one revive: 600 less the price of 500 leaves the 100 expected in memory and in
    // the save.
    UserDataManager::UserData().CoinNum = 600;
    int revives = 0;
    EventManager::Instance().OnAddListener(EventEnum::OnRevive, CallBack<>([&] { ++revives; }));
    ReviveDialog* d = Open(2);
    EXPECT_EQ(d->coinText->text(), "600");
    EXPECT_EQ(d->powerText->text(), "3");
    EXPECT_EQ(d->reviveCostText->text(), "500");
    Tap(Named(d, "ReviveBtn"));
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(controller->IsPause());
    EXPECT_EQ(UserDataManager::UserData().CoinNum, 100);
    EXPECT_EQ(UserDataManager::UserData().PhysicalPower, 3);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("LevelID7@TasktID3"), std::string::npos);
    EXPECT_EQ(events[0].rfind("UseRevive ", 0), 0u);
    EXPECT_FALSE(DialogUtil::IsDialogShowing<ReviveDialog>());
    EXPECT_FALSE(DialogUtil::IsDialogShowing<GameEndDialog>());
    EXPECT_NE(testing_support::ReadFile(SavePath()).find("\"CoinNum\":100"), std::string::npos);
}

TEST_F(ReviveDialogTest, WithoutTheCoinsOrByDecliningTheDefeatFollows) {
    for (const char* button : {"ReviveBtn", "CloseBtn"}) {
        // One coin short of the price. Both balances are reset in each pass because the defeat in
        // the previous one took a stamina.
        UserDataManager::UserData().CoinNum = 499;
        UserDataManager::UserData().PhysicalPower = 3;
        tips.clear();
        ReviveDialog* d = Open(0);
        Tap(Named(d, button));
        // Only the attempt to pay earns a tip; declining is silent. The streamed button name tells
        // which pass failed.
        EXPECT_EQ(tips, std::string(button) == "ReviveBtn" ? std::vector<std::string>{"Insufficient Coins!"}
                                                           : std::vector<std::string>{})
            << button;
        EXPECT_EQ(UserDataManager::UserData().CoinNum, 499) << button;
        EXPECT_TRUE(controller->IsPause()) << button;
        EXPECT_EQ(UserDataManager::UserData().PhysicalPower, 2) << button;
        EXPECT_FALSE(DialogUtil::IsDialogShowing<ReviveDialog>()) << button;
        // The cast gives null if another kind of dialog is on top, so this also checks that the
        // defeat dialog took the place of the revive one.
        auto* end = dynamic_cast<GameEndDialog*>(DialogUtil::GetTopMostDialog());
        ASSERT_NE(end, nullptr) << button;
        EXPECT_EQ(end->subEnergy->text(), "-1");
        EXPECT_EQ(end->btnText->text(), "Try Again");
        // Clears the defeat dialog so that the next pass finds only what it opens itself.
        DialogUtil::CloseAll();
        Frames(2);
    }
}

}  // namespace
