#pragma once
// Plays the level on screen through the driver's pointer, choosing each drop the way a
// player would, by looking at the real bench and desk: the balancing bot's reading of
// them and its scoring of every single-tray drop (the game's own hand-out, one move
// ahead). Aim::Win plays the best-scoring drop, Aim::Lose the worst, which fills the
// bench quickly. Pairs on the desk are left waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"
#include "tools/bot/BotMoveChooser.h"
#include "tools/bot/BotViewReader.h"
#include "game/level/BattleController.h"
#include "game/level/Desk.h"
#include "support/GameDriver.h"

namespace e2e {

enum class Aim { Win, Lose };

namespace detail {

// The desk's single trays standing still in their slots, ready to be picked up.
inline std::vector<const game::Tray*> ReadyTrays(const game::Desk& desk) {
    std::vector<const game::Tray*> out;
    for (const auto& tray : desk.trays())
        if (tray && !tray->IsBePlaced() && !tray->BeSelect() && tray->GetTrayType() == game::TrayType::One &&
            glm::distance(tray->transform().position(), tray->OriPos()) < 0.01f)
            out.push_back(tray.Get());
    return out;
}

}  // namespace detail

// Drops trays until `done` holds; fails when the level is not there to play, a drop does
// not land, or `done` has not come after `maxDrops` drops.
inline testing::AssertionResult PlayUntil(testing_support::GameDriver& game, Aim aim, const std::function<bool()>& done,
                                          int maxDrops = 80) {
    // The landing's hand-out runs 0.2 s after the release; its figures fly for 0.3 s.
    constexpr int kSettleFrames = 18;
    for (int drops = 0; !done(); ++drops) {
        if (drops >= maxDrops) return testing::AssertionFailure() << "the level went on after " << maxDrops << " drops";
        game::BattleController* level = game.Battle();
        if (!level || !level->GetDesk() || !level->GetWorkBench())
            return testing::AssertionFailure() << "no level on screen to play";
        // A level that has ended (or is about to, after its last tip) is paused and takes no drops.
        auto ready = game.Until(
            [&] { return done() || level->IsPause() || !detail::ReadyTrays(*level->GetDesk()).empty(); },
            "a desk tray to pick up");
        if (!ready) return ready;
        if (done()) break;
        if (level->IsPause())
            return game.Until(done, "the awaited moment once the level stopped taking drops");

        std::vector<const game::Tray*> desk;
        for (const auto& tray : level->GetDesk()->trays())
            if (tray && !tray->IsBePlaced()) desk.push_back(tray.Get());
        const game::tools::BotView view = game::tools::BotViewReader::Read(*level->GetWorkBench(), desk, level->CurTargetDrink);
        const std::vector<const game::Tray*> trays = detail::ReadyTrays(*level->GetDesk());
        std::optional<game::tools::BotMove> pick;
        double pickScore = 0.0;
        for (const game::tools::BotMove& move : game::tools::BotMoveChooser::Moves(view)) {
            if (move.partnerId >= 0) continue;
            const bool isReady = std::any_of(trays.begin(), trays.end(), [&](auto* t) { return t->Id() == move.trayId; });
            if (!isReady) continue;
            const double score = game::tools::BotMoveChooser::Evaluate(view, move).score;
            if (!pick || (aim == Aim::Win ? score > pickScore : score < pickScore)) {
                pick = move;
                pickScore = score;
            }
        }
        if (!pick) {
            game.Frames(kSettleFrames);  // nowhere to drop: the full bench ends the level by itself
            continue;
        }
        const game::Tray* tray = nullptr;
        for (const game::Tray* t : trays)
            if (t->Id() == pick->trayId) tray = t;
        game::Grid* cell = game.Cell(pick->cell);
        if (!cell) return testing::AssertionFailure() << "the bench has no cell to drop on";
        // A level that ends while the tray is carried takes no drop: the tray goes back.
        if (auto landed = game.Drag(*tray, *cell); !landed && !level->IsPause()) return landed;
        game.Frames(kSettleFrames);
    }
    return testing::AssertionSuccess();
}

}  // namespace e2e
