#pragma once
// Where the hall and battle screens send a short message for the player ("Insufficient
// Stamina!"). The scene's tip banner lives with the board screens, so start-up wires
// `show` to it (TipManager::ShowTip); until then a message goes to the log, so nothing
// a player should read is lost silently.
#include <functional>
#include <string>

namespace game {

struct PlayerTips {
    // Text and how long it stays readable (0: the banner's default).
    static std::function<void(const std::string&, double)>& show();
    static void Show(const std::string& text, double duration);
};

}  // namespace game
