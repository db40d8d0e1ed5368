/*
 * Checks that the player is told when progress or settings cannot be saved, once for each run of
 * failures and in the current language. Saving is made to fail by putting a folder where the file
 * belongs. The tests then save, run a frame so the SaveFailureNotice component can act, and look
 * at the tips gathered through a replaced PlayerTips hook.
 */
#include "game/ui/SaveFailureNotice.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Preferences.h"
#include "game/data/UserDataFixture.h"
#include "game/ui/PlayerTips.h"

namespace {

using game::UserDataManager;
namespace fs = std::filesystem;

constexpr const char* kNotice = "Progress cannot be saved!";

class SaveFailureNoticeTest : public testing_support::UserDataFixture {
protected:
    SaveFailureNoticeTest() {
        engine.localization().LoadShipped();
        // The hook is in place before the notice component exists and before the first load, so no
        // early tip can be missed.
        game::PlayerTips::show() = [this](const std::string& text, double) { tips.push_back(text); };
        engine::GameObject::Create("kept")->AddComponent<game::SaveFailureNotice>();
        UserDataManager::LoadUserData();
    }
    // The hook is static and its lambda holds this fixture's address, so it must be cleared before
    // the fixture goes.
    ~SaveFailureNoticeTest() override { game::PlayerTips::show() = nullptr; }

    void Frame() { engine.Tick(1.0f / 30.0f); }
    // A folder where the save file belongs: every save fails until it goes.
    void BlockTheSave() {
        // The file has to go first, because a directory cannot be created over it. The inner
        // folder keeps the outer one non-empty, so a plain remove cannot clear it either.
        fs::remove(SavePath());
        fs::create_directories(SavePath() / "in-the-way");
    }
    void FreeTheSave() { fs::remove_all(SavePath()); }

    std::vector<std::string> tips;
};

TEST_F(SaveFailureNoticeTest, TellsOncePerSpellOfFailedSavesInThePlayersLanguage) {
    Frame();
    EXPECT_TRUE(tips.empty()) << "saving works";

    BlockTheSave();
    UserDataManager::SaveUserData();
    Frame();
    EXPECT_EQ(tips, std::vector<std::string>{kNotice});
    for (int i = 0; i < 3; ++i) {
        UserDataManager::SaveUserData();  // the game keeps trying at every save
        Frame();
    }
    EXPECT_EQ(tips.size(), 1u) << "told once, not at every failed save";

    FreeTheSave();
    // A save that succeeds ends the spell. Without it the failure further down would belong to the
    // first spell and bring no second tip.
    UserDataManager::SaveUserData();
    Frame();
    EXPECT_EQ(tips.size(), 1u);

    engine.localization().SetCurrentLanguage("Chinese (Simplified)");
    BlockTheSave();
    UserDataManager::SaveUserData();
    Frame();
    EXPECT_EQ(tips, (std::vector<std::string>{kNotice, "无法保存游戏进度！"})) << "a new spell is told anew";
}

TEST_F(SaveFailureNoticeTest, SettingsThatCannotBeSavedAreToldToo) {
    engine::Preferences& prefs = engine.prefs();
    // Blocks the preferences file in the same way, while the user data can still be saved.
    fs::create_directories(prefs.file() / "in-the-way");
    prefs.SetInt("game_bgm_on", 0);
    prefs.Save();
    Frame();
    // A second frame with no new save must not repeat the tip.
    Frame();
    EXPECT_EQ(tips, std::vector<std::string>{kNotice});
}

}  // namespace
