/*
 * Each Show method passes its context and a dialog name to one template, which calls the wired
 * opener or logs the name. The openers live in the single instance that Get creates on first use.
 */
#include "game/ui/BattleDialogs.h"

#include "engine/core/Log.h"
#include "game/ui/BattleDialogContext.h"

namespace game {
namespace {

template <class F, class Ctx>
void Open(const F& opener, const char* name, Ctx ctx) {
    if (opener)
        opener(std::move(ctx));
    else
        engine::log::Warn("no find dialog => {}", name);
}

}  // namespace

BattleDialogs& BattleDialogs::Get() {
    static BattleDialogs dialogs;
    return dialogs;
}

void BattleDialogs::ShowGameEnd(std::shared_ptr<GameEndDialogCtx> ctx) const { Open(gameEnd, "GameEndDialog", ctx); }
void BattleDialogs::ShowRevive(std::shared_ptr<ReviveDialogCtx> ctx) const { Open(revive, "ReviveDialog", ctx); }
void BattleDialogs::ShowBattle(std::shared_ptr<BattleDialogContext> ctx) const { Open(battle, "BattleDialog", ctx); }
void BattleDialogs::ShowGuide(std::shared_ptr<GuideDialogCtx> ctx) const {
    // Has to come before the opener, or it would close the guide just opened.
    CloseGuide();
    Open(guide, "GuideDialog", ctx);
}
void BattleDialogs::CloseGuide() const {
    // Unlike a missing opener, a missing closer is passed over without a warning.
    if (closeGuide) closeGuide();
}
void BattleDialogs::ShowWinTip(std::shared_ptr<WinTipDialogCtx> ctx) const { Open(winTip, "WinTipDialog", ctx); }

}  // namespace game
