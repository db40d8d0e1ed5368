#pragma once
// The game's language, read from and written to one place: the saved record's
// CurrentLanguage (UserData). At start-up, once the record is loaded, Apply loads the
// shipped terms and runs the game in the record's language. A record without one, or
// with one the table does not have (a hand-edited file, a later version's language),
// runs in the device's language when the game ships it, else in English; the record
// keeps what it holds until the player chooses. The player's choice in the language
// list goes through Choose: every text switches at once and the record keeps the
// choice, saved at once. Screens ask the localisation service which language runs, so
// they all agree with the texts.
#include <optional>
#include <string>

namespace game {

class GameLanguage {
public:
    static constexpr const char* kFallback = "English";

    // The device's most preferred language that the game ships (LanguageConst), else
    // English. It is also the language a first start records.
    static std::string SystemDefault();
    // The language the game runs in when the record holds `chosen` (the shipped terms
    // must be loaded).
    static std::string Effective(const std::optional<std::string>& chosen);
    // Loads the shipped terms and runs the game in the record's language (see above).
    // Throws engine::LocalizationError when the table is missing or malformed.
    static void Apply();
    // The player's choice: refused with a warning when the table lacks it.
    static void Choose(const std::string& language);
};

}  // namespace game
