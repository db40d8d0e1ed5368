// The game's language from the save (or the device) on every screen, the tips in it,
// and the notice a player gets when their game cannot be saved, played with the
// pointer from the launch scene on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Platform.h"
#include "game/ui/LanguageView.h"
#include "support/GameDriver.h"

namespace {

using testing_support::GameDriver;
// Checks which language the game starts in and that the screens, the language list and the save
// agree about it. A table of cases pairs a saved language and the device's locales with the
// language expected, and one parameterized test plays each of them from launch to quit. Two
// separate tests cover the stamina tip in Chinese and a save path that cannot be written. Save and
// locales are set before Launch, so that the start already sees them.
constexpr const char* kChinese = "Chinese (Simplified)";

// The language rows of the open language list that show themselves selected.
std::vector<std::string> MarkedLanguages(GameDriver& game) {
    std::vector<std::string> marked;
    game.engine().ForEachActiveComponent([&](engine::Component& c) {
        // The cast gives null for components of other types, which skips them. Each marked row is
        // collected, so two rows marked at once would show up as two entries.
        if (auto* row = dynamic_cast<game::LanguageView*>(&c); row && row->isSelected) marked.push_back(row->language);
    });
    return marked;
}

// An empty saved means the save holds no choice; device lists the locales in order of preference;
// runsIn is the language expected on screen.
struct Case {
    const char* name;
    std::optional<std::string> saved;
    std::vector<std::string> device;
    std::string runsIn;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Case; without it a
// failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// A known saved language wins over the device. Otherwise the locales decide: with "Klingon" saved,
// fr_FR is passed over and zh_SG gives Chinese, while zh_TW alone ends in English.
const Case kCases[] = {
    {"SavedChinese", kChinese, {}, kChinese},
    {"SavedEnglishOnAChineseDevice", "English", {"zh_CN"}, "English"},
    {"NoneOnAChineseDevice", std::nullopt, {"zh_CN"}, kChinese},
    {"UnknownOnAFrenchThenChineseDevice", "Klingon", {"fr_FR", "zh_SG"}, kChinese},
    {"NoneOnATraditionalChineseDevice", std::nullopt, {"zh_TW"}, "English"},
};

class LanguageFlow : public testing::TestWithParam<Case> {};

TEST_P(LanguageFlow, EveryScreenAgreesWithTheSavedLanguage) {
    GameDriver game;
    const Case& c = GetParam();
    game.engine().platform().device().SetPreferredLocales(c.device);
    game.PrepareSave([&](game::UserData& data) {
        data.IsGuideFinish = true;
        data.CurrentLanguage = c.saved;
    });
    ASSERT_TRUE(game.Launch());
    EXPECT_EQ(game.engine().localization().currentLanguage(), c.runsIn);
    const bool chinese = c.runsIn == kChinese;
    EXPECT_TRUE(game.Shows(chinese ? "萌宠工作台" : "Critter Bench"));
    EXPECT_TRUE(game.Shows(chinese ? "开始" : "Start"));

    ASSERT_TRUE(game.Tap("StartDialog/SettingBtn"));
    ASSERT_TRUE(game.Tap("SettingDialog/LanguageBtn"));
    ASSERT_TRUE(game.Showing("LanguageDialog"));
    // Comparing with a one-element list demands exactly one marked row, also when the language
    // came from the device.
    EXPECT_EQ(MarkedLanguages(game), std::vector<std::string>{c.runsIn}) << "the list marks the language on screen";
    ASSERT_TRUE(game.Tap("LanguageDialog/CloseBtn"));
    game.Quit();

    game::UserData saved;
    ASSERT_TRUE(game.ReadSave(&saved));
    // A language taken from the device is not written back: the save stays empty, or keeps
    // "Klingon", after a whole run in Chinese.
    EXPECT_EQ(saved.CurrentLanguage, c.saved) << "only the player's choice is written there";
    // Holds for the first two cases only, where the saved language is the one the game runs in.
    if (c.saved && c.saved == c.runsIn) {
        EXPECT_EQ(game.problems(), std::vector<std::string>{});
    }
}

// The case name becomes the end of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Starts, LanguageFlow, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageFlowTips, TheHallsRefusalSpeaksThePlayersLanguage) {
    GameDriver game;
    game.PrepareSave([](game::UserData& data) {
        data.IsGuideFinish = true;
        data.PhysicalPower = 0;
        data.CurrentLanguage = kChinese;
    });
    ASSERT_TRUE(game.Launch());
    ASSERT_TRUE(game.Tap("StartDialog/StartBtn"));
    EXPECT_TRUE(game.Until([&] { return game.Shows("体力不足！"); }, "the stamina tip in Chinese", 30));
    EXPECT_FALSE(game.Shows("Insufficient Stamina!"));
    EXPECT_EQ(game.problems(), std::vector<std::string>{});
}

// A FIFO where the save belongs: the game starts (it does not wait for a writer),
// tells the player once, and plays on.
TEST(CannotSaveFlow, ThePlayerIsToldOnceAndPlaysOn) {
    GameDriver game;
    // mkfifo does not create missing folders, and no save has been prepared that could have made
    // them.
    std::filesystem::create_directories(game.SavePath().parent_path());
    ASSERT_EQ(mkfifo(game.SavePath().c_str(), 0644), 0);
    ASSERT_TRUE(game.Launch());
    constexpr const char* kNotice = "Progress cannot be saved!";
    EXPECT_TRUE(game.Until([&] { return game.Shows(kNotice); }, "the notice", 300));
    EXPECT_TRUE(game.Until([&] { return !game.Shows(kNotice); }, "the notice to fade", 300));

    ASSERT_TRUE(game.Tap("StartDialog/StartBtn"));
    ASSERT_TRUE(game.Until([&] { return game.Battle() && game.Showing("BattleDialog"); }, "the battle screen"));
    game.Seconds(3);
    EXPECT_FALSE(game.Shows(kNotice)) << "told once, not at every failed save";
    // The pipe must still be there: the game has not replaced it with a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(game.SavePath()));
}

}  // namespace
