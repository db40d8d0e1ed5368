#pragma once
// SoakNoise: the random player a soak mixes into the bot's play, from one seed.
//
// Most turns are the bot's drop. The rest are what an impatient or careless player does:
// a tray dropped on any free cell without a thought, a tray dropped where it cannot land
// (a taken cell, a box, a lock box, off the bench),
// a prop at a random moment (hammer on any cell, rocket down any column, refresh), the
// home button, or a pause. Any turn may be hurried: the next input comes while the last
// one still animates instead of after it settled. Dialogs get a random one of their
// buttons. Some plays are careless from start to end: every drop made without a thought,
// so such a player loses levels and meets the revive offer and the defeat. The same seed
// makes the same choices, so a soak repeats from its seed.
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/soak/SoakDice.h"
#include "game/board/GridIndex.h"

namespace game {
class WorkBench;
}

namespace game::tools {

enum class SoakMove { BotDrop, CarelessDrop, BadDrop, Hammer, Rocket, Refresh, Home, Pause };

// Where a refused drop goes: a cell that takes no tray, or (cell absent) off the bench.
struct SoakBadDrop {
    std::optional<GridIndex> cell;
};

class SoakNoise {
public:
    explicit SoakNoise(std::uint32_t seed) : dice_(seed) {}

    // A new play begins: decides whether the whole play is a careless one.
    void StartPlay();
    bool CarelessPlay() const { return carelessPlay_; }
    SoakMove NextMove();
    // True when the input after this turn should not wait for the game to settle.
    bool Hurried();
    // Frames to wait before a hurried input: fewer than an animation lasts.
    int HurriedFrames();
    // A cell of `bench` that takes no tray now (taken, boxed, locked), or off the bench
    // when there is none or by chance.
    SoakBadDrop BadDrop(const WorkBench& bench);
    // A cell of `bench` that takes a tray now; none when the bench is full.
    std::optional<GridIndex> FreeCell(const WorkBench& bench);
    GridIndex AnyCell();
    int AnyColumn();
    // One of `count` buttons (count > 0).
    int Button(int count);

private:
    SoakDice dice_;
    bool carelessPlay_ = false;
};

}  // namespace game::tools
