/*
 * Checks how the game settles on a language: a system locale is mapped to a shipped language or to
 * none, a saved choice is weighed against the device's preferred locales, and the result is
 * applied to the texts. The fixture loads the shipped texts, then the tests set device locales and
 * user data before calling GameLanguage. Three places have to agree after a change: the running
 * localization, the user data record in memory and the save file. A language the game lacks,
 * "Klingon", is used to show which of them stay untouched.
 */
#include "game/ui/GameLanguage.h"

#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "game/data/UserDataFixture.h"
#include "game/data/UserDataJson.h"
#include "game/ui/LanguageConst.h"

namespace {

using game::GameLanguage;
using game::LanguageConst;
using game::UserDataManager;
using testing_support::Warnings;

constexpr const char* kChinese = "Chinese (Simplified)";

TEST(LanguageConst, ASystemLocaleAsksForAShippedLanguageOnlyWhenItIsOne) {
    // A script subtag outranks the region: zh_Hans_HK is accepted though zh-HK is not, and
    // zh_Hant_CN is refused though zh_CN is accepted. Letter case, the separator and an encoding
    // or modifier suffix make no difference. "english" must not match just because it begins with
    // "en".
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"en", "English"},           {"en_US", "English"},     {"en-GB.UTF-8", "English"}, {"EN_au", "English"},
        {"zh", kChinese},            {"zh_CN", kChinese},      {"zh-SG", kChinese},        {"zh_CN.UTF-8@pinyin", kChinese},
        {"zh-Hans", kChinese},       {"zh_Hans_HK", kChinese}, {"zh_TW", std::nullopt},    {"zh-HK", std::nullopt},
        {"zh_MO", std::nullopt},     {"zh-Hant", std::nullopt}, {"zh_Hant_CN", std::nullopt}, {"fr_FR", std::nullopt},
        {"C", std::nullopt},         {"", std::nullopt},       {"english", std::nullopt},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageConst::ForLocale(locale), language) << locale;
}

class GameLanguageTest : public testing_support::UserDataFixture {
protected:
    // The base fixture is built first, so its engine exists here. The texts must be loaded before
    // a test asks for a language, since a saved name counts only if the table has it.
    GameLanguageTest() { engine.localization().LoadShipped(); }
    void Device(std::vector<std::string> locales) { engine.platform().device().SetPreferredLocales(std::move(locales)); }
    engine::Localization& loc() { return engine.localization(); }
};

// One row of the table below: a missing value in saved means no choice was made, and device lists
// locales with the most preferred first.
struct Case {
    std::optional<std::string> saved;
    std::vector<std::string> device;
    std::string runsIn;
};

TEST_F(GameLanguageTest, TheSavedChoiceWinsAndWithoutOneTheDeviceLanguageIfShippedElseEnglish) {
    // In the third row fr_FR maps to nothing and zh_SG to Chinese, so en_US is never reached. In
    // the fifth the saved English beats a Chinese device.
    const Case cases[] = {
        {std::nullopt, {}, "English"},
        {std::nullopt, {"zh_CN"}, kChinese},
        {std::nullopt, {"fr_FR", "zh_SG", "en_US"}, kChinese},  // the first one the game ships
        {std::nullopt, {"zh_TW", "de_DE"}, "English"},
        {"English", {"zh_CN"}, "English"},
        {kChinese, {"en_US"}, kChinese},
        {"Klingon", {"zh_CN"}, kChinese},  // a language the table does not have
        {"", {}, "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.value_or("(none)") + " on a device in " + (c.device.empty() ? "-" : c.device[0]));
        Device(c.device);
        EXPECT_EQ(GameLanguage::Effective(c.saved), c.runsIn);
    }
}

TEST_F(GameLanguageTest, StartUpRunsInTheSavedLanguageAndLeavesTheRecordAsItWas) {
    Device({"zh_CN"});
    // Fills the record in memory, so that a language can be put into it before Apply reads it.
    UserDataManager::FirstInitData();
    UserDataManager::UserData().CurrentLanguage = "Klingon";
    Warnings w;
    GameLanguage::Apply();
    EXPECT_EQ(loc().currentLanguage(), kChinese);
    EXPECT_EQ(UserDataManager::UserData().CurrentLanguage, "Klingon") << "kept for the version that has it";
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_NE(w.lines[0].find("'Klingon' is not one of the game's; playing in Chinese (Simplified)"), std::string::npos)
        << w.lines[0];

    // Apply reads the record again on each call, so the changed value takes effect although the
    // device still prefers Chinese.
    UserDataManager::UserData().CurrentLanguage = "English";
    GameLanguage::Apply();
    EXPECT_EQ(loc().currentLanguage(), "English");
}

TEST_F(GameLanguageTest, TheFirstStartRecordsTheDeviceLanguage) {
    Device({"zh_CN"});
    // The source has to be set before LoadUserData, which asks it for the language when there is
    // no save yet. Being a function, it looks at the device at that moment.
    UserDataManager::SetLanguageSource([] { return std::optional<std::string>(GameLanguage::SystemDefault()); });
    UserDataManager::LoadUserData();
    EXPECT_EQ(UserDataManager::UserData().CurrentLanguage, kChinese);
    EXPECT_NE(testing_support::ReadFile(SavePath()).find("\"CurrentLanguage\":\"Chinese (Simplified)\""), std::string::npos);
}

TEST_F(GameLanguageTest, AChoiceSwitchesTheTextsAndIsOnDiskAtOnce) {
    UserDataManager::LoadUserData();
    GameLanguage::Apply();
    GameLanguage::Choose(kChinese);
    EXPECT_EQ(loc().currentLanguage(), kChinese);
    EXPECT_EQ(UserDataManager::UserData().CurrentLanguage, kChinese);
    // No save is requested between Choose and this read, so Choose itself must have written the
    // file.
    const auto onDisk = game::UserDataJson::Read(testing_support::ReadFile(SavePath()));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->CurrentLanguage, kChinese);

    Warnings w;
    // Unlike Apply, which falls back to the device language, a choice the game lacks changes
    // nothing and leaves one warning.
    GameLanguage::Choose("Klingon");
    EXPECT_EQ(loc().currentLanguage(), kChinese);
    EXPECT_EQ(UserDataManager::UserData().CurrentLanguage, kChinese);
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_NE(w.lines[0].find("Klingon"), std::string::npos);
}

}  // namespace
