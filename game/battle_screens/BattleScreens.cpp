/*
 * Fills the slots through which level code opens its dialogs and shows tips, so that code needs
 * only BattleDialogs and PlayerTips, not the dialog classes included here. Install writes a slot
 * only when it is empty, and Uninstall empties the same slots. The stored functions capture
 * nothing and go to DialogUtil or TipManager when they are called, so they are not tied to any one
 * scene.
 */
#include "game/battle_screens/BattleScreens.h"

#include "game/battle_screens/BattleDialog.h"
#include "game/battle_screens/GameEndDialog.h"
#include "game/battle_screens/GuideDialog.h"
#include "game/battle_screens/ReviveDialog.h"
#include "game/battle_screens/TipManager.h"
#include "game/battle_screens/WinTipDialog.h"
#include "game/ui/PlayerTips.h"
#include "engine/core/Log.h"
#include "game/ui/BattleDialogs.h"
#include "game/ui/DialogUtil.h"

namespace game {

void BattleScreens::Install() {
    BattleDialogs& d = BattleDialogs::Get();
    if (!d.gameEnd)
        d.gameEnd = [](std::shared_ptr<GameEndDialogCtx> ctx) {
            DialogUtil::ShowDialog<GameEndDialog>(std::move(ctx), DialogShowOption::kStack);
        };
    if (!d.revive)
        d.revive = [](std::shared_ptr<ReviveDialogCtx> ctx) {
            DialogUtil::ShowDialog<ReviveDialog>(std::move(ctx), DialogShowOption::kStack);
        };
    if (!PlayerTips::show())
        PlayerTips::show() = [](const std::string& text, double duration) {
            // The banner is looked up at each call rather than kept, because a scene may have
            // none; the text then goes to the log instead of the screen.
            if (TipManager* tips = TipManager::Instance())
                tips->ShowTip(text, duration);
            else
                engine::log::Warn("tip (no banner in this scene): {}", text);
        };
    if (!d.battle)
        d.battle = [](std::shared_ptr<BattleDialogContext> ctx) {
            DialogUtil::ShowDialog<BattleDialog>(std::move(ctx), DialogShowOption::kStack);
        };
    if (!d.guide)
        d.guide = [](std::shared_ptr<GuideDialogCtx> ctx) {
            DialogUtil::ShowDialog<GuideDialog>(std::move(ctx), DialogShowOption::kToast);
        };
    if (!d.closeGuide) d.closeGuide = [] { DialogUtil::CloseDialog<GuideDialog>(); };
    if (!d.winTip)
        d.winTip = [](std::shared_ptr<WinTipDialogCtx> ctx) {
            DialogUtil::ShowDialog<WinTipDialog>(std::move(ctx), DialogShowOption::kToast);
        };
    if (!d.isWinTipShowing) d.isWinTipShowing = [] { return DialogUtil::IsDialogShowing<WinTipDialog>(); };
}

// Empties a slot whoever filled it, so an opener that Install had left alone goes too, and a later
// Install sets them all afresh.
void BattleScreens::Uninstall() {
    BattleDialogs& d = BattleDialogs::Get();
    d.gameEnd = nullptr;
    d.revive = nullptr;
    d.battle = nullptr;
    d.guide = nullptr;
    d.closeGuide = nullptr;
    d.winTip = nullptr;
    d.isWinTipShowing = nullptr;
    PlayerTips::show() = nullptr;
}

}  // namespace game
