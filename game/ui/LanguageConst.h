#pragma once
// The languages the game ships, by the localisation service's name, with the name a
// player sees in the language list (each in its own language), and which of them a
// system locale asks for.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct LanguageConst {
    static const std::map<std::string, std::string>& LanguageDic();

    // The shipped language that a system locale ("zh_CN", "en-US", "zh_Hant_TW", "fr")
    // asks for: any English is "English"; Chinese in simplified script (mainland China,
    // Singapore, the script named Hans, or no region given) is "Chinese (Simplified)".
    // Nothing for any other language, traditional Chinese included.
    static std::optional<std::string> ForLocale(std::string_view locale);
};

}  // namespace game
