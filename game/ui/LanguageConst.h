#pragma once
// The languages the game ships, by the localisation service's name, with the name a
// player sees in the language list (each in its own language).
#include <map>
#include <string>

namespace game {

struct LanguageConst {
    static const std::map<std::string, std::string>& LanguageDic();
};

}  // namespace game
