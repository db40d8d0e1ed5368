#pragma once
// SoakInvariants: what must hold after every play of a soak, whatever the player did.
//
// Each check returns one line per broken rule (empty when all hold), naming the rule and
// where it broke, so a soak can report it and go on:
// - the desk holds its trays: every waiting tray is one of the desk's and rests at its
//   own place on the desk (none lost in mid-air by a refused drop), no two wait in one
//   place, and no cell refers to a tray that is still waiting;
// - every placed tray (not yet leaving) is held by the cell of its index and stands on it;
// - no tray stands on a cell whose obstacle takes none (a box or a closed lock box);
// - coins, stamina and prop counts are never negative, stamina never above its maximum;
// - the save file reads back as a player record;
// - the level's result agrees with its targets (won exactly when the last round's are
//   met), each key group cleared while a lock box was closed opened one, and the desk
//   is never empty while the level is played.
// The board checks expect a settled board: nothing flying home, no slide-in under way.
#include <filesystem>
#include <string>
#include <vector>

namespace game {
class BattleController;
class Tray;
struct UserData;
}  // namespace game

namespace game::tools {

class SoakInvariants {
public:
    // How far (world units) a resting tray may stand from its place on the desk or its cell.
    static constexpr float kRestTolerance = 0.05f;

    // `trays`: every active tray in the game's scenes.
    static std::vector<std::string> CheckBoard(BattleController& battle, const std::vector<const Tray*>& trays);
    static std::vector<std::string> CheckPlayer(const UserData& data);
    // For a settled level; `ended` once its end panel or revive offer is up.
    static std::vector<std::string> CheckLevel(const BattleController& battle, bool ended);
    static std::vector<std::string> CheckSave(const std::filesystem::path& file);
};

}  // namespace game::tools
