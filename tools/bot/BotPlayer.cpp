#include "tools/bot/BotPlayer.h"

#include <cmath>

#include "tools/scenario/ScenarioRunner.h"
#include "game/board/Tray.h"
#include "tools/bot/BotMoveChooser.h"
#include "tools/bot/BotViewReader.h"
#include "game/level/BattleController.h"
#include "game/level/Desk.h"
#include "game/data/ConfigManager.h"

namespace game::tools {

namespace {

// The desk slot a tray waits in (a pair's halves share their slot's x).
int SlotOf(const Desk& desk, const Tray& tray) {
    for (int slot = 0; slot < Desk::kSlots; ++slot)
        if (std::abs(tray.OriPos().x - desk.traysPos[static_cast<size_t>(slot)].x) < 0.01f) return slot;
    return -1;
}

// What the level still asked for when it ended: the open targets of its round, and every
// target of the rounds after it.
int TargetsLeft(const BattleController& ctrl) {
    int left = 0;
    for (const auto& [kind, groups] : ctrl.CurTargetDrink) left += groups;
    for (const LevelConfigData& row : ConfigManager::Instance().CurLevelConfigData)
        if (row.TargetId > ctrl.CurSmallLevel) left += row.DrinkGroupNum;
    return ctrl.TargetsMet() ? 0 : left;
}

}  // namespace

std::string BotRun::ResultName() const {
    switch (result) {
        case Result::Won: return "won";
        case Result::Lost: return "lost";
        case Result::Stuck: break;
    }
    return "stuck";
}

BotRun BotPlayer::Play(int level, int seed, BotPolicy policy) {
    Scenario scenario;
    scenario.level = level;
    scenario.seed = seed;
    ScenarioSession session(scenario);
    BattleController& ctrl = session.controller();
    BotRun run;
    BotPolicyChooser chooser(policy, static_cast<std::uint32_t>(seed));
    for (int turn = 0; turn < kMaxTurns && ctrl.Result() == LevelResult::Playing; ++turn) {
        Desk& desk = *ctrl.GetDesk();
        std::vector<const Tray*> waiting;
        for (const auto& tray : desk.trays())
            if (tray) waiting.push_back(tray.Get());
        const BotView view = BotViewReader::Read(*ctrl.GetWorkBench(), waiting, ctrl.CurTargetDrink);
        const auto move = chooser.Choose(view);
        ScenarioStep step;
        const Tray* tray = nullptr;
        for (const Tray* t : waiting)
            if (move && t->Id() == move->trayId && !t->IsBePlaced()) tray = t;
        if (!move || !tray) {
            // Nothing to drop yet (a batch on its way) or nowhere to drop it: let the game
            // run on; a full bench ends the level by itself.
            step.kind = ScenarioStep::Kind::Wait;
            step.seconds = 1.0;
        } else {
            step.kind = ScenarioStep::Kind::Desk;
            step.slot = SlotOf(desk, *tray);
            step.cell = move->cell;
            ++run.placements;
        }
        session.Play(step);
    }
    const LevelResult end = ctrl.Result();
    run.result = end == LevelResult::Won ? BotRun::Result::Won
                 : end == LevelResult::Playing ? BotRun::Result::Stuck
                                               : BotRun::Result::Lost;
    run.gameSeconds = session.gameTime();
    run.coins = ctrl.Reward();
    run.targetsLeft = TargetsLeft(ctrl);
    return run;
}

}  // namespace game::tools
