#include "game/battle_screens/GameEndDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/UserDataManager.h"
#include "game/audio/AudioManager.h"
#include "game/ui/CoinText.h"
#include "game/ui/LabelLocalizeUtil.h"

namespace game {

void GameEndDialog::Init() {
    const bool win = IsWin();
    const size_t id = win ? 0 : 1;
    if (coinText) coinText->SetText(InitCoinNum());
    if (victoryTran) victoryTran->SetActive(win);
    if (loseTran) loseTran->SetActive(!win);
    if (tabText) LabelLocalizeUtil::SetLocalizeTextById(*tabText, id, {});
    if (tabImage) tabImage->SetSprite(sprites[id]);
    if (coinNum) coinNum->SetText(win && dialogContext ? std::to_string(dialogContext->RewardCoinNum) : "");
    if (subEnergy) subEnergy->SetText(!win && dialogContext ? std::to_string(dialogContext->PhysicalPower) : "");
    if (btnText) LabelLocalizeUtil::SetLocalizeTextById(*btnText, id, {});
}

std::string GameEndDialog::InitCoinNum() const { return CoinText::Format(UserDataManager::UserData().CoinNum); }

void GameEndDialog::OnClickBtn() {
    const ClickDelegate click = IsWin() ? ClickDelegate([this] { OnNextBtnClick(); })
                                        : ClickDelegate([this] { OnRestartBtnClick(); });
    click();
}

// The level to start is the saved current one: the next after a victory (the battle
// moved it on), the same after a defeat.
void GameEndDialog::StartCurrentLevel() {
    EventManager::Instance().BroadCast(EventEnum::OnNextLevel);
    Close();
}

void GameEndDialog::OnNextBtnClick() {
    // The level after this victory was refused: there is nothing to go on to, and the
    // hall says why.
    if (ConfigManager::Instance().LevelRefusal()) {
        OnClickHome();
        return;
    }
    StartCurrentLevel();
}

void GameEndDialog::OnRestartBtnClick() { StartCurrentLevel(); }

void GameEndDialog::OnClickHome() {
    EventManager::Instance().BroadCast(EventEnum::OnBackHome);
    if (AudioManager* audio = AudioManager::Instance()) audio->OpenOrCloseBgm(false);
    Close();
}

}  // namespace game
