/*
 * Picks the language the game runs in and passes it to the localization service. Apply needs the
 * user record in place and loads the terms first, because Effective asks the service which
 * languages exist. Choose is the one method here that changes the record.
 */
#include "game/ui/GameLanguage.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Platform.h"
#include "game/data/UserDataManager.h"
#include "game/ui/LanguageConst.h"

namespace game {

namespace {
engine::Localization& Service() { return engine::Engine::Get().localization(); }
}  // namespace

std::string GameLanguage::SystemDefault() {
    // The first locale that maps to a shipped language wins: "fr" then "zh_CN" gives "Chinese
    // (Simplified)".
    for (const std::string& locale : engine::Engine::Get().platform().device().preferredLocales())
        if (auto language = LanguageConst::ForLocale(locale)) return *language;
    return kFallback;
}

std::string GameLanguage::Effective(const std::optional<std::string>& chosen) {
    const engine::Localization& loc = Service();
    if (chosen && loc.HasLanguage(*chosen)) return *chosen;
    const std::string system = SystemDefault();
    // SystemDefault consults LanguageConst and not the loaded table, so its answer still has to be
    // checked.
    if (loc.HasLanguage(system)) return system;
    // English is returned even when the table is empty, which keeps front() from being called on
    // an empty list.
    return loc.HasLanguage(kFallback) || loc.languages().empty() ? kFallback : loc.languages().front();
}

void GameLanguage::Apply() {
    engine::Localization& loc = Service();
    loc.LoadShipped();
    const std::optional<std::string>& chosen = UserDataManager::UserData().CurrentLanguage;
    const std::string language = Effective(chosen);
    if (chosen && *chosen != language)
        engine::log::Warn("the saved language '{}' is not one of the game's; playing in {}", *chosen, language);
    loc.SetCurrentLanguage(language);
}

void GameLanguage::Choose(const std::string& language) {
    engine::Localization& loc = Service();
    if (!loc.HasLanguage(language)) {
        engine::log::Warn("language list: the game has no language '{}'", language);
        return;
    }
    loc.SetCurrentLanguage(language);
    std::optional<std::string>& kept = UserDataManager::UserData().CurrentLanguage;
    // Picking the same language again causes no save; an empty record never equals a name, so a
    // first choice is written.
    if (kept == language) return;
    kept = language;
    UserDataManager::SaveUserData();  // a failure is logged there and told by the save notice
}

}  // namespace game
