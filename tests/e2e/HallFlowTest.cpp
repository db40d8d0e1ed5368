// The hall from the launch scene on, played with the pointer only: the stamina refusal
// and the language switch, then what the save file on disk holds afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "engine/localization/Localization.h"
#include "game/ui/LanguageConst.h"
#include "support/GameDriver.h"

namespace {

using testing_support::GameDriver;
using testing_support::TempDir;

// Drives the real game through GameDriver: each test writes a save, launches, taps named buttons,
// then checks both the screen and the save read back. The language test relies on a helper that
// records every term's English text before the switch and afterwards searches the visible labels
// for any that still match. The relaunch test runs two drivers one after the other on one folder,
// so the save file is what links the runs. Launch must follow PrepareSave, and the English texts
// must be gathered before the language changes.
class HallFlowTest : public testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so a problem reported on the way still
    // shows up beside the failure.
    void TearDown() override { EXPECT_EQ(game.problems(), std::vector<std::string>{}); }
    GameDriver game;
};

TEST_F(HallFlowTest, WithoutStaminaStartIsRefusedOnScreenAndNothingIsSpent) {
    game.PrepareSave([](game::UserData& data) {
        data.PhysicalPower = 0;
        data.IsGuideFinish = true;
    });
    ASSERT_TRUE(game.Launch());
    ASSERT_TRUE(game.Tap("StartDialog/StartBtn"));
    // The tip must first appear and then go: checking only that it is absent would also pass if it
    // had never been shown.
    EXPECT_TRUE(game.Until([&] { return game.Shows("Insufficient Stamina!"); }, "the stamina tip", 30));
    EXPECT_TRUE(game.Until([&] { return !game.Shows("Insufficient Stamina!"); }, "the tip to fade", 120));
    EXPECT_TRUE(game.Showing("StartDialog"));
    EXPECT_EQ(game.Battle(), nullptr);

    game::UserData saved;
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.PhysicalPower, 0);
    EXPECT_EQ(saved.CurLevel, 1);
}

// Visible labels that read as some term's English text (formatted terms included) and
// not as that term's Chinese text. Language names are shown in their own language on
// purpose and do not count.
class EnglishLeftovers {
public:
    // Translates each term right away and keeps the results, so it must be built while loc still
    // runs in English; later switches of loc do not change the list.
    explicit EnglishLeftovers(const engine::Localization& loc) {
        for (const std::string& key : loc.termNames()) english_.push_back(loc.Translate(key));
    }
    int EnglishLabels(const GameDriver& game) const {
        const auto labels = game.VisibleTexts();
        return static_cast<int>(std::count_if(labels.begin(), labels.end(), [&](auto& l) { return IsEnglish(l); }));
    }
    // Takes a Localization that has already switched. It may be the same object the constructor
    // was given, because the English texts were copied then.
    std::vector<std::string> In(const GameDriver& game, const engine::Localization& chinese) const {
        // Terms that read alike in both languages land here, so a label that is correct in Chinese
        // is not reported for matching the English text too.
        std::set<std::string> same;
        for (const std::string& key : chinese.termNames()) same.insert(chinese.Translate(key));
        std::set<std::string> names;
        for (const auto& [language, shown] : game::LanguageConst::LanguageDic()) names.insert(shown);
        std::vector<std::string> out;
        for (const std::string& label : game.VisibleTexts())
            if (!same.count(label) && !names.count(label) && IsEnglish(label)) out.push_back(label);
        return out;
    }

private:
    // regex_match needs the whole label to fit, so a label that merely contains an English term
    // does not count.
    bool IsEnglish(const std::string& label) const {
        for (const std::string& text : english_)
            if (std::regex_match(label, Pattern(text))) return true;
        return false;
    }
    // The text with each {n} standing for any value.
    static std::regex Pattern(const std::string& text) {
        // For example, "Lv. {0}" becomes "Lv\. .+", which matches "Lv. 12" but not "Lv. " with
        // nothing after it.
        std::string pattern;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '{' && text.find('}', i) != std::string::npos) {
                pattern += ".+";
                // Leaves i on the closing brace; the loop's ++i then steps past it, so nothing
                // between the braces reaches the pattern.
                i = text.find('}', i);
            } else {
                // Regex signs in a text must match literally. An opening brace that is never
                // closed also arrives here and is escaped, since a bare one would not be a valid
                // pattern.
                if (std::string_view(R"(.^$|()[]*+?\{})").find(text[i]) != std::string_view::npos) pattern += '\\';
                pattern += text[i];
            }
        }
        return std::regex(pattern);
    }
    std::vector<std::string> english_;
};

TEST_F(HallFlowTest, TheLanguageSwitchChangesEveryVisibleLabelInTheHallAndTheBattleAndIsSaved) {
    game.PrepareSave([](game::UserData& data) { data.IsGuideFinish = true; });
    ASSERT_TRUE(game.Launch());
    engine::Localization& loc = game.engine().localization();
    ASSERT_EQ(loc.currentLanguage(), "English");
    // Built before the switch below, while loc still translates into English.
    const EnglishLeftovers leftovers(loc);
    EXPECT_GE(leftovers.EnglishLabels(game), 3);  // the check sees the English hall

    ASSERT_TRUE(game.Tap("StartDialog/SettingBtn"));
    ASSERT_TRUE(game.Tap("SettingDialog/LanguageBtn"));
    ASSERT_TRUE(game.Showing("LanguageDialog"));
    // Tapped by its text, as each language is listed under its own name whatever language is
    // running.
    ASSERT_TRUE(game.TapText("简体中文"));
    EXPECT_EQ(loc.currentLanguage(), "Chinese (Simplified)");
    game::UserData chosen;
    ASSERT_TRUE(game.ReadSave(&chosen));
    EXPECT_EQ(chosen.CurrentLanguage, "Chinese (Simplified)") << "the choice is on disk as soon as it is made";
    EXPECT_TRUE(game.Shows("选择语言"));
    EXPECT_TRUE(game.Shows("开始"));  // the start page beneath switched at once
    // loc now translates into Chinese, so it supplies the Chinese side while leftovers still holds
    // the English one. An empty list means no visible label was left behind.
    EXPECT_EQ(leftovers.In(game, loc), std::vector<std::string>{});

    ASSERT_TRUE(game.Tap("LanguageDialog/CloseBtn"));
    ASSERT_TRUE(game.Showing("SettingDialog"));
    for (const char* term : {"音乐", "音效", "振动开", "隐私政策", "语言"}) EXPECT_TRUE(game.Shows(term)) << term;
    EXPECT_EQ(leftovers.In(game, loc), std::vector<std::string>{});
    ASSERT_TRUE(game.Tap("SettingDialog/CloseBtn"));
    EXPECT_FALSE(game.Showing("SettingDialog"));

    ASSERT_TRUE(game.Tap("StartDialog/StartBtn"));
    ASSERT_TRUE(game.Until([&] { return game.Battle() && game.Showing("BattleDialog"); }, "the battle screen"));
    game.Seconds(1.5);
    EXPECT_TRUE(game.Shows("第1关"));
    // The level label is built from a term with a value in it, which is why the English patterns
    // accept any value in place of a placeholder.
    EXPECT_EQ(leftovers.In(game, loc), std::vector<std::string>{});

    // The save is read again after quitting, to show that nothing written since the choice has put
    // the old language back.
    game.Quit();
    game::UserData saved;
    ASSERT_TRUE(game.ReadSave(&saved));
    EXPECT_EQ(saved.CurrentLanguage, "Chinese (Simplified)");
    EXPECT_EQ(saved.PhysicalPower, 5);  // starting a level costs nothing
}

// Progress made by pointer in one run is what the next start of the game shows.
TEST(RelaunchFlowTest, TheNextStartShowsTheLevelStepTheStaminaSpentAndTheLanguageChosenInTheRunBefore) {
    // Declared outside the block so that the folder outlives the first driver and the second one
    // finds the same save.
    TempDir folder;
    {
        GameDriver game(1, folder.path());
        game.PrepareSave([](game::UserData& data) {
            data.IsGuideFinish = true;
            data.CurLevel = 5;
            data.HighestLevelReached = 9;  // back at level 5 to play it again
            data.CoinNum = 1234;
        });
        ASSERT_TRUE(game.Launch());
        ASSERT_TRUE(game.Tap("StartDialog/SettingBtn"));
        ASSERT_TRUE(game.Tap("SettingDialog/LanguageBtn"));
        ASSERT_TRUE(game.TapText("简体中文"));
        ASSERT_TRUE(game.Tap("LanguageDialog/CloseBtn"));
        ASSERT_TRUE(game.Tap("SettingDialog/CloseBtn"));
        // One step up from 5 gives 6, still below the highest level reached, 9.
        ASSERT_TRUE(game.Tap("StartDialog/AddLevelBtn"));
        EXPECT_TRUE(game.Shows("6"));
        ASSERT_TRUE(game.Tap("StartDialog/StartBtn"));
        ASSERT_TRUE(game.Until([&] { return game.Battle() && game.Showing("BattleDialog"); }, "the battle screen"));
        game.Seconds(1.5);
        // Leaving a running level through the home button is what costs the one stamina, from 5 to
        // 4, that the second run must show.
        ASSERT_TRUE(game.Tap("BattleDialog/HomeBtn"));
        ASSERT_TRUE(game.Tap("ExitGameDialog/ExitBtn"));
        ASSERT_TRUE(game.Until([&] { return game.Showing("StartDialog"); }, "the hall after leaving"));
        game.Quit();
        // This test has no fixture to check problems in TearDown, so each driver is asked by hand,
        // this one before the block destroys it.
        EXPECT_EQ(game.problems(), std::vector<std::string>{});
    }
    // No PrepareSave here: whatever this run shows has to come from what the first one left in the
    // folder.
    GameDriver again(1, folder.path());
    ASSERT_TRUE(again.Launch());
    EXPECT_EQ(again.engine().localization().currentLanguage(), "Chinese (Simplified)");
    EXPECT_TRUE(again.Shows("开始"));
    EXPECT_EQ(again.TextAt("StartDialog/Stamina"), "4");
    EXPECT_EQ(again.TextAt("StartDialog/Coins"), "1234");
    EXPECT_TRUE(again.Shows("6"));
    game::UserData saved;
    // Read after the second launch, so it also shows that starting up leaves the level and stamina
    // as they were.
    ASSERT_TRUE(again.ReadSave(&saved));
    EXPECT_EQ(saved.CurLevel, 6);
    EXPECT_EQ(saved.PhysicalPower, 4);
    EXPECT_EQ(again.problems(), std::vector<std::string>{});
}

}  // namespace
