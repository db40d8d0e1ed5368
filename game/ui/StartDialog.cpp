#include "game/ui/StartDialog.h"

#include "game/data/UserDataManager.h"

namespace game {

void StartDialog::OnStartBtnClick() {
    if (UserDataManager::UserData().PhysicalPower == 0) return;
    // Hold the context: the action switches scenes and may close this dialog.
    if (std::shared_ptr<StartDialogContext> ctx = dialogContext; ctx && ctx->StartBtnAction) ctx->StartBtnAction();
    Close();
}

}  // namespace game
