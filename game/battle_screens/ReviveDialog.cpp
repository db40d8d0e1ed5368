/*
 * Offers the paid second chance and settles both answers. Paying broadcasts OnRevive and lifts the
 * controller's pause; declining tells the controller, takes one stamina and opens the defeat
 * panel. A refused payment runs the decline as well, so either button ends in Close.
 */
#include "game/battle_screens/ReviveDialog.h"

#include "engine/ui/Text.h"
#include "game/base/TextFormat.h"
#include "game/battle_screens/GameEndDialog.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/data/UserDataManager.h"
#include "game/level/BattleController.h"
#include "game/platform/FireBaseConstant.h"
#include "game/platform/FirebaseManager.h"
#include "game/ui/CoinText.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/LocTerms.h"
#include "game/ui/PlayerTips.h"

namespace game {

void ReviveDialog::Show() {
    InitCoinNum();
    if (powerText) powerText->SetText(std::to_string(UserDataManager::UserData().PhysicalPower));
    if (reviveCostText) reviveCostText->SetText(std::to_string(kReviveCost));
}

void ReviveDialog::InitCoinNum() {
    if (coinText) coinText->SetText(CoinText::Format(UserDataManager::UserData().CoinNum));
}

void ReviveDialog::OnClickReviveBtn() {
    // The revive costs its price: the coins shown on the button are the coins it takes.
    if (!ConfigManager::Instance().OnCoinNumChange(GameDefine::subCoin)) {
        PlayerTips::Show(LocTerms::Tips::InsufficientCoins, 0);
        OnClickCloseBtn();
        return;
    }
    // The use is reported only once the payment has gone through, with the round counted from 1:
    // round 0 is sent as 1.
    const int round = dialogContext ? dialogContext->CurSmallLevel : 0;
    FirebaseManager::Instance().SendEventWithInfo(
        FireBaseConstant::UseRevive,
        TextFormat::Format(FireBaseConstant::UseReviveInfo, UserDataManager::UserData().CurLevel, round + 1));
    // The revive is announced before the pause is lifted, so the level resumes only after the
    // broadcast.
    EventManager::Instance().BroadCast(EventEnum::OnRevive);
    InitCoinNum();
    if (dialogContext && dialogContext->BattleController) dialogContext->BattleController->SetIsPause(false);
    Close();
}

void ReviveDialog::OnClickCloseBtn() {
    if (dialogContext && dialogContext->BattleController) dialogContext->BattleController->OnReviveDeclined();
    UserDataManager::OnPhysicalPowerChange(-1);
    // The defeat panel prints PhysicalPower as it stands, so the player reads the change, "-1",
    // and not the stamina left. With IsWin false it leaves the reward text empty.
    auto end = std::make_shared<GameEndDialogCtx>();
    end->IsWin = false;
    end->RewardCoinNum = 0;
    end->PhysicalPower = -1;
    DialogUtil::ShowDialog<GameEndDialog>(end, DialogShowOption::kToast);
    Close();
}

}  // namespace game
