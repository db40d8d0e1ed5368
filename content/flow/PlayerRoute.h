#pragma once
// Takes the running game to a named place through its own flow, pressing what a player
// would press: "Hall" is the launch until the hall's start page is open and settled;
// "Battle" is the hall, then a press and release on the start page's start button, until
// the battle scene has been entered and settled. The caller supplies the frame (a
// window's or a headless Tick), so screenshots and tests take the same route.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game::content {

class PlayerRoute {
public:
    static bool IsPlace(std::string_view place) { return place == "Hall" || place == "Battle"; }

    // Expects the game's launch scene to have been loaded on `engine`. Runs `frame` until `place` is
    // reached; false with the reason in `error` when start-up fails or the place is not
    // reached within a minute of game time.
    static bool Reach(engine::Engine& engine, std::string_view place, const std::function<void()>& frame,
                      std::string* error);
};

}  // namespace game::content
