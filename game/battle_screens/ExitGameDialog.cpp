/*
 * Handles the two answers to the question of leaving. Show binds the buttons and Close unbinds
 * them; leaving reports the quit, takes the stamina and broadcasts the way home, while staying
 * turns the music on and closes the dialog.
 */
#include "game/battle_screens/ExitGameDialog.h"

#include "game/base/TextFormat.h"
#include "game/battle_screens/BattleDialog.h"
#include "game/data/EventManager.h"
#include "game/data/UserDataManager.h"
#include "game/audio/AudioManager.h"
#include "game/platform/FireBaseConstant.h"
#include "game/platform/FirebaseManager.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/DialogUtil.h"

namespace game {

void ExitGameDialog::Show() {
    if (exitBtn) exitBtn->onClick().Add(CallBack(this, &ExitGameDialog::OnClickExitBtn));
    if (closeBtn) closeBtn->onClick().Add(CallBack(this, &ExitGameDialog::OnClickCloseBtn));
}

void ExitGameDialog::Close() {
    // A second Close does nothing, so the handlers are removed once.
    if (closed()) return;
    Dialog<ExitGameDialogCtx>::Close();
    if (exitBtn) exitBtn->onClick().Remove(CallBack(this, &ExitGameDialog::OnClickExitBtn));
    if (closeBtn) closeBtn->onClick().Remove(CallBack(this, &ExitGameDialog::OnClickCloseBtn));
}

void ExitGameDialog::OnClickExitBtn() {
    const int round = dialogContext ? dialogContext->CurSmallLevel : 0;
    // CurSmallLevel counts from 0 and the report from 1: a 2 is sent as 3, and a missing context
    // as 1.
    FirebaseManager::Instance().SendEventWithInfo(
        FireBaseConstant::LevelQuit,
        TextFormat::Format(FireBaseConstant::LevelQuitInfo, UserDataManager::UserData().CurLevel, round + 1));
    UserDataManager::OnPhysicalPowerChange(-1);
    EventManager::Instance().BroadCast(EventEnum::OnBackHome);
    // The broadcast may already have closed the battle screen, hence the check.
    if (DialogUtil::IsDialogShowing<BattleDialog>()) DialogUtil::CloseDialog<BattleDialog>();
}

void ExitGameDialog::OnClickCloseBtn() {
    if (AudioManager* audio = AudioManager::Instance()) audio->OpenOrCloseBgm(true);
    Close();
}

}  // namespace game
