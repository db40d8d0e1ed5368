/*
 * Runs the drag lesson as a small state machine: Show subscribes to OnGuide and starts the hand,
 * and each event then runs the step held in index. The steps share moveSequence, the hand's one
 * animation, and gridMeshRenderers, which the release step fills and the tint step reads. Close
 * and OnDestroy both go through Unsubscribe and PutBack, so the animation, the mask and the tints
 * are undone either way.
 */
#include "game/battle_screens/GuideDialog.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/board/BlackMask.h"
#include "game/board/BoardSceneKit.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/data/EventManager.h"
#include "game/data/UserDataManager.h"
#include "game/assets/AssetLoader.h"
#include "game/level/BattleController.h"
#include "game/level/Desk.h"

namespace game {

void GuideDialog::Show() {
    // Opened over a level that has ended (or is ending), it would teach a drag the level
    // no longer takes: it closes before it is ever drawn.
    if (BattleController* ctrl = dialogContext ? dialogContext->Controller.Get() : nullptr; ctrl && ctrl->IsPause()) {
        Close();
        return;
    }
    gridMeshRenderers.clear();
    tweeners.clear();
    // The flag keeps a repeated Show from adding the listener again, which could advance two steps
    // on one event.
    if (!subscribed_) {
        EventManager::Instance().OnAddListener(EventEnum::OnGuide, this, &GuideDialog::OnGuide);
        subscribed_ = true;
    }
    MoveGuide();
}

void GuideDialog::Close() {
    if (closed()) return;
    Dialog<GuideDialogCtx>::Close();
    Unsubscribe();
    PutBack();
}

// A guide that goes with its scene without being closed must not stay on the bus.
void GuideDialog::OnDestroy() {
    Unsubscribe();
    PutBack();
}

void GuideDialog::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    EventManager::Instance().OnRemoveListener(EventEnum::OnGuide, this, &GuideDialog::OnGuide);
}

Desk* GuideDialog::GetDesk() const {
    BattleController* ctrl = dialogContext ? dialogContext->Controller.Get() : nullptr;
    return ctrl ? ctrl->desk.Get() : nullptr;
}

WorkBench* GuideDialog::GetBench() const {
    BattleController* ctrl = dialogContext ? dialogContext->Controller.Get() : nullptr;
    return ctrl ? ctrl->GetWorkBench() : nullptr;
}

// The step is read and index moved on before the handler runs: the first event runs step 1 and
// leaves 2, the fourth runs step 4 and leaves 5, after which further events do nothing.
void GuideDialog::OnGuide() {
    const int step = index++;
    switch (step) {
        case 1: DragTrayGuide(); break;
        case 2: PlaceTrayGuide(); break;
        case 3: TintCells(); break;
        case 4: FinishGuide(); break;
        default: break;
    }
}

void GuideDialog::MoveGuide() {
    // Set before the early return, so the steps still count from 1 when the hand cannot be shown.
    index = 1;
    Desk* desk = GetDesk();
    if (!desk || !ShowHandAt(desk->traysPos[0])) return;
    HandleMove({0.0f, 0.0f});
}

void GuideDialog::DragTrayGuide() {
    moveSequence.Kill();
    HideHand();
    // The mask is instantiated on first use and kept for PutBack to close. When its template or
    // component is missing, the step logs a warning and the lesson goes on undimmed.
    if (!backMask) {
        TemplatePtr tmpl = AssetLoader::Instance().GetObjectTemplate(kMaskAddress);
        engine::GameObject* go = tmpl ? tmpl->Instantiate() : nullptr;
        backMask = go ? go->GetComponent<BlackMask>() : nullptr;
        if (!backMask) engine::log::Warn("guide: no \"{}\" mask", kMaskAddress);
    }
    if (backMask) backMask->show(MaskType::Guide);
}

void GuideDialog::PlaceTrayGuide() {
    moveSequence.Kill();
    WorkBench* bench = GetBench();
    if (!bench) return;
    // The leftmost tray of the row nearest the player that holds one.
    GridIndex placed{-1, -1};
    // The break leaves only the column loop, so a later row overwrites an earlier find: with trays
    // at {0,2}, {1,1} and {1,3}, placed ends as {1,1}.
    for (int row = 0; row < WorkBench::_row; ++row)
        for (int column = 0; column < WorkBench::_column; ++column)
            if (Grid* cell = bench->GridAt({row, column}); cell && cell->GetTray()) {
                placed = {row, column};
                break;
            }
    if (placed.row < 0) return;  // the release placed nothing: no cell to show
    const GridIndex around[] = {{placed.row, placed.column + 1},
                                {placed.row, placed.column - 1},
                                {placed.row - 1, placed.column},
                                {placed.row + 1, placed.column}};
    // Each neighbour that exists is kept for the tint, but the hand goes to the first one it can
    // be shown for, in the order of the array: once its loop runs, DragMoveGuide returns at once
    // for the rest.
    for (const GridIndex& at : around)
        if (Grid* cell = bench->GridAt(at)) {
            gridMeshRenderers.emplace_back(cell);
            DragMoveGuide(cell->transform().position());
        }
}

void GuideDialog::DragMoveGuide(glm::vec3 point) {
    engine::log::Debug("DragMoveGuide ({}, {}, {})    {}", point.x, point.y, point.z, moveSequence.IsActive() ? "running" : "none");
    if (moveSequence.IsActive()) return;
    Tray* from = StartTray();
    if (!from) return;
    const std::optional<glm::vec2> target = ToLocal(point);
    // The target is checked before the hand is shown, so a failed conversion does not leave a
    // visible hand with no loop to move it.
    if (!target || !ShowHandAt(from->transform().position())) return;
    HandleMove(*target);
}

Tray* GuideDialog::StartTray() const {
    Desk* desk = GetDesk();
    if (!desk) return nullptr;
    auto waiting = [](const engine::Ref<Tray>& t) { return t && !t->IsBePlaced() && !t->IsLeaving(); };
    if (waiting(desk->trays()[1])) return desk->trays()[1].Get();
    for (const engine::Ref<Tray>& t : desk->trays())
        if (waiting(t)) return t.Get();
    return nullptr;
}

void GuideDialog::HandleMove(glm::vec2 target) {
    if (!handle) return;
    moveSequence.Kill();
    // A killed loop may have stopped half faded, so full opacity is restored for the new fade to
    // start from.
    if (handleCanvasGroup) handleCanvasGroup->SetAlpha(1.0f);
    // Join runs the fade alongside the move, so one round lasts 0.5 + 1.0 = 1.5 seconds, and
    // Restart takes the hand back to its starting point for the next.
    moveSequence = engine::tween::MakeSequence();
    moveSequence.AppendInterval(kPauseSeconds);
    moveSequence.Append(engine::tween::AnchorPos(*handle, target, kMoveSeconds).SetEase(engine::Ease::Linear));
    if (handleCanvasGroup)
        moveSequence.Join(engine::tween::Fade(*handleCanvasGroup, 0.0f, kMoveSeconds).SetEase(engine::Ease::Linear));
    moveSequence.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart).SetTarget(*this);
}

// The board is seen through the main camera while the hand is placed inside its parent rectangle,
// so the point goes from world to screen and from there to that rectangle's local units.
std::optional<glm::vec2> GuideDialog::ToLocal(glm::vec3 world) const {
    engine::Camera* camera = BoardSceneKit::MainCamera();
    engine::RectTransform* area = handle ? handle->parentRect() : nullptr;
    if (!camera || !area) return std::nullopt;
    return area->ScreenToLocal(glm::vec2(camera->WorldToScreenPoint(world)));
}

bool GuideDialog::ShowHandAt(glm::vec3 world) {
    const std::optional<glm::vec2> at = ToLocal(world);
    if (!at) {
        HideHand();
        return false;
    }
    // ToLocal gives a value only when handle is set, so handle needs no check of its own here.
    handle->SetAnchoredPosition(*at);
    handle->gameObject().SetActive(true);
    return true;
}

void GuideDialog::HideHand() {
    if (handle) handle->gameObject().SetActive(false);
}

void GuideDialog::TintCells() {
    for (const engine::Ref<Grid>& cell : gridMeshRenderers) {
        engine::MeshRenderer* floor = cell ? cell->Stay() : nullptr;
        if (!floor) continue;
        // The lambdas hold a Ref rather than the raw pointer, so a floor destroyed in mid-tween is
        // passed over: the getter gives kTint and the setter does nothing.
        engine::Ref<engine::MeshRenderer> f(floor);
        // Bound to the cell, so a carried tray's highlight over it takes the floor over.
        tweeners.push_back(engine::tween::To<glm::vec4>(
            *cell, [f] { return f ? f->material().color : kTint; },
            [f](const glm::vec4& c) {
                if (f) f->material().color = c;
            },
            kTint, kTintSeconds));
    }
}

void GuideDialog::FinishGuide() {
    // The flag is set on this path, at the fourth event; a guide closed earlier leaves it as it
    // was.
    UserDataManager::UserData().IsGuideFinish = true;
    UserDataManager::SaveUserData();
    Close();
}

void GuideDialog::PutBack() {
    // The tweens stop before the colours are put back, or a running tint would write over them.
    // The lists are cleared so that OnDestroy can come here again after Close and find no tint
    // left to undo.
    moveSequence.Kill();
    for (engine::Tween& t : tweeners) t.Kill();
    tweeners.clear();
    if (backMask) backMask->Close();
    for (const engine::Ref<Grid>& cell : gridMeshRenderers) {
        if (!cell) continue;
        cell->OnTrayLeftAnim();
        // The tint is not a drag's highlight, so the cell's own un-highlight leaves it.
        if (engine::MeshRenderer* floor = cell->Stay()) floor->material().color = cell->colors[0];
    }
    gridMeshRenderers.clear();
}

}  // namespace game
