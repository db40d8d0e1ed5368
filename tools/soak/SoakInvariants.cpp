/*
 * Inspects the battle, the player data and the save file, and returns findings as text instead of
 * throwing or stopping at the first. The checks keep no state between calls and can run
 * independently. The board check looks at the links between cells and trays from both ends,
 * because either side can be wrong while the other looks right.
 */
#include "tools/soak/SoakInvariants.h"

#include <fstream>
#include <sstream>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "game/board/Grid.h"
#include "game/board/StuffBase.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/data/UserData.h"
#include "game/data/UserDataJson.h"
#include "game/level/BattleController.h"
#include "game/level/Desk.h"
#include "game/level/PhysicalPowerController.h"

namespace game::tools {
namespace {

std::string CellText(GridIndex i) { return std::to_string(i.row) + "," + std::to_string(i.column); }

std::string TrayText(const Tray& tray) { return "tray " + std::to_string(tray.Id()); }

}  // namespace

// The first pass goes from cells to the trays they hold, the second from the given trays back to
// their cell or desk place. A tray absent from `trays` is therefore seen only if a cell holds it.
std::vector<std::string> SoakInvariants::CheckBoard(BattleController& battle, const std::vector<const Tray*>& trays) {
    std::vector<std::string> broken;
    WorkBench* bench = battle.GetWorkBench();
    Desk* desk = battle.GetDesk();
    // Both passes dereference these pointers, so nothing else can be checked without them.
    if (!bench || !desk) return {"the battle has no bench or no desk"};
    for (int r = 0; r < WorkBench::_row; ++r)
        for (int c = 0; c < WorkBench::_column; ++c) {
            const Grid* cell = bench->GridAt({r, c});
            if (!cell) {
                broken.push_back("cell " + CellText({r, c}) + " is missing");
                continue;
            }
            const Tray* tray = cell->GetTray();
            const StuffBase* stuff = cell->GetStuff();
            if (tray && stuff && !stuff->IsCanPlace())
                broken.push_back(TrayText(*tray) + " stands on the " + std::string(EnumName(stuff->Type())) +
                                 " of cell " + CellText({r, c}));
            if (tray && !tray->IsBePlaced())
                broken.push_back("cell " + CellText({r, c}) + " holds " + TrayText(*tray) + ", which still waits");
        }
    // Holds the waiting trays already visited, so each pair is compared once and no tray is
    // compared with itself.
    std::vector<const Tray*> waiting;
    for (const Tray* tray : trays) {
        // A leaving tray is exempt from both the cell and the desk rules.
        if (tray->IsLeaving()) continue;
        if (tray->IsBePlaced()) {
            const Grid* cell = bench->GridAt(tray->Index());
            // The order matters: a null cell is caught before it is read, and the distance is
            // measured only once the cell is known to hold this very tray. One tray thus gives at
            // most one of these two lines.
            if (!cell || cell->GetTray() != tray)
                broken.push_back("placed " + TrayText(*tray) + " is not in its cell " + CellText(tray->Index()));
            else if (glm::distance(tray->transform().position(), cell->GridPos()) > kRestTolerance)
                broken.push_back("placed " + TrayText(*tray) + " stands away from its cell " + CellText(tray->Index()));
            // The rest of the loop body applies to waiting trays only.
            continue;
        }
        bool onDesk = false;
        for (const auto& ref : desk->trays()) onDesk |= ref.Get() == tray;
        if (!onDesk) broken.push_back("waiting " + TrayText(*tray) + " is not one of the desk's");
        const float off = glm::distance(tray->transform().position(), tray->OriPos());
        if (off > kRestTolerance)
            broken.push_back("waiting " + TrayText(*tray) + " is " + std::to_string(off) + " away from its desk place");
        // Compares the assigned desk places, not the current positions, so two trays sharing a
        // place are reported even if one of them is elsewhere at the moment.
        for (const Tray* other : waiting)
            if (glm::distance(other->OriPos(), tray->OriPos()) < kRestTolerance)
                broken.push_back(TrayText(*tray) + " and " + TrayText(*other) + " wait in one place on the desk");
        waiting.push_back(tray);
    }
    return broken;
}

std::vector<std::string> SoakInvariants::CheckLevel(const BattleController& battle, bool ended) {
    std::vector<std::string> broken;
    const LevelResult result = battle.Result();
    if (result == LevelResult::Won && !battle.TargetsMet()) broken.push_back("the level was won with targets left");
    // The reverse of the rule above, applied only when `ended` is set; before that, met targets
    // without a win are accepted.
    if (ended && battle.TargetsMet() && result != LevelResult::Won)
        broken.push_back("the last targets were met but the level was not won");
    // Equality catches both directions: two key groups with one opened box is reported, and so is
    // one group with two boxes.
    if (battle.LockBoxesOpened() != battle.KeyGroupsForLockBoxes())
        broken.push_back(std::to_string(battle.KeyGroupsForLockBoxes()) + " key groups opened " +
                         std::to_string(battle.LockBoxesOpened()) + " lock boxes");
    const Desk* desk = battle.GetDesk();
    // Stays false when there is no desk, so a missing desk during play is reported as an empty
    // one. Null entries and placed trays do not count as waiting.
    bool waiting = false;
    if (desk)
        for (const auto& tray : desk->trays()) waiting = waiting || (tray && !tray->IsBePlaced());
    if (battle.IsPlaying() && !waiting) broken.push_back("the desk is empty while the level is played");
    return broken;
}

std::vector<std::string> SoakInvariants::CheckPlayer(const UserData& data) {
    std::vector<std::string> broken;
    auto atLeastZero = [&](const char* what, int value) {
        if (value < 0) broken.push_back(std::string(what) + " is negative (" + std::to_string(value) + ")");
    };
    atLeastZero("coins", data.CoinNum);
    atLeastZero("stamina", data.PhysicalPower);
    atLeastZero("refresh props", data.ResetProp);
    atLeastZero("hammer props", data.HammerProp);
    atLeastZero("rocket props", data.RocketProp);
    // A value equal to the maximum passes; only one above it is reported.
    if (data.PhysicalPower > PhysicalPowerController::MaxPhysicalPower)
        broken.push_back("stamina is above its maximum (" + std::to_string(data.PhysicalPower) + ")");
    return broken;
}

std::vector<std::string> SoakInvariants::CheckSave(const std::filesystem::path& file) {
    // Binary mode hands the parser the bytes as stored, without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {"the save file " + file.string() + " cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    if (!UserDataJson::Read(text.str(), &why)) return {"the save file is not a player record: " + why};
    return {};
}

}  // namespace game::tools
