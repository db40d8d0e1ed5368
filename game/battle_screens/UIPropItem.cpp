/*
 * Works out what one prop button shows from the player's level, coins and owned count. ChangeState
 * picks the state, then CtrlHide turns it into texts and visible parts through SetActiveStates. On
 * the way, JudgeGuide may start ShowHandleTip, which leaves in closeHandle the function that
 * CloseHandle later runs once.
 */
#include "game/battle_screens/UIPropItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/HandleView.h"
#include "game/data/ConfigManager.h"
#include "game/data/UserDataManager.h"
#include "game/assets/InstInstance.h"
#include "game/ui/LocalizedLabel.h"

namespace game {

int UIPropItem::UnlockLevel() const {
    const PropConfigData* data = ConfigManager::Instance().GetPropData(propType);
    return data ? data->UnlockLevel : 0;
}

int UIPropItem::Cost() const {
    const PropConfigData* data = ConfigManager::Instance().GetPropData(propType);
    return data ? data->Coin : 0;
}

void UIPropItem::ChangeState() {
    const UserData& user = UserDataManager::UserData();
    const int level = UnlockLevel(), cost = Cost();
    const int owned = UserDataManager::GetPropNum(static_cast<int>(propType));
    if (user.CurLevel < level) {
        propState = PropState::Lock;
    } else {
        JudgeGuide();  // sees the state from before this update
        // With a price of 100 and none owned, 99 coins give Unusable and exactly 100 give Usable;
        // one owned prop gives Usable whatever the coins.
        propState = owned <= 0 && user.CoinNum < cost ? PropState::Unusable : PropState::Usable;
    }
    CtrlHide(level, owned, cost);
}

void UIPropItem::CtrlHide(int level, int ownCount, int cost) {
    const bool canBuy = ownCount <= 0 && UserDataManager::UserData().CoinNum >= cost;
    const std::string own = std::to_string(ownCount), price = std::to_string(cost);
    switch (propState) {
        case PropState::Lock:
            // The label formats the level into its own localized text, so levelText is passed as
            // null below; a plain text there would overwrite it.
            if (unlockConditionText) unlockConditionText->SetLocalization(level);
            SetActiveStates(nullptr, nullptr, nullptr, false, true, false, false);
            break;
        case PropState::Usable:
            // After ChangeState, either the count or the price shows here, not both: owning 2
            // shows "2" and hides the price, owning none with enough coins shows the price alone.
            SetActiveStates(nullptr, ownCount > 0 ? &own : nullptr, canBuy ? &price : nullptr, ownCount > 0, false, canBuy,
                            true);
            break;
        case PropState::Unusable:
            SetActiveStates(nullptr, nullptr, &price, false, false, true, true);
            break;
    }
}

void UIPropItem::SetActiveStates(const std::string* levelText, const std::string* ownCount, const std::string* costValue,
                                 bool ownActive, bool lockActive, bool buyActive, bool imgActive) {
    if (levelText && unlockConditionText) unlockConditionText->SetText(*levelText);
    if (ownCount && ownText) ownText->SetText(*ownCount);
    if (costValue && costText) costText->SetText(*costValue);
    if (ownTran) ownTran->SetActive(ownActive);
    if (lockTran) lockTran->SetActive(lockActive);
    if (buyTran) buyTran->SetActive(buyActive);
    if (propImg) propImg->gameObject().SetActive(imgActive);
}

void UIPropItem::SetGray() {
    if (!grayImage) return;
    const bool poor = UserDataManager::UserData().CoinNum < Cost();
    grayImage->SetColor(poor ? glm::vec4(0.5f, 0.5f, 0.5f, 1.0f) : glm::vec4(1.0f));
}

void UIPropItem::JudgeGuide() {
    UserData& user = UserDataManager::UserData();
    bool* flag = propType == PropType::OneRemove      ? &user.IsHammerUnlock
                 : propType == PropType::ColumnRemove ? &user.IsRocketUnlock
                                                      : nullptr;
    // propState still holds the previous result, so a prop that was already Usable gets no hand,
    // while one leaving Lock does.
    if (!flag || propState == PropState::Usable || *flag) return;
    // The callback keeps a pointer into the user data, which must stay at the same address until
    // the hand is closed.
    ShowHandleTip([flag] { *flag = true; }).Forget(*this);
}

engine::Task<> UIPropItem::ShowHandleTip(std::function<void()> callback) {
    // The state is recomputed on every coin change; while the prop stays unaffordable each
    // of those would otherwise stack one more hand on the button.
    if (closeHandle || handleComing_) co_return;
    // Covers the wait for the hand, when closeHandle is still empty and a second call would pass
    // the check above.
    handleComing_ = true;
    // Made before the co_await: temporaries inside a co_await expression are not safe here.
    engine::Task<engine::Ref<HandleView>> pending = InstInstance::Instantiate<HandleView>(kHandleAddress, &transform());
    engine::Ref<HandleView> hand = co_await pending;
    // Cleared before the null check, so that after a failed load a later ChangeState can try
    // again.
    handleComing_ = false;
    if (!hand) co_return;
    hand->PlayAnim();
    closeHandle = [callback = std::move(callback), hand] {
        if (callback) callback();
        if (hand) hand->CloseAnim();
    };
}

void UIPropItem::CloseHandle() {
    // Taken out of the member before it runs, so code reached from the callback already finds no
    // hand here. A moved-from std::function has no specified content, hence the explicit nullptr.
    std::function<void()> close = std::move(closeHandle);
    closeHandle = nullptr;
    if (close) close();
}

}  // namespace game
