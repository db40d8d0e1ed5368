/*
 * Names the localisation keys as compile-time constants, so code refers to a text by an identifier
 * the compiler checks instead of a loose string. Each nested struct groups the keys that share the
 * part before the slash. A new key needs two edits: the constant in its struct and an entry in
 * All, whose fixed size of 24 has to grow with it. One entry too many stops the build, while one
 * too few leaves an empty string_view at the end of the array.
 */
#pragma once
// The term keys of the game's texts, grouped by screen. The localisation table under
// assets/localization holds each of them in every shipped language.
#include <array>
#include <string_view>

namespace game {

// The constants are views of string literals, which live for the whole run, so they can be stored
// or passed by value without copying the text. A function that takes std::string, such as
// LocalizedFormat, needs an explicit conversion, as in PlayerTips::Show.
struct LocTerms {
    struct BattleUI {
        static constexpr std::string_view LevelTips = "BattleUI/LevelTips";
    };
    struct ContinueUI {
        static constexpr std::string_view DefeatTips = "ContinueUI/DefeatTips";
        static constexpr std::string_view NextBtn = "ContinueUI/NextBtn";
        static constexpr std::string_view PurchaseBtn = "ContinueUI/PurchaseBtn";
        static constexpr std::string_view ReviveTips = "ContinueUI/ReviveTips";
        static constexpr std::string_view TryAgainBtn = "ContinueUI/TryAgainBtn";
        static constexpr std::string_view VictoryTips = "ContinueUI/VictoryTips";
    };
    struct LanguagePanel {
        // The key has spaces and parentheses, which a C++ identifier cannot hold, so underscores
        // take their place in the name. The string, not the identifier, is what gets looked up.
        static constexpr std::string_view Chinese__Simplified_ = "LanguagePanel/Chinese (Simplified)";
        static constexpr std::string_view English = "LanguagePanel/English";
    };
    struct Loading {
        static constexpr std::string_view GameNane = "Loading/GameNane";
        static constexpr std::string_view LoadingText = "Loading/LoadingText";
    };
    struct MainUI {
        // StartDialog shows this when the current level is not loaded or a move to another level
        // was refused.
        static constexpr std::string_view LevelNotLoaded = "MainUI/LevelNotLoaded";
        // A separate key from BattleUI::LevelTips: the last part is the same, but the prefix lets
        // the two texts differ.
        static constexpr std::string_view LevelTips = "MainUI/LevelTips";
        static constexpr std::string_view StartBtn = "MainUI/StartBtn";
    };
    struct SettingUI {
        static constexpr std::string_view LanguageBtn = "SettingUI/LanguageBtn";
        static constexpr std::string_view LanguageTitle = "SettingUI/LanguageTitle";
        static constexpr std::string_view MusicTxt = "SettingUI/MusicTxt";
        static constexpr std::string_view PaivacyPolicyBtn = "SettingUI/PaivacyPolicyBtn";
        static constexpr std::string_view SoundFxTxt = "SettingUI/SoundFxTxt";
        static constexpr std::string_view VibrationOffTxt = "SettingUI/VibrationOffTxt";
        static constexpr std::string_view VibrationOnTxt = "SettingUI/VibrationOnTxt";
    };
    // The short messages of the tip banner.
    struct Tips {
        static constexpr std::string_view InsufficientCoins = "Tips/InsufficientCoins";
        // StartDialog sends this when start is pressed with PhysicalPower at 0.
        static constexpr std::string_view InsufficientStamina = "Tips/InsufficientStamina";
        static constexpr std::string_view SaveFailed = "Tips/SaveFailed";
    };

    // Every key above, for checks that the shipped table covers them.
    static constexpr std::array<std::string_view, 24> All{
        BattleUI::LevelTips,
        ContinueUI::DefeatTips,      ContinueUI::NextBtn,         ContinueUI::PurchaseBtn,  ContinueUI::ReviveTips,
        ContinueUI::TryAgainBtn,     ContinueUI::VictoryTips,
        LanguagePanel::Chinese__Simplified_, LanguagePanel::English,
        Loading::GameNane,           Loading::LoadingText,
        MainUI::LevelNotLoaded,      MainUI::LevelTips,           MainUI::StartBtn,
        SettingUI::LanguageBtn,      SettingUI::LanguageTitle,    SettingUI::MusicTxt,      SettingUI::PaivacyPolicyBtn,
        SettingUI::SoundFxTxt,       SettingUI::VibrationOffTxt,  SettingUI::VibrationOnTxt,
        Tips::InsufficientCoins,     Tips::InsufficientStamina,   Tips::SaveFailed,
    };
};

}  // namespace game
