/*
 * Turns presses on the prop bar into prop uses. OnClick stores the pressed index, checks it,
 * switches the visible parts and hands over to ClickOperate. While the hammer or the rocket is
 * aimed, index keeps its value, and CtrlHide, the Load methods and Update read it through
 * aiming(). Update finds the hammer's tap itself, whereas the rocket's use arrives as the
 * RocketClosePropUI event; both end in CloseMask, which settles the used prop before it resets
 * index.
 */
#include "game/battle_screens/UIPropView.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/battle_screens/UIPropItem.h"
#include "game/board/BlackMask.h"
#include "game/board/BoardSceneKit.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/UserDataManager.h"
#include "game/assets/AssetLoader.h"
#include "game/level/BattleController.h"
#include "game/level/PropManager.h"
#include "game/ui/LocTerms.h"
#include "game/ui/PlayerTips.h"

namespace game {

namespace {

constexpr int kRefresh = static_cast<int>(PropType::Refresh);
constexpr int kHammer = static_cast<int>(PropType::OneRemove);
constexpr int kRocket = static_cast<int>(PropType::ColumnRemove);

WorkBench* Bench() {
    BattleController* ctrl = PropManager::Instance().battleController.Get();
    return ctrl ? ctrl->GetWorkBench() : nullptr;
}

// The cell holding `object` (a cell, a tray standing on one, or a part of either).
Grid* CellOf(engine::GameObject* object) {
    WorkBench* bench = Bench();
    // A ray can hit a child part, so the search climbs the parents until one is a cell or a
    // StuffBase that some cell holds.
    for (engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        engine::GameObject& go = t->gameObject();
        if (Grid* cell = go.GetComponent<Grid>()) return cell;
        // A tray or obstacle need not be a child of its cell, so the bench is searched for the
        // cell that reports it. If none does, the climb goes on and normally ends in null.
        if (StuffBase* stuff = go.GetComponent<StuffBase>(); stuff && bench)
            for (const auto& row : bench->Grids())
                for (const engine::Ref<Grid>& cell : row)
                    if (cell && (cell->GetTray() == stuff || cell->GetStuff() == stuff)) return cell.Get();
    }
    return nullptr;
}

}  // namespace

void UIPropView::Start() {
    EventManager& bus = EventManager::Instance();
    bus.OnAddListener(EventEnum::RocketClosePropUI, this, &UIPropView::CloseMask);
    bus.OnAddListener(EventEnum::OnNextLevel, this, &UIPropView::OnNextLevel);
    bus.OnAddListener(EventEnum::OnCoinNumChange, this, &UIPropView::UpdateState);
    // Lets OnDestroy remove the listeners only if Start has added them.
    subscribed_ = true;
    UpdateGrey();
}

void UIPropView::OnDestroy() {
    if (subscribed_) {
        EventManager& bus = EventManager::Instance();
        bus.OnRemoveListener(EventEnum::RocketClosePropUI, this, &UIPropView::CloseMask);
        bus.OnRemoveListener(EventEnum::OnNextLevel, this, &UIPropView::OnNextLevel);
        bus.OnRemoveListener(EventEnum::OnCoinNumChange, this, &UIPropView::UpdateState);
        subscribed_ = false;
    }
    // The mask and the arrows lie in the battle scene; a bar that goes must not leave
    // them over the board for the next visit.
    if (blackMask) engine::Destroy(&blackMask->gameObject());
    if (arrowGroup) engine::Destroy(arrowGroup.Get());
}

UIPropItem* UIPropView::Item(int prop) const {
    // Props count from 1 and the list from 0: the rocket, 3, is list[2]. kClose and numbers out of
    // range give null, which OnClick takes as "no prop button".
    return prop >= kRefresh && prop <= kRocket ? list[static_cast<size_t>(prop - 1)].Get() : nullptr;
}

void UIPropView::OnClick(int pressed) {
    // Once the level has ended the bar takes no press: nothing is aimed, bought or spent.
    if (pressed != kClose && !PropManager::Instance().CanUseProp()) return;
    // Set before CheckState, which reads index rather than taking a parameter.
    index = pressed;
    if (UIPropItem* item = Item(index)) {
        if (!CheckState()) {
            if (item->propState != PropState::Lock) PlayerTips::Show(LocTerms::Tips::InsufficientCoins, 0);
            index = kClose;  // nothing changes: the bar stays as it is
            return;
        }
        // Reached only when the prop can be used, so a refused press leaves the hand showing and
        // its first-time flag unset.
        item->CloseHandle();
    }
    // These steps run for each accepted press and test index themselves. For close, CtrlHide
    // brings the buttons back, the three Load calls do nothing and ClickOperate clears the mask
    // and arrows; for refresh, the buttons simply stay.
    CtrlHide();
    LoadBlackMask();
    LoadArrowBtn();
    LoadTip();
    ClickOperate();
}

bool UIPropView::CheckState() {
    UIPropItem* item = Item(index);
    if (!item || item->propState == PropState::Lock) return false;
    // An owned prop is enough whatever the coins. With none owned, the coins must reach the price,
    // and a prop without config data is refused.
    if (UserDataManager::GetPropNum(index) >= 1) return true;
    const PropConfigData* data = ConfigManager::Instance().GetPropData(static_cast<PropType>(index));
    return data && UserDataManager::UserData().CoinNum >= data->Coin;
}

void UIPropView::CtrlHide() {
    const bool aim = aiming();
    for (const engine::Ref<engine::GameObject>& group : {restTran, hammerTran, rocketTran})
        if (group) group->SetActive(!aim);
    if (closeTran) closeTran->SetActive(aim);
    if (tips) tips->gameObject().SetActive(aim);
}

engine::GameObject* UIPropView::Create(const char* address, glm::vec3 at) const {
    TemplatePtr tmpl = AssetLoader::Instance().GetObjectTemplate(address);
    engine::GameObject* go = tmpl ? tmpl->Instantiate() : nullptr;
    if (!go) {
        engine::log::Warn("prop bar: no \"{}\"", address);
        return nullptr;
    }
    go->transform().SetPosition(at);
    return go;
}

void UIPropView::LoadBlackMask() {
    if (!aiming()) return;
    // Made on the first aim and kept afterwards: closing hides it, and the next aim shows the same
    // object. If its template is missing, aiming goes on without the dimming.
    if (!blackMask)
        if (engine::GameObject* go = Create(kMaskAddress, glm::vec3(0.0f))) blackMask = go->GetComponent<BlackMask>();
    if (blackMask) blackMask->show(MaskType::PropMask);
}

void UIPropView::LoadArrowBtn() {
    if (index != kRocket) return;
    if (!arrowGroup) arrowGroup = Create(kArrowAddress, kArrowPos);
    if (arrowGroup) arrowGroup->SetActive(true);
}

void UIPropView::LoadTip() {
    // The hammer, 2, takes sprites[0] and the rocket, 3, takes sprites[1]. Testing aiming() first
    // keeps the subtraction within the array.
    if (aiming() && tips) tips->SetSprite(sprites[static_cast<size_t>(index - kHammer)]);
}

void UIPropView::ClickOperate() {
    switch (index) {
        case kClose: OnClickClose(); break;
        case kRefresh: OnClickReset(); break;
        case kHammer: OnClickHammer(); break;
        case kRocket: OnClickRocket(); break;
        default: break;
    }
}

void UIPropView::OnClickReset() {
    // Called before UpdateUserData lowers the owned count, because the prop service charges coins
    // when none is owned: using the last owned prop must not look like a purchase.
    PropManager::Instance().UseProp(PropType::Refresh, glm::vec3(0.0f), 0.0f, {0, 0}).Forget();
    UpdateUserData().Forget(*this);
}

void UIPropView::OnClickHammer() {
    openRay = true;
    aimFrame_ = engine::Time::frameCount();
}

// The rocket's column markers take the press and raise RocketClosePropUI.
void UIPropView::OnClickRocket() {}

// Leaves index alone, so a caller has to set it to kClose as well; otherwise aiming() stays true.
void UIPropView::OnClickClose() {
    openRay = false;
    if (blackMask) blackMask->Close();
    if (arrowGroup) arrowGroup->SetActive(false);
}

void UIPropView::CloseMask() {
    // Must come first: UpdateUserData copies index before its first wait, and the next line
    // overwrites it. Swapped, the owned count of the used prop would not go down.
    UpdateUserData().Forget(*this);
    index = kClose;
    CtrlHide();
    OnClickClose();
}

void UIPropView::OnNextLevel() {
    // Unlike CloseMask this skips UpdateUserData, since an aim cut short by the level change has
    // used nothing.
    if (aiming()) {
        index = kClose;
        CtrlHide();
        OnClickClose();
    }
    UpdateState();
}

engine::Task<> UIPropView::UpdateUserData() {
    // A local copy, because index can change during the delay below.
    const int used = index;
    // Owning 2 leaves 1. Owning 0 stays at 0, as that use was paid for in coins.
    if (UserDataManager::GetPropNum(used) >= 1) UserDataManager::OnPropNumChange(used, -1);
    if (UIPropItem* item = Item(used)) item->ChangeState();
    co_await engine::Delay(kRefreshDelaySeconds);
    UpdateState();
}

void UIPropView::UpdateState() {
    for (const engine::Ref<UIPropItem>& item : list)
        if (item) item->ChangeState();
    UpdateGrey();
}

void UIPropView::UpdateGrey() {
    for (const engine::Ref<UIPropItem>& item : list)
        if (item) item->SetGray();
}

Grid* UIPropView::CellUnder(glm::vec2 screen) {
    engine::Camera* camera = BoardSceneKit::MainCamera();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    if (auto hit = engine::Physics::Raycast(ray))
        if (Grid* cell = CellOf(hit->gameObject)) return cell;
    // Something above the board took the ray (the drag surface lies level with the cells).
    if (auto hit = engine::Physics::Raycast(ray, engine::Physics::kInfinity, engine::LayerMask::Get({"Grid"})))
        return CellOf(hit->gameObject);
    return nullptr;
}

// The hammer strikes a taken cell the player taps: pressed and let go over the same
// cell, not over the bar. A desk tray carried onto the bench meanwhile is no tap.
void UIPropView::Update() {
    // The level ended while a prop was aimed: the aim goes, nothing is struck or spent.
    if (aiming() && !PropManager::Instance().CanUseProp()) {
        index = kClose;
        CtrlHide();
        OnClickClose();
        return;
    }
    if (!openRay || engine::Time::frameCount() == aimFrame_) return;
    const glm::vec2 at = engine::Input::pointerPosition();
    const bool overBar = engine::Engine::Get().ui().events().IsPointerOverInterface(at);
    // A press over the bar or off the board stores null, so the release that follows cannot count
    // as a tap.
    if (engine::Input::GetPointerDown()) pressedCell_ = overBar ? nullptr : CellUnder(at);
    if (!engine::Input::GetPointerUp() || overBar) return;
    Grid* cell = CellUnder(at);
    // Pressing on one cell and letting go over its neighbour gives two different pointers and no
    // strike. The stored cell is then cleared, so each press serves one release.
    const bool tapped = cell && cell == pressedCell_.Get();
    pressedCell_.Reset();
    // A tap refused here leaves openRay and index as they are, so the hammer stays aimed and the
    // player can tap again.
    if (!tapped || !cell->GridIsNull()) return;
    PropManager::Instance().UseProp(PropType::OneRemove, cell->transform().position(), 0.0f, cell->Index()).Forget();
    // index is still the hammer at this point, which is how CloseMask knows the prop to take away.
    CloseMask();
}

}  // namespace game
