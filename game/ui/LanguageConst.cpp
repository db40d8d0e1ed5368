/*
 * Maps system locale strings to the languages the game ships. ForLocale has Pieces cut the locale
 * into upper-case parts, then decides by the first part and, for Chinese, by script before region.
 */
#include "game/ui/LanguageConst.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace game {

namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    // toupper is undefined for negative values, hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// "zh_Hant_TW.UTF-8@x" -> {"ZH", "HANT", "TW"}: language, then script and region if any.
std::vector<std::string> Pieces(std::string_view locale) {
    // Without a "." or "@" the search gives npos and substr keeps the whole text.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> out;
    while (!locale.empty()) {
        const size_t cut = locale.find_first_of("_-");
        out.push_back(Upper(locale.substr(0, cut)));
        if (cut == std::string_view::npos) break;
        locale.remove_prefix(cut + 1);
    }
    return out;
}

}  // namespace

const std::map<std::string, std::string>& LanguageConst::LanguageDic() {
    static const std::map<std::string, std::string> dic{
        {"English", "English"},
        {"Chinese (Simplified)", "简体中文"},
    };
    return dic;
}

std::optional<std::string> LanguageConst::ForLocale(std::string_view locale) {
    const std::vector<std::string> pieces = Pieces(locale);
    // An empty locale, or one such as ".UTF-8", has no pieces; returning here also keeps begin() +
    // 1 below valid.
    if (pieces.empty()) return std::nullopt;
    if (pieces[0] == "EN") return "English";
    if (pieces[0] != "ZH") return std::nullopt;
    const auto has = [&](const char* piece) { return std::find(pieces.begin() + 1, pieces.end(), piece) != pieces.end(); };
    // Script is tested before region, so "zh_Hans_HK" is simplified although HK alone is not.
    if (has("HANS")) return "Chinese (Simplified)";
    if (has("HANT") || has("TW") || has("HK") || has("MO")) return std::nullopt;
    return "Chinese (Simplified)";
}

}  // namespace game
