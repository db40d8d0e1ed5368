/*
 * Fills the start page from the user data and turns its buttons into entering play, opening the
 * settings or stepping the level. Coins and stamina are read once, in Show, while the level text
 * is refreshed after each step. ConfigManager decides whether a level is usable, and its refusals
 * reach the player through TellLevelNotLoaded.
 */
#include "game/ui/StartDialog.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigManager.h"
#include "game/data/UserDataManager.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/CoinText.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/LocTerms.h"
#include "game/ui/PlayerTips.h"
#include "game/ui/SettingDialog.h"

namespace game {

void StartDialog::Show() {
    const UserData& user = UserDataManager::UserData();
    if (coinText) coinText->SetText(CoinText::Format(user.CoinNum));
    if (energyText) energyText->SetText(std::to_string(user.PhysicalPower));
    SetLevel();
    // A level refused on the way here (at start-up, or as the next one after a victory).
    if (ConfigManager::Instance().TakeUntoldRefusal()) TellLevelNotLoaded();
    if (startBtn) startBtn->onClick().Add(CallBack(this, &StartDialog::OnStartBtnClick));
    if (settingBtn) settingBtn->onClick().Add(CallBack(this, &StartDialog::OnSettingBtnClick));
    if (addLevelBtn) addLevelBtn->onClick().Add(CallBack(this, &StartDialog::OnAddLevelBtnClick));
    if (subLevelBtn) subLevelBtn->onClick().Add(CallBack(this, &StartDialog::OnSubLevelBtnClick));
}

void StartDialog::Close() {
    // OnStartBtnClick calls Close after an action that may already have closed the page, so a
    // second call has to do nothing.
    if (closed()) return;
    Dialog<StartDialogContext>::Close();
    if (startBtn) startBtn->onClick().Remove(CallBack(this, &StartDialog::OnStartBtnClick));
    if (settingBtn) settingBtn->onClick().Remove(CallBack(this, &StartDialog::OnSettingBtnClick));
    if (addLevelBtn) addLevelBtn->onClick().Remove(CallBack(this, &StartDialog::OnAddLevelBtnClick));
    if (subLevelBtn) subLevelBtn->onClick().Remove(CallBack(this, &StartDialog::OnSubLevelBtnClick));
}

void StartDialog::SetLevel() {
    if (levelText) levelText->SetText(std::to_string(UserDataManager::UserData().CurLevel));
}

void StartDialog::OnStartBtnClick() {
    // Tested before stamina, so a player with no stamina on a level that failed to load hears
    // about the level.
    if (!ConfigManager::Instance().LevelLoaded()) {
        TellLevelNotLoaded();
        return;
    }
    // This only tests the stamina; nothing is deducted here.
    if (UserDataManager::UserData().PhysicalPower == 0) {
        PlayerTips::Show(LocTerms::Tips::InsufficientStamina, 0);
        return;
    }
    // Hold the context: the action switches scenes and may close this dialog.
    if (std::shared_ptr<StartDialogContext> ctx = dialogContext; ctx && ctx->StartBtnAction) ctx->StartBtnAction();
    Close();
}

void StartDialog::OnSettingBtnClick() { DialogUtil::ShowDialog<SettingDialog>(DialogShowOption::kToast); }

// Shared by both step buttons; the level text is renewed whether or not the move succeeds.
void StartDialog::StepLevel(int step) {
    ConfigManager& config = ConfigManager::Instance();
    // Up to the furthest level reached: the step chooses a level to replay, it does not win any.
    const int reachable = UserDataManager::ReachableLevel(config.MaxLevel);
    // With CurLevel 5 and reachable 5, a step of +1 gives 6 and is held at 5; with CurLevel 1, a
    // step of -1 gives 0 and is held at 1. std::clamp requires reachable to be at least 1.
    const int level = std::clamp(UserDataManager::UserData().CurLevel + step, 1, reachable);
    // The message needs both a failed move and a refusal the player has not been told about; after
    // a successful move the second question is not asked.
    if (!config.MoveToLevel(level) && config.TakeUntoldRefusal()) TellLevelNotLoaded();
    // Reads CurLevel again instead of using level, so after a failed move the page shows what the
    // user data really holds.
    SetLevel();
}

void StartDialog::TellLevelNotLoaded() {
    PlayerTips::Show(LocTerms::MainUI::LevelNotLoaded, 0);
}

}  // namespace game
