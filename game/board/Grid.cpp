/*
 * Keeps a cell's two occupants, its tray and its obstacle, and runs its highlight, effect and
 * clearing. Init stores the index and starts the load that fills the obstacle slot, so the
 * obstacle may arrive some time after the cell is set up. Hammer and revive both end in
 * DestroyAll, the one by matching the index sent with the event, the other by the cell's place on
 * the bench.
 */
#include "game/board/Grid.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/board/StuffBase.h"
#include "game/board/Tray.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/assets/InstInstance.h"

namespace game {

void Grid::Init(GridIndex index) {
    index_ = index;
    LoadStuffName(index.row, index.column).Forget(*this);
    // The flag keeps a repeated Init from registering the cell twice and tells OnDestroy whether
    // there is a listener to remove.
    if (!listensToRevive_) {
        EventManager::Instance().OnAddListener(EventEnum::OnRevive, this, &Grid::OnRevivePropUse);
        listensToRevive_ = true;
    }
}

engine::MeshRenderer* Grid::Stay() const { return stay.Get(); }

void Grid::Highlight(float scale, const glm::vec4& color) {
    // Running tweens are stopped first, so going dark while still lighting up does not leave two
    // of them pulling scale and colour opposite ways.
    engine::tween::Kill(gameObject());
    engine::tween::Kill(*this);
    engine::tween::Scale(transform(), scale, kHighlightSeconds).SetEase(engine::Ease::OutCirc);
    if (!stay) return;
    // The tween holds its own Ref to the floor, so a floor destroyed midway reads as white and is
    // no longer written to.
    engine::Ref<engine::MeshRenderer> floor = stay;
    engine::tween::To<glm::vec4>(
        *this, [floor] { return floor ? floor->material().color : glm::vec4(1.0f); },
        [floor](const glm::vec4& c) {
            if (floor) floor->material().color = c;
        },
        color, kHighlightSeconds)
        .SetEase(engine::Ease::Linear);
}

// A carried tray asks for the highlight on every drag step; restarting it each frame
// would never let it get anywhere, so a cell already lit (or already going dark) stays
// on its way.
void Grid::OnTrayStayAnim() {
    if (lit_) return;
    lit_ = true;
    Highlight(1.1f, colors[1]);
}

void Grid::OnTrayLeftAnim() {
    if (!lit_) return;
    lit_ = false;
    Highlight(1.0f, colors[0]);
}

void Grid::PlayEffect() {
    if (!effect) return;
    effect->SetActive(true);
    // The old timer goes first: a second call at 0.3 s keeps the effect until 0.8 s instead of
    // losing it at 0.5 s.
    register_.Cancel();
    engine::Ref<engine::GameObject> shown = effect;
    register_ = engine::Engine::Get().timers().After(
        kEffectSeconds,
        [this, shown] {
            if (shown) shown->SetActive(false);
            register_ = {};
        },
        {.owner = this});
}

engine::Task<void> Grid::LoadStuffName(int rowID, int colID) {
    const Pair<int, int> pair = ConfigManager::Instance().GetStuff(rowID, colID);
    // The pair (-1, -1) means the layout has nothing for this cell.
    if (pair.First == -1 && pair.Second == -1) co_return;
    const auto type = static_cast<StuffType>(pair.First);
    const std::string name(EnumName(type));
    if (type != StuffType::Box && type != StuffType::Grass && type != StuffType::LockBox)
        throw std::runtime_error("cell (" + std::to_string(rowID) + ", " + std::to_string(colID) + "): " +
                                 std::to_string(pair.First) + " is no obstacle kind");
    auto loading = InstInstance::Instantiate<StuffBase>(name);  // not inside the co_await (g++ 12)
    engine::Ref<StuffBase> stuff = co_await loading;
    if (!stuff) throw std::runtime_error("cell (" + std::to_string(rowID) + ", " + std::to_string(colID) +
                                         "): no obstacle template \"" + name + "\"");
    stuff->transform().SetPosition(transform().position());
    SetStuff(stuff.Get());
    stuff->Init(type, pair.Second, {rowID, colID});
}

Tray* Grid::GetTray() const { return stuffs_[0].As<Tray>().Get(); }

void Grid::SetTray(Tray* tray) { stuffs_[0] = tray; }

StuffBase* Grid::GetStuff() const { return stuffs_[1].Get(); }

void Grid::SetStuff(StuffBase* stuff) { stuffs_[1] = stuff; }

bool Grid::GridIsNull() const { return stuffs_[0] || stuffs_[1]; }

// Not the opposite of GridIsNull: an obstacle that lets trays in makes both true.
bool Grid::CanTakeTray() const {
    const StuffBase* stuff = GetStuff();
    return !GetTray() && (!stuff || stuff->IsCanPlace());
}

void Grid::DestroyStuff() {
    if (StuffBase* stuff = GetStuff()) {
        stuff->BackHome();
        // The slot is emptied by hand whatever BackHome does with the object, while DestroyTray
        // leaves slot 0 to read empty once the tray is gone.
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
    // On the 6 x 4 bench this picks (2, 1), (2, 2), (3, 1) and (3, 2).
    if ((index_.row == 2 || index_.row == 3) && (index_.column == 1 || index_.column == 2)) DestroyAll();
}

void Grid::OnEnable() { EventManager::Instance().OnAddListener(EventEnum::OneRemoveProp, this, &Grid::PropDestroyTray); }

void Grid::OnDisable() {
    EventManager::Instance().OnRemoveListener(EventEnum::OneRemoveProp, this, &Grid::PropDestroyTray);
}

void Grid::OnDestroy() {
    // The timer's callback writes to this cell, so it must not outlive it.
    register_.Cancel();
    if (listensToRevive_) EventManager::Instance().OnRemoveListener(EventEnum::OnRevive, this, &Grid::OnRevivePropUse);
}

}  // namespace game
