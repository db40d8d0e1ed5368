/*
 * Checks the last save results each frame and shows the tip only on the change from working to
 * failing.
 */
#include "game/ui/SaveFailureNotice.h"

#include "engine/core/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/data/UserDataManager.h"
#include "game/ui/LocTerms.h"
#include "game/ui/PlayerTips.h"

namespace game {

void SaveFailureNotice::Update() {
    // Either store failing counts, so told_ is reset only once both are saving again.
    const bool failing = UserDataManager::saveFailed() || !engine::Engine::Get().prefs().lastSave();
    if (failing && !told_) PlayerTips::Show(LocTerms::Tips::SaveFailed, 0);
    told_ = failing;
}

}  // namespace game
