#include "game/board/Grid.h"

#include "game/board/StuffBase.h"
#include "game/board/Tray.h"
#include "game/data/EventManager.h"

namespace game {

void Grid::Init(GridIndex index) {
    index_ = index;
    if (!listensToRevive_) {
        EventManager::Instance().OnAddListener(EventEnum::OnRevive, this, &Grid::OnRevivePropUse);
        listensToRevive_ = true;
    }
}

Tray* Grid::GetTray() const { return stuffs_[0].As<Tray>().Get(); }

void Grid::SetTray(Tray* tray) { stuffs_[0] = tray; }

StuffBase* Grid::GetStuff() const { return stuffs_[1].Get(); }

void Grid::SetStuff(StuffBase* stuff) { stuffs_[1] = stuff; }

bool Grid::GridIsNull() const { return stuffs_[0] || stuffs_[1]; }

bool Grid::CanTakeTray() const {
    const StuffBase* stuff = GetStuff();
    return !GetTray() && (!stuff || stuff->IsCanPlace());
}

void Grid::DestroyStuff() {
    if (StuffBase* stuff = GetStuff()) {
        stuff->BackHome();
        stuffs_[1].Reset();
    }
}

void Grid::DestroyTray() {
    if (Tray* tray = GetTray()) tray->DestroyThis({});
}

void Grid::DestroyAll() {
    DestroyStuff();
    DestroyTray();
}

void Grid::PropDestroyTray(GridIndex index) {
    if (index == index_) DestroyAll();
}

void Grid::OnRevivePropUse() {
    if ((index_.row == 2 || index_.row == 3) && (index_.column == 1 || index_.column == 2)) DestroyAll();
}

void Grid::OnEnable() { EventManager::Instance().OnAddListener(EventEnum::OneRemoveProp, this, &Grid::PropDestroyTray); }

void Grid::OnDisable() {
    EventManager::Instance().OnRemoveListener(EventEnum::OneRemoveProp, this, &Grid::PropDestroyTray);
}

void Grid::OnDestroy() {
    if (listensToRevive_) EventManager::Instance().OnRemoveListener(EventEnum::OnRevive, this, &Grid::OnRevivePropUse);
}

}  // namespace game
