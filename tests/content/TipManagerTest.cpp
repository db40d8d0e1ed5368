/*
 * Shows messages on the tip banner and checks its text, line count, margins and fade over time.
 * The fixture builds the banner from its template in a fresh engine, stops scaled time and then
 * steps frames by hand, so the moments checked are exact multiples of 0.05 s. Layout is read
 * straight after ShowTip, without a tick, while the fade needs Run.
 */
#include "game/battle_screens/TipManager.h"

#include <gtest/gtest.h>

#include "content/battle_screens/WinTipTemplates.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "game/ui/LocTerms.h"

namespace game {
namespace {

class TipManagerTest : public testing::Test {
protected:
    // The order matters: templates are registered before one is loaded, and the instance is
    // fetched after the object exists.
    TipManagerTest() {
        content::RegisterWinTipTemplates(e.assets());
        e.assets().Load<engine::ObjectTemplate>("TipManager")->Instantiate();
        tips = TipManager::Instance();
        e.SetTimeScale(0.0f);  // a paused game: the banner runs on unscaled time
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest tick, so 1.25 s gives 25 ticks even if the division
        // comes out slightly below 25.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) e.Tick(0.05f);
    }
    engine::GameObject& banner() { return tips->tipCanvasGroup->gameObject(); }
    float alpha() { return tips->tipCanvasGroup->alpha(); }

    engine::Engine e;
    TipManager* tips = nullptr;
};

TEST_F(TipManagerTest, EmptyTextShowsNothing) {
    ASSERT_NE(tips, nullptr);
    tips->ShowTip("", 1.0);
    Run(0.2);
    EXPECT_FALSE(banner().activeSelf());
}

// Checks at 1.25 and 1.65 s find the banner opaque, at 2.15 s partly faded and at 2.8 s hidden.
TEST_F(TipManagerTest, StaysHalfASecondAfterItsEntranceThenFadesAndHides) {
    tips->ShowTip("Insufficient Coins!", 0.0);
    EXPECT_TRUE(banner().activeSelf());
    EXPECT_EQ(tips->textDescrip->text(), "Insufficient Coins!");
    EXPECT_FLOAT_EQ(tips->verticalLayoutGroup->padding.z, TipManager::kPaddingOneLine);
    Run(1.25);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    Run(0.4);  // 1.65 s
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    Run(0.5);  // 2.15 s: half way through the fade
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_LT(alpha(), 1.0f);
    Run(0.65);
    EXPECT_FALSE(banner().activeSelf());
}

TEST_F(TipManagerTest, TwoLineMessageGetsNarrowerMargins) {
    tips->ShowTip("You have no stamina left. Wait a little for it to come back, then play on!", 1.0);
    // If the text fitted on one line, the margin checks below would not test the case for several
    // lines.
    ASSERT_GT(tips->textDescrip->lineCount(), 1);
    EXPECT_FLOAT_EQ(tips->verticalLayoutGroup->padding.z, TipManager::kPaddingSeveralLines);
    EXPECT_FLOAT_EQ(tips->verticalLayoutGroup->padding.w, TipManager::kPaddingSeveralLines);
}

// The banner holds one line whole: every message the game sends it fits on one, in
// every language.
TEST_F(TipManagerTest, EveryTipOfTheGameFitsOnOneLineInEveryLanguage) {
    // Loaded first, since the loop below takes its languages and translations from here.
    e.localization().LoadShipped();
    int tipsSeen = 0;
    for (std::string_view term : LocTerms::All) {
        if (!term.starts_with("Tips/")) continue;
        ++tipsSeen;
        for (const std::string& language : e.localization().languages()) {
            e.localization().SetCurrentLanguage(language);
            const std::string text = e.localization().Translate(term);
            tips->ShowTip(text, 0.0);
            EXPECT_EQ(tips->textDescrip->lineCount(), 1) << text;
        }
    }
    // Without this, a renamed prefix would match no term and the test would pass without checking
    // anything.
    EXPECT_GE(tipsSeen, 3);
}

TEST_F(TipManagerTest, NewMessageRestartsTheAnimation) {
    tips->ShowTip("Insufficient Coins!", 0.0);
    Run(1.9);
    // Makes sure the fade has begun. Had the second message not restarted it, 0.6 s more would
    // reach 2.5 s of the first run, where the banner can no longer be opaque.
    ASSERT_LT(alpha(), 1.0f);
    tips->ShowTip("Insufficient Stamina!", 0.0);
    Run(0.6);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(tips->textDescrip->text(), "Insufficient Stamina!");
}

}  // namespace
}  // namespace game
