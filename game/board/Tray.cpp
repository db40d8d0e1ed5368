#include "game/board/Tray.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/BoardFactory.h"
#include "game/board/Grid.h"
#include "game/board/IBoardController.h"
#include "game/board/Sorting.h"
#include "game/board/WorkBench.h"
#include "game/data/EventManager.h"

namespace game {

void Tray::Init(IBoardController* ctrl, const glm::vec3& oriPos, const std::vector<int>& drinkTypesWaitToCreat, int id,
                TrayType trayType) {
    drinks_.clear();
    drinkTypes_.clear();
    ctrl_ = ctrl;
    trayType_ = trayType;
    oriPos_ = oriPos;
    id_ = id;
    for (int value : drinkTypesWaitToCreat) {
        const auto kind = static_cast<DrinkType>(value);
        if (!IsFigureKind(kind)) {
            engine::log::Warn("tray {}: {} is no figure kind, left out", id, value);
            continue;
        }
        CreateADrink(EnumName(kind));
    }
    InternalSorting();
}

Drink* Tray::CreateADrink(std::string_view drinkName) {
    const auto kind = ParseEnum<DrinkType>(drinkName);
    if (!kind || !IsFigureKind(*kind) || EnumName(*kind) != drinkName) {
        engine::log::Warn("tray {}: no figure kind named '{}'", id_, drinkName);
        return nullptr;
    }
    if (drinks_.size() >= kCapacity) {
        engine::log::Warn("tray {}: full, figure '{}' left out", id_, drinkName);
        return nullptr;
    }
    // A tray made before its level has a bench gets plain figure objects.
    WorkBench* bench = ctrl_ ? ctrl_->GetWorkBench() : nullptr;
    BoardFactory plain;
    BoardFactory& factory = bench ? bench->Factory() : plain;
    Drink* drink = factory.CreateDrink(*this, *kind);
    drink->transform().SetLocalPosition(DrinkPos[drinks_.size()]);
    drink->SetType(*kind);
    drinks_.push_back(drink);
    return drink;
}

void Tray::SetDrinks(std::vector<Drink*> drinks) { drinks_.assign(drinks.begin(), drinks.end()); }

void Tray::DropDestroyedDrinks() {
    std::erase_if(drinks_, [](const engine::Ref<Drink>& d) { return !d; });
}

void Tray::InternalSorting() {
    if (isLeaving_) return;
    DropDestroyedDrinks();
    if (drinks_.empty()) {
        OnEmptyTrayDestroyAnim();
        return;
    }
    for (const auto& d : drinks_) d->SetHomeIndex(Index());
    drinkTypes_.clear();
    MoveDrink();
    SortDrink();
    JudgeDestroy();
}

void Tray::MoveDrink() {
    // Slots go by kind value, smallest first, whatever order the list is in.
    size_t slot = 0;
    for (int value = 0; value < kDrinkTypeNameCount; ++value) {
        for (const auto& d : drinks_) {
            if (!d || static_cast<int>(d->Type()) != value || slot >= kCapacity) continue;
            d->transform().SetParent(&transform(), true);
            d->transform().SetLocalPosition(DrinkPos[slot++]);
        }
    }
}

void Tray::SortDrink() {
    DropDestroyedDrinks();
    std::vector<DrinkType> kinds;
    for (const auto& d : drinks_) kinds.push_back(d->Type());
    drinkTypes_ = Sorting::KindOrder(kinds);
    auto rank = [&](const engine::Ref<Drink>& d) {
        return std::find(drinkTypes_.begin(), drinkTypes_.end(), d->Type()) - drinkTypes_.begin();
    };
    std::stable_sort(drinks_.begin(), drinks_.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    typeCount_ = static_cast<int>(drinkTypes_.size());
}

void Tray::JudgeDestroy() {
    if (drinks_.size() != kCapacity || typeCount_ != 1) return;
    // The group is read now: the tray keeps these figures until it is gone.
    const Drink& first = *drinks_.front();
    const DrinkType kind = first.Type();
    const GridIndex home = first.HomeIndex();
    OnFullTrayDestroyAnim();
    JudgeObstacle();
    ReportClear(kind, home).Forget(*this);
}

std::vector<StuffBase*> Tray::GetAdjacentTrays() const {
    std::vector<StuffBase*> obstacles;
    WorkBench* bench = ctrl_ ? ctrl_->GetWorkBench() : nullptr;
    if (!bench || !isBePlaced_) return obstacles;
    const GridIndex i = Index();
    for (GridIndex n : {GridIndex{i.row, i.column + 1}, GridIndex{i.row, i.column - 1}, GridIndex{i.row + 1, i.column},
                        GridIndex{i.row - 1, i.column}}) {
        if (Grid* grid = bench->GridAt(n))
            if (StuffBase* stuff = grid->GetStuff()) obstacles.push_back(stuff);
    }
    return obstacles;
}

void Tray::JudgeObstacle() {
    WorkBench* bench = ctrl_ ? ctrl_->GetWorkBench() : nullptr;
    if (!bench || !isBePlaced_) return;
    // A box that breaks empties its own cell; the callback finds the cell again, as the
    // bench may have moved on by then.
    auto emptyStuffOf = [bench](GridIndex index) {
        return [bench, index] {
            if (Grid* grid = bench->GridAt(index)) grid->SetStuff(nullptr);
        };
    };
    for (StuffBase* stuff : GetAdjacentTrays())
        if (stuff->Type() == StuffType::Box) stuff->DestroyThis(emptyStuffOf(stuff->Index()));
    if (Grid* cell = PlacedCell())
        if (StuffBase* stuff = cell->GetStuff(); stuff && stuff->Type() == StuffType::Grass)
            stuff->DestroyThis(emptyStuffOf(cell->Index()));
}

void Tray::OnFullTrayDestroyAnim() {
    if (isLeaving_) return;
    isLeaving_ = true;
    FullExit().Forget(*this);
}

void Tray::OnEmptyTrayDestroyAnim() {
    if (isLeaving_) return;
    isLeaving_ = true;
    EmptyExit().Forget(*this);
    LeaveCell();
}

engine::Task<void> Tray::FullExit() {
    co_await engine::Delay(kFullExitHoldSeconds);
    LeaveCell();
    co_await engine::Delay(kFullExitSequenceSeconds);
    DestroyThis({});
}

engine::Task<void> Tray::EmptyExit() {
    co_await engine::Delay(kEmptyExitSeconds);
    DestroyThis({});
}

engine::Task<void> Tray::ReportClear(DrinkType kind, GridIndex home) {
    co_await engine::Delay(kClearReportSeconds);
    if (!ctrl_) co_return;
    ctrl_->OnSomeTypeRemove(kind);
    ctrl_->OnOpenBox(kind, home);
}

Grid* Tray::PlacedCell() const {
    WorkBench* bench = ctrl_ ? ctrl_->GetWorkBench() : nullptr;
    return bench && isBePlaced_ ? bench->GridAt(Index()) : nullptr;
}

void Tray::LeaveCell() {
    if (Grid* cell = PlacedCell(); cell && cell->GetTray() == this) cell->SetTray(nullptr);
}

void Tray::DestroyKey() {
    if (isLeaving_) return;
    for (auto it = drinks_.begin(); it != drinks_.end();) {
        if (*it && (*it)->Type() == DrinkType::Key) {
            engine::Destroy(&(*it)->gameObject());
            it = drinks_.erase(it);
        } else {
            ++it;
        }
    }
    DropDestroyedDrinks();
    if (drinks_.empty()) DestroyThis({});
}

void Tray::PlaceOn(Grid& grid) {
    ReportPlaced(trayType_ == TrayType::TwoTwo ? kPlaceReportSecondsTwoTwo : kPlaceReportSeconds).Forget(*this);
    SetIndex(grid.Index());
    for (const auto& d : drinks_)
        if (d) d->SetHomeIndex(Index());
    grid.SetTray(this);
    isBePlaced_ = true;
    trayType_ = TrayType::One;
    transform().SetPosition(grid.GridPos());
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

engine::Task<void> Tray::ReportPlaced(double delay) {
    co_await engine::Delay(delay);
    // Index and Id as they are when the delay ends.
    if (ctrl_) ctrl_->DeskReduce(Index(), id_);
}

void Tray::SetParent(engine::Transform* parent) {
    transform().SetParent(parent, true);
    glm::vec3 local = transform().localPosition();
    local.x = 0.0f;
    transform().SetLocalPosition(local);
}

void Tray::DestroyThis(std::function<void()> /*callback*/) { engine::Destroy(&gameObject()); }

void Tray::OnBackHome() { DestroyThis({}); }

void Tray::OnTwoTrayFinish() {
    if (trayType_ == TrayType::TwoOne) MoveDrink();
}

void Tray::OnEnable() {
    StuffBase::OnEnable();
    EventManager::Instance().OnAddListener(EventEnum::OnTwoTrayFinish, this, &Tray::OnTwoTrayFinish);
}

void Tray::OnDisable() {
    StuffBase::OnDisable();
    EventManager::Instance().OnRemoveListener(EventEnum::OnTwoTrayFinish, this, &Tray::OnTwoTrayFinish);
}

}  // namespace game
