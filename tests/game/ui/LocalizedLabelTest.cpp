/*
 * Checks that labels get their texts from localization terms, on two routes: a LocalizedLabel that
 * holds its own keys, and a plain Text filled by LabelLocalizeUtil through the LocalizedText
 * beside it. Both pick a key by index, format it with the given values and follow a later language
 * switch without being filled again. The tests also fix what happens on a bad index, a missing
 * component or a key without a term.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/localization/Localize.h"
#include "game/ui/LabelLocalizeUtil.h"
#include "game/ui/LocTerms.h"
#include "game/ui/LocalizedLabel.h"
#include "game/ui/LocalizedText.h"

using namespace game;

// The engine is a member, so each test starts with a new one and a language switched in one test
// does not carry over to the next.
class LocalizedLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        e.localization().LoadShipped();
    }
    engine::Localization& loc() { return e.localization(); }
    engine::Engine e;
};

TEST_F(LocalizedLabelTest, EveryTermKeyHasATextInBothShippedLanguages) {
    EXPECT_EQ(loc().languages(), (std::vector<std::string>{"English", "Chinese (Simplified)"}));
    for (std::string_view key : LocTerms::All) {
        // Asserted rather than expected, so that a missing term ends the test before Translate is
        // asked for it.
        ASSERT_TRUE(loc().HasTerm(key)) << key;
        for (const std::string& lang : loc().languages()) {
            loc().SetCurrentLanguage(lang);
            EXPECT_FALSE(loc().Translate(key).empty()) << key << " in " << lang;
        }
    }
    // With each key found above, equal counts mean the table has no term that LocTerms does not
    // name, provided All has no duplicates.
    EXPECT_EQ(loc().termNames().size(), LocTerms::All.size());
}

TEST_F(LocalizedLabelTest, LevelLabelShowsTheValueAndKeepsItAcrossALanguageSwitch) {
    auto* go = engine::GameObject::Create("curLevelText");
    // The object stays inactive while its keys are set, so the component wakes with them in place.
    go->SetActive(false);
    auto* label = go->AddComponent<LocalizedLabel>();
    label->keys = {std::string(LocTerms::BattleUI::LevelTips)};
    go->SetActive(true);
    label->SetLocalization(12);
    EXPECT_EQ(label->text(), "Level 12");
    // SetLocalization is not called again: the label has to remember the 12 and format the new
    // language's text with it.
    loc().SetCurrentLanguage("Chinese (Simplified)");
    EXPECT_EQ(label->text(), "第12关");
    // Hidden under a stacked dialog and shown again: still the formatted text.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(label->text(), "第12关");
    // The label has one key, so 0 is the only valid index. The throw must leave the shown text as
    // it was.
    EXPECT_THROW(label->SetLocalizationById(1, {}), std::out_of_range);
    EXPECT_EQ(label->text(), "第12关");
}

TEST_F(LocalizedLabelTest, UtilFillsALabelThroughItsLocalizedTextByIndex) {
    auto* go = engine::GameObject::Create("tabText");
    auto* label = go->AddComponent<engine::Text>();
    auto* lt = go->AddComponent<LocalizedText>();
    lt->keys = {std::string(LocTerms::ContinueUI::VictoryTips), std::string(LocTerms::ContinueUI::DefeatTips)};
    // Called by hand, this takes keys[0] as the default term and sets up the localize component
    // and keyEnum that are checked next.
    lt->OnValidate();
    EXPECT_EQ(label->text(), "Level Complete!");  // the default term, applied by the per-label component
    EXPECT_EQ(lt->localize->secondaryTerm(), "smallfont");
    EXPECT_FALSE(lt->keyEnum.empty());
    // Index 1 selects DefeatTips. The util finds the LocalizedText on the label's own object and
    // leaves it in its static localizeText.
    LabelLocalizeUtil::SetLocalizeTextById(*label, 1, {});
    EXPECT_EQ(LabelLocalizeUtil::localizeText, lt);
    EXPECT_EQ(label->text(), "Out of Space!");
    loc().SetCurrentLanguage("Chinese (Simplified)");
    EXPECT_EQ(label->text(), "挑战失败！");
    EXPECT_THROW(LabelLocalizeUtil::SetLocalizeTextById(*label, 2, {}), std::out_of_range);

    // This object has a Text but no LocalizedText, so there are no keys to choose from and the
    // util throws.
    auto* plain = engine::GameObject::Create("plain")->AddComponent<engine::Text>();
    EXPECT_THROW(LabelLocalizeUtil::SetLocalizeText(*plain, {}), std::invalid_argument);
}

TEST_F(LocalizedLabelTest, AnUnresolvableKeyLeavesTheLabelEmptyAndLogsTheKey) {
    auto* go = engine::GameObject::Create("broken");
    auto* label = go->AddComponent<LocalizedLabel>();
    label->keys = {"MainUI/NoSuchKey", std::string(LocTerms::BattleUI::LevelTips)};
    // Some text is put in first, so that an empty label afterwards proves it was cleared.
    label->SetText("old");
    std::vector<std::string> errors;
    // The list is declared before the capture and so outlives it. Lines below or above error level
    // are not counted.
    engine::log::Capture cap([&](auto level, const std::string& s) {
        if (level == spdlog::level::err) errors.push_back(s);
    });
    label->SetLocalization();
    EXPECT_EQ(label->text(), "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("MainUI/NoSuchKey: ", 0), 0u);
    label->SetLocalizationById(1, {});  // a parameter without a value is a failure too
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(errors.size(), 2u);
}
