/*
 * Moves a pair of trays as one and settles both halves together on release. A press prepares the
 * carrier and tells both halves, each held step moves the carrier and lets the halves look for
 * cells, and the release reads the cells they last found. One half with a cell and the other
 * without counts as a miss for both.
 */
#include "game/board/DoubleTrayBottom.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/BoardSceneKit.h"
#include "game/board/IBoardController.h"
#include "game/board/Tray.h"

namespace game {
namespace {

void SetColliderEnabled(Tray& tray, bool on) {
    if (auto* collider = tray.gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(on);
}

}  // namespace

Tray* DoubleTrayBottom::Tray1() const { return Trays[0].Get(); }
Tray* DoubleTrayBottom::Tray2() const { return Trays[1].Get(); }

void DoubleTrayBottom::AddTray(Tray* tray) {
    if (!tray) return;
    Trays[Trays[0] ? 1 : 0] = tray;
    SetColliderEnabled(*tray, false);
}

void DoubleTrayBottom::OnPointerPressed() {
    // Home is read only while origin is still zero, so a carrier caught again on its way back
    // keeps its old home.
    if (glm::dot(origin, origin) < 1e-10f) origin = transform().position();
    // Without this the first drag step would measure its speed from where the last carry ended.
    tilt_.Reset(transform().position());
    if (Tray* t = Tray1()) t->DoubleTrayDown();
    if (Tray* t = Tray2()) t->DoubleTrayDown();
}

void DoubleTrayBottom::OnPointerHeld() {
    const glm::vec2 pointer = engine::Input::pointerPosition();
    const auto hit = BoardSceneKit::DragSurfaceHit(pointer);
    if (!hit) return;
    transform().SetPosition(hit->point + kSelectOffset);
    OnDragEffect();
    // The upper half goes first because its result is handed to the lower one; (-1, -1) stands in
    // when there is no upper half.
    const GridIndex upper = Tray1() ? Tray1()->OnClickDrag(pointer, {-1, -1}, false) : GridIndex{-1, -1};
    if (Tray* lower = Tray2()) lower->OnClickDrag(pointer, upper, false);
}

void DoubleTrayBottom::OnPointerReleased() {
    Tray* upper = Tray1();
    Tray* lower = Tray2();
    // Nothing lands once the level has ended.
    const IBoardController* level = upper ? upper->Controller() : nullptr;
    const bool lands =
        upper && lower && upper->LastNearGrid() && lower->LastNearGrid() && !(level && level->IsPause());
    if (!lands) {
        for (Tray* t : {upper, lower})
            if (t) t->ClearLastNearGrid();
        transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        engine::tween::Move(transform(), origin, kHomeSeconds);
    } else {
        for (Tray* t : {upper, lower}) {
            // The position is read before the parent is removed and set again after. Both halves
            // leave the carrier before it is destroyed, so they do not go with it.
            const glm::vec3 at = t->transform().position();
            t->SetParent(nullptr);
            t->transform().SetPosition(at);
            SetColliderEnabled(*t, true);
        }
        engine::Destroy(&gameObject());
    }
    if (upper) upper->OnCLickUp(false);
    if (lower) lower->OnCLickUp(false);
}

void DoubleTrayBottom::OnDragEffect() { tilt_.OnDragEffect(transform(), engine::Time::deltaTime()); }

}  // namespace game
