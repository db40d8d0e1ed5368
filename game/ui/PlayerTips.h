#pragma once
// Where the hall and battle screens send a short message for the player ("Insufficient
// Stamina!"), named by its term and shown in the current language. The scene's tip
// banner lives with the board screens, so start-up wires `show` to it
// (TipManager::ShowTip); until then a message goes to the log, so nothing a player
// should read is lost silently.
#include <functional>
#include <string>
#include <string_view>

namespace game {

struct PlayerTips {
    // Text and how long it stays readable (0: the banner's default).
    static std::function<void(const std::string&, double)>& show();
    // Shows the text of `term` (a LocTerms key); a term the table lacks is logged as an
    // error and shows nothing.
    static void Show(std::string_view term, double duration);
};

}  // namespace game
