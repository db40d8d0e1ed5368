#pragma once
// The dialogs a level opens, reached by what they show rather than by their classes:
// the screens (end, revive, guide, battle screen) and the tips are built apart from the
// level's rules, so the game's start-up wires each opener to its dialog class through
// the dialog framework (DialogUtil::ShowDialog<GameEndDialog>(ctx, kStack) and so on).
// An opener left unwired logs that its dialog is missing and opens nothing, so a level
// still plays to its end headless.
//
// A level has at most one guide: opening one closes any guide still open, and the level
// closes its guide when it ends or is cleared (CloseGuide).
#include <functional>
#include <memory>

#include "game/ui/GameEndDialogCtx.h"
#include "game/ui/GuideDialogCtx.h"
#include "game/ui/ReviveDialogCtx.h"
#include "game/ui/WinTipDialogCtx.h"

namespace game {

struct BattleDialogContext;

struct BattleDialogs {
    // Stack option.
    std::function<void(std::shared_ptr<GameEndDialogCtx>)> gameEnd;
    std::function<void(std::shared_ptr<ReviveDialogCtx>)> revive;
    std::function<void(std::shared_ptr<BattleDialogContext>)> battle;
    // Toast option.
    std::function<void(std::shared_ptr<GuideDialogCtx>)> guide;
    // Closes the open guide, if any.
    std::function<void()> closeGuide;
    std::function<void(std::shared_ptr<WinTipDialogCtx>)> winTip;
    // Whether a tip dialog is showing; the end of a level waits for it.
    std::function<bool()> isWinTipShowing;

    static BattleDialogs& Get();

    void ShowGameEnd(std::shared_ptr<GameEndDialogCtx> ctx) const;
    void ShowRevive(std::shared_ptr<ReviveDialogCtx> ctx) const;
    void ShowBattle(std::shared_ptr<BattleDialogContext> ctx) const;
    // Closes any guide still open, then opens this one.
    void ShowGuide(std::shared_ptr<GuideDialogCtx> ctx) const;
    void CloseGuide() const;
    void ShowWinTip(std::shared_ptr<WinTipDialogCtx> ctx) const;
    bool IsWinTipShowing() const { return isWinTipShowing && isWinTipShowing(); }
};

}  // namespace game
