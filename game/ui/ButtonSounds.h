#pragma once
// The seam through which buttons play their press sounds. The audio side installs the
// player (the game's AudioManager plays a named effect, loading it on first use); until
// one is installed, buttons are silent.
#include <functional>
#include <string>

namespace game {

class ButtonSounds {
public:
    using Player = std::function<void(const std::string& name, float volume)>;

    static void SetPlayer(Player player) { player_() = std::move(player); }
    static void Play(const std::string& name, float volume) {
        if (player_()) player_()(name, volume);
    }

private:
    static Player& player_() {
        static Player p;
        return p;
    }
};

}  // namespace game
