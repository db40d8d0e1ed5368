#pragma once
// GameSoak: the real game played headless for many plays in a row, by the balancing bot
// mixed with a random player's noise (SoakNoise), to find what breaks over time.
//
// One game runs for the whole soak, from its launch scene, on a stepped clock, with a
// fresh player record in a temporary folder (past the first-level guide). Every input is
// a pointer event on the screen, as a player's finger makes it: the start button, desk
// trays dragged onto cells, the battle screen's home button, the end, revive and exit
// dialogs' buttons. Props go through the game's prop service, as the prop bar would use
// them. With no stamina left the player waits in the hall for the next point.
//
// A play is one level from its start to its end (won or lost; a revive continues it) or
// until the player leaves it for the hall (an endless level after kEndlessTurns). After each play SoakInvariants are checked;
// every error line the game logs is counted.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game::tools {

struct SoakReport {
    static constexpr size_t kMaxProblems = 20;  // lines kept; all are counted

    int plays = 0;
    int won = 0;
    int lost = 0;
    int left = 0;        // left for the hall before the end
    int drops = 0;       // drops where a tray can land (the bot's and careless ones)
    int badDrops = 0;    // drops where no tray can land
    int props = 0;
    int presses = 0;     // buttons pressed
    int errors = 0;      // error lines logged by the game
    int broken = 0;      // broken invariants, a stuck game among them
    double gameSeconds = 0.0;
    std::vector<std::string> problems;  // the first error lines and broken invariants

    bool Clean() const { return errors == 0 && broken == 0; }
};

class GameSoak {
public:
    // Turns a level may take before the soak calls the game stuck.
    static constexpr int kMaxTurns = 3000;
    // An endless level lasts while the bench has room; after this many turns the player
    // leaves it through the home button.
    static constexpr int kEndlessTurns = 300;

    // Called after every play with the report so far.
    using AfterPlay = std::function<void(const SoakReport&)>;

    static SoakReport Run(int plays, std::uint32_t seed, const AfterPlay& afterPlay = {});
};

}  // namespace game::tools
