/*
 * Checks the text table from loading to the labels on screen. A CSV table gives one column per
 * language and one row per term; Translate and Format look up the current language, and Localize
 * components write the result into the Text beside them. Loading a table or switching the language
 * refreshes active labels, while inactive ones catch up on activation. Direct lookups of unknown
 * terms and malformed tables throw LocalizationError, but a label with an unknown term only logs a
 * warning.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/localization/Localize.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Packs the awkward CSV cases into one table: a leading UTF-8 byte order mark, CRLF line ends, a
// quoted comma, doubled quotes inside a quoted cell and an empty last cell.
constexpr const char* kTable =
    "\xEF\xBB\xBFKey,English,Chinese (Simplified)\r\n"
    "Menu/Start,Start,开始\r\n"
    "Menu/Level,\"Level {0}, round {1}\",第{0}关 第{1}轮\r\n"
    "Menu/Quote,\"say \"\"hi\"\"\",\r\n";
}

TEST(Localization, ReadsTheTableAndFormatsPositionalValues) {
    Engine e;
    Localization& loc = e.localization();
    loc.LoadTable(kTable);
    EXPECT_EQ(loc.languages(), (std::vector<std::string>{"English", "Chinese (Simplified)"}));
    EXPECT_EQ(loc.currentLanguage(), "English");
    // The header row is not counted as a term.
    EXPECT_EQ(loc.termNames().size(), 3u);
    EXPECT_EQ(loc.Format("Menu/Level", {"12", "2"}), "Level 12, round 2");
    EXPECT_EQ(loc.Translate("Menu/Quote"), "say \"hi\"");
    loc.SetCurrentLanguage("Chinese (Simplified)");
    EXPECT_EQ(loc.Format("Menu/Level", {"12", "2"}), "第12关 第2轮");
    EXPECT_EQ(loc.Translate("Menu/Quote"), "say \"hi\"");  // empty cell: first language
    EXPECT_EQ(loc.TextIn("Menu/Quote", "Chinese (Simplified)"), "") << "the cell as the table holds it";
    EXPECT_EQ(loc.TextIn("Menu/Start", "Chinese (Simplified)"), "开始");
    // TextIn returns the raw cell with no fallback, and an empty string for an unknown language or
    // term, where Translate would throw.
    EXPECT_EQ(loc.TextIn("Menu/Start", "Klingon"), "");
    EXPECT_EQ(loc.TextIn("Menu/None", "English"), "");
    // An unknown language is ignored and the current one stays.
    loc.SetCurrentLanguage("Klingon");
    EXPECT_EQ(loc.currentLanguage(), "Chinese (Simplified)");
}

TEST(Localization, FailuresAreErrorsNotGuesses) {
    struct Case {
        std::string text;
        std::vector<std::string> values;
    };
    // In turn: an index past the single value, a name instead of a number, a brace never closed,
    // and no index at all.
    for (const Case& c : {Case{"{1}", {"a"}}, Case{"{x}", {"a"}}, Case{"{0", {"a"}}, Case{"{}", {"a"}}})
        EXPECT_THROW(Localization::FillParameters(c.text, c.values), LocalizationError) << c.text;
    // Doubled braces stand for literal ones, so {{0}} comes out as {0} and only the second
    // placeholder takes the value.
    EXPECT_EQ(Localization::FillParameters("{{0}} {0}", {"v"}), "{0} v");
    Engine e;
    e.localization().LoadTable(kTable);
    EXPECT_THROW(e.localization().Translate("Menu/Nope"), LocalizationError);
    // A repeated key refuses the whole table, and so does a header without any language column
    // below.
    EXPECT_THROW(e.localization().LoadTable("Key,English\nA,x\nA,y\n"), LocalizationError);
    EXPECT_THROW(e.localization().LoadTable("Key\n"), LocalizationError);
    EXPECT_EQ(e.localization().Translate("Menu/Start"), "Start");  // a refused table changes nothing
}

TEST(Localization, SwitchingTheLanguageRelocalisesEveryLiveLabel) {
    Engine e;
    e.localization().LoadTable(kTable);
    auto* a = GameObject::Create("a");
    auto* labelA = a->AddComponent<Text>();
    a->AddComponent<Localize>()->SetTerm("Menu/Start");
    auto* b = GameObject::Create("b");
    auto* labelB = b->AddComponent<Text>();
    // The term "none" leaves the label to code: neither setting it nor switching the language may
    // overwrite its text.
    b->AddComponent<Localize>()->SetTerm("none");
    labelB->SetText("written by code");
    auto* hidden = GameObject::Create("hidden");
    auto* labelH = hidden->AddComponent<Text>();
    hidden->AddComponent<Localize>()->SetTerm("Menu/Start");
    // Hidden only after its term was applied, so it still holds "Start" when the language changes.
    hidden->SetActive(false);
    EXPECT_EQ(labelA->text(), "Start");

    e.localization().SetCurrentLanguage("Chinese (Simplified)");
    EXPECT_EQ(labelA->text(), "开始");
    EXPECT_EQ(labelB->text(), "written by code");
    EXPECT_EQ(labelH->text(), "Start");  // not live: catches up when shown
    hidden->SetActive(true);
    EXPECT_EQ(labelH->text(), "开始");

    std::vector<std::string> warnings;
    // The callback writes into warnings, which is declared first so that it outlives the capture.
    log::Capture cap([&](auto, const std::string& s) { warnings.push_back(s); });
    // The label keeps its last good text, and exactly one warning names the missing term.
    a->GetComponent<Localize>()->SetTerm("Menu/Missing");
    EXPECT_EQ(labelA->text(), "开始");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Menu/Missing"), std::string::npos);
}

TEST(Localization, ALabelMadeBeforeAnyTableWaitsQuietlyAndIsFilledWhenOneLoads) {
    Engine e;
    std::vector<std::string> warnings;
    log::Capture cap([&](auto, const std::string& s) { warnings.push_back(s); });
    auto* title = GameObject::Create("title");
    auto* label = title->AddComponent<Text>();
    title->AddComponent<Localize>()->SetTerm("Menu/Start");
    EXPECT_EQ(label->text(), "");
    // The streamed front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    e.localization().LoadTable(kTable);
    EXPECT_EQ(label->text(), "Start");
}

TEST(Localization, TheShippedTableHasBothLanguagesForEveryTerm) {
    Engine e;
    Localization& loc = e.localization();
    loc.LoadFile(std::string(CB_SOURCE_DIR) + "/assets/localization/LocalizationTerms.csv");
    EXPECT_EQ(loc.languages(), (std::vector<std::string>{"English", "Chinese (Simplified)"}));
    for (const std::string& key : loc.termNames()) {
        for (const std::string& lang : loc.languages()) {
            loc.SetCurrentLanguage(lang);
            EXPECT_FALSE(loc.Translate(key).empty()) << key << " in " << lang;
        }
    }
    // A file that cannot be opened raises the same error type as a malformed table.
    EXPECT_THROW(loc.LoadFile("/nonexistent/terms.csv"), LocalizationError);
}

// The game keeps the player's language (in the saved record); the service keeps none.
TEST(Localization, ReloadingKeepsTheLanguageAndNothingIsRememberedBetweenRuns) {
    {
        // The inner scope ends this engine before the next one is made, so the two stand for
        // separate runs.
        Engine e;
        e.localization().LoadShipped();
        EXPECT_EQ(e.localization().currentLanguage(), "English");
        e.localization().SetCurrentLanguage("Chinese (Simplified)");
        e.localization().LoadShipped();
        EXPECT_EQ(e.localization().currentLanguage(), "Chinese (Simplified)");
        // Switching the language must leave nothing for the preferences to save.
        EXPECT_FALSE(e.prefs().dirty());
    }
    Engine next;  // a later start on the same folders
    next.localization().LoadShipped();
    EXPECT_EQ(next.localization().currentLanguage(), "English");
}
