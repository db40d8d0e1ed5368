/*
 * Drives the hall's start page, settings and language list by tapping their buttons, then checks
 * what the player would see and what is kept in the player record and the options. Each screen
 * test opens the start page through the fixture and reaches the others from it, so the dialogs
 * stack up as they do in play. The record or the options are set before the page that shows them
 * is opened. Raw dialog pointers are good only until that dialog closes, so a reopened one is
 * looked up again.
 */
#include <gtest/gtest.h>

#include "ScreenTestKit.h"
#include "engine/ui/Image.h"
#include "game/data/GameOptions.h"
#include "game/data/UserDataJson.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/CoinText.h"
#include "game/ui/LanguageDialog.h"
#include "game/ui/LanguageView.h"
#include "game/ui/SettingDialog.h"
#include "game/ui/StartDialog.h"
#include "game/ui/SwitchView.h"

using namespace game;

namespace {

// The context's callback captures the fixture, so a start page reports its launch by raising a
// counter here and no battle has to be loaded.
class HallScreensTest : public screentest::ScreensFixture {
protected:
    StartDialog* OpenStart() {
        auto ctx = std::make_shared<StartDialogContext>();
        ctx->StartBtnAction = [this] { ++starts; };
        StartDialog* d = DialogUtil::ShowDialog<StartDialog>(ctx, DialogShowOption::kStack);
        Frames(2);
        return d;
    }
    // Gives null when the tap did not leave a settings dialog on top, so callers should check the
    // result before using it.
    SettingDialog* OpenSettings(StartDialog* start) {
        Tap(start->settingBtn.Get());
        return dynamic_cast<SettingDialog*>(DialogUtil::GetTopMostDialog());
    }
    // The tests index this list by row: 0 is music, 1 is sound effects and 2 is vibration.
    // Reordering the rows in the dialog would break them.
    static std::vector<SwitchView*> Switches(SettingDialog* s) {
        return s->gameObject().GetComponentsInChildren<SwitchView>();
    }
    int starts = 0;
};

TEST(CoinTextTest, ThousandsFromTenThousandOn) {
    // The cases sit on both sides of the 10000 limit and show that the rest is cut off, not
    // rounded: 10999 gives 10K, not 11K.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {9999, "9999"}, {10000, "10K"}, {10999, "10K"}, {12345, "12K"}};
    for (auto [coins, text] : cases) EXPECT_EQ(CoinText::Format(coins), text) << coins;
}

TEST_F(HallScreensTest, StartPageShowsThePlayersNumbers) {
    UserDataManager::UserData().CurLevel = 3;
    UserDataManager::UserData().CoinNum = 12345;
    UserDataManager::UserData().PhysicalPower = 4;
    StartDialog* d = OpenStart();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->levelText->text(), "3");
    EXPECT_EQ(d->coinText->text(), "12K");
    EXPECT_EQ(d->energyText->text(), "4");
    const auto texts = VisibleTexts(d->gameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Start"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Critter Bench"), texts.end());
}

TEST_F(HallScreensTest, StartNeedsStamina) {
    // Zero and one are the two sides of the limit. With 0 the tap only raises a tip and the page
    // stays open; with 1 the callback runs once and the page closes.
    UserDataManager::UserData().PhysicalPower = 0;
    StartDialog* d = OpenStart();
    Tap(d->startBtn.Get());
    EXPECT_EQ(tips, std::vector<std::string>{"Insufficient Stamina!"});
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(DialogUtil::IsDialogShowing<StartDialog>());

    UserDataManager::UserData().PhysicalPower = 1;
    Tap(d->startBtn.Get());
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(DialogUtil::IsDialogShowing<StartDialog>());
    EXPECT_EQ(UserDataManager::UserData().PhysicalPower, 1);  // starting costs nothing
}

// The steps choose among the levels the player has come to: never below 1, never past
// the highest level reached (nor the campaign's last), and that highest level stays.
TEST_F(HallScreensTest, LevelStepsStayBetweenLevelOneAndTheHighestLevelReachedAndAreSaved) {
    const int max = ConfigManager::Instance().MaxLevel;
    ASSERT_GE(max, 3);
    struct Case {
        int level, highest, step, expected;
    };
    // A step up stops at the smaller of the highest level reached and the campaign's last. From 1
    // with highest 5 it gives 2, but from 5 with highest 5 it stays at 5.
    const Case cases[] = {
        {1, 1, -1, 1},
        {1, 1, +1, 1},  // a new player cannot step to a level not yet won
        {1, 5, +1, 2},
        {5, 5, +1, 5},
        {3, 5, -1, 2},
        {max, max, +1, max},
        {max - 1, max + 10, +1, max},  // reached in a longer campaign: the last level here
        {max, max + 10, +1, max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", highest " << c.highest << ", step " << c.step);
        UserDataManager::UserData().CurLevel = c.level;
        UserDataManager::UserData().HighestLevelReached = c.highest;
        StartDialog* d = OpenStart();
        Tap(c.step > 0 ? d->addLevelBtn.Get() : d->subLevelBtn.Get());
        EXPECT_EQ(d->levelText->text(), std::to_string(c.expected));
        // Reads the save file back from disk, so a step that changed only the record in memory
        // would fail here.
        const auto saved = UserDataJson::Read(testing_support::ReadFile(SavePath()));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->CurLevel, c.expected);
        EXPECT_EQ(saved->HighestLevelReached, c.highest);
        // Closes the page so that the next case opens a fresh one on its own record instead of
        // stacking over this one.
        d->Close();
        Frames(2);
    }
}

TEST_F(HallScreensTest, SettingsOpenOverTheStartPageAndSwitchesFollowTheOptions) {
    // Only the sound effects are turned off, so one row must show OFF beside another showing ON.
    GameOptions::Instance().SetIsSoundEffectsOn(false);
    StartDialog* start = OpenStart();
    SettingDialog* s = OpenSettings(start);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(start->gameObject().activeInHierarchy());  // a toast leaves it visible
    Frames(1);
    auto sw = Switches(s);
    ASSERT_EQ(sw.size(), 3u);
    EXPECT_EQ(sw[0]->btnState, BtnState::ON);
    // The knob sits at x 45 when on and -45 when off, and the background uses sprite 0 for on and
    // 1 for off.
    EXPECT_FLOAT_EQ(sw[0]->switchImage->rectTransform().anchoredPosition().x, 45.0f);
    EXPECT_EQ(sw[0]->switchBgImage->sprite(), sw[0]->switchBgImages[0]);
    EXPECT_EQ(sw[1]->btnState, BtnState::OFF);
    EXPECT_FLOAT_EQ(sw[1]->switchImage->rectTransform().anchoredPosition().x, -45.0f);

    Tap(sw[0]->switchBtn.Get());
    EXPECT_FALSE(GameOptions::Instance().IsMusicOn());
    EXPECT_FLOAT_EQ(sw[0]->switchImage->rectTransform().anchoredPosition().x, -45.0f);
    EXPECT_EQ(sw[0]->switchBgImage->sprite(), sw[0]->switchBgImages[1]);

    // The vibration row names its state.
    const auto before = VisibleTexts(s->gameObject());
    EXPECT_NE(std::find(before.begin(), before.end(), "Vibration On"), before.end());
    Tap(sw[2]->switchBtn.Get());
    EXPECT_FALSE(GameOptions::Instance().IsVibrateOn());
    const auto after = VisibleTexts(s->gameObject());
    EXPECT_NE(std::find(after.begin(), after.end(), "Vibration Off"), after.end());

    Tap(s->closeBtn.Get());
    EXPECT_FALSE(DialogUtil::IsDialogShowing<SettingDialog>());
    EXPECT_TRUE(DialogUtil::IsDialogShowing<StartDialog>());
}

TEST_F(HallScreensTest, LanguageListSwitchesEveryLabelAndKeepsTheChoice) {
    StartDialog* start = OpenStart();
    SettingDialog* s = OpenSettings(start);
    Tap(s->languageBtn.Get());
    auto* lang = dynamic_cast<LanguageDialog*>(DialogUtil::GetTopMostDialog());
    ASSERT_NE(lang, nullptr);
    EXPECT_FALSE(s->gameObject().activeInHierarchy());  // stacked: settings hidden meanwhile
    Frames(1);
    ASSERT_EQ(lang->languageViewDic.size(), 2u);
    LanguageView* english = lang->languageViewDic.at("English").Get();
    LanguageView* chinese = lang->languageViewDic.at("Chinese (Simplified)").Get();
    EXPECT_EQ(chinese->languageText->text(), "简体中文");
    EXPECT_TRUE(english->isSelected);

    Tap(english->selectBtn.Get());  // already chosen: nothing happens
    EXPECT_EQ(engine.localization().currentLanguage(), "English");

    Tap(chinese->selectBtn.Get());
    EXPECT_EQ(engine.localization().currentLanguage(), "Chinese (Simplified)");
    EXPECT_TRUE(chinese->isSelected);
    EXPECT_FALSE(english->isSelected);
    // Image 0 marks the chosen row and image 1 the others, so both rows must change on a single
    // tap.
    EXPECT_EQ(chinese->Image->sprite(), chinese->selectImg[0]);
    EXPECT_EQ(english->Image->sprite(), english->selectImg[1]);
    // The start page was opened in English and is not reopened, so its labels must change in
    // place.
    const auto hall = VisibleTexts(start->gameObject());
    EXPECT_NE(std::find(hall.begin(), hall.end(), "开始"), hall.end());
    EXPECT_NE(std::find(hall.begin(), hall.end(), "关卡"), hall.end());
    EXPECT_EQ(std::find(hall.begin(), hall.end(), "Start"), hall.end());
    const auto title = VisibleTexts(lang->gameObject());
    EXPECT_NE(std::find(title.begin(), title.end(), "选择语言"), title.end());

    // The reference turns false once the row is destroyed, which the raw pointers cannot show;
    // neither row pointer may be used after the close.
    const engine::Ref<LanguageView> row(chinese);
    Tap(lang->closeBtn.Get());
    EXPECT_EQ(UserDataManager::UserData().CurrentLanguage, "Chinese (Simplified)");
    EXPECT_FALSE(row);  // the rows are gone with the list
    EXPECT_FALSE(DialogUtil::IsDialogShowing<LanguageDialog>());
    EXPECT_TRUE(s->gameObject().activeInHierarchy());  // the settings come back
    const auto settings = VisibleTexts(s->gameObject());
    for (const char* term : {"音乐", "音效", "振动开", "隐私政策", "语言"})
        EXPECT_NE(std::find(settings.begin(), settings.end(), term), settings.end()) << term;

    // Opening the list again builds fresh rows with the new choice marked.
    Tap(s->languageBtn.Get());
    auto* again = dynamic_cast<LanguageDialog*>(DialogUtil::GetTopMostDialog());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->languageViewDic.at("Chinese (Simplified)")->isSelected);
}

}  // namespace
