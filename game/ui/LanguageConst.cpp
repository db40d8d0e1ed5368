#include "game/ui/LanguageConst.h"

namespace game {

const std::map<std::string, std::string>& LanguageConst::LanguageDic() {
    static const std::map<std::string, std::string> dic{
        {"English", "English"},
        {"Chinese (Simplified)", "简体中文"},
    };
    return dic;
}

}  // namespace game
