/*
 * Carries a tray from its filling through drag, drop, regrouping and clearing. A press selects an
 * unplaced tray, dragging keeps the cell it would land on in lastNearGrid_, and a release settles
 * it there or sends it home. Placing it sends the level a delayed report, from which sorting runs.
 * InternalSorting lays out the figures a tray holds and starts its exit when it is empty or has
 * six of one kind. isLeaving_ stops a second exit from starting, and isBePlaced_ keeps a placed
 * tray from being picked up again.
 */
#include "game/board/Tray.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardFactory.h"
#include "game/board/BoardSceneKit.h"
#include "game/board/Grid.h"
#include "game/board/IBoardController.h"
#include "game/board/Sorting.h"
#include "game/board/WorkBench.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/ui/BattleDialogs.h"
#include "game/ui/WinTipDialogCtx.h"

namespace game {
namespace {

// The reports below hold their bench's PendingReport until they are made: the level
// judges no defeat while one is on its way.
engine::Task<void> ReportClear(IBoardController* ctrl, DrinkType kind, GridIndex home, double delay,
                               WorkBench::PendingReport /*pending*/) {
    co_await engine::Delay(delay);
    if (!ctrl) co_return;
    // Kind and cell were copied before the wait, so the report needs neither the tray nor its
    // figures.
    ctrl->OnSomeTypeRemove(kind);
    ctrl->OnOpenBox(kind, home);
}

engine::Task<void> ReportPlaced(IBoardController* ctrl, engine::Ref<Tray> tray, GridIndex index, int id, double delay,
                                WorkBench::PendingReport /*pending*/) {
    co_await engine::Delay(delay);
    if (!ctrl) co_return;
    // The reference turns empty if the tray is destroyed during the delay. The id was passed
    // separately so that even a lost tray can be named to the level.
    if (tray)
        ctrl->DeskReduce(index, id);
    else
        ctrl->DeskTrayLost(id);
}

}  // namespace

void Tray::Init(IBoardController* ctrl, const glm::vec3& oriPos, const std::vector<int>& drinkTypesWaitToCreat, int id,
                TrayType trayType) {
    drinks_.clear();
    drinkTypes_.clear();
    // The controller and id must be set before the figures are made, because CreateADrink reads
    // both.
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
    // The starting figures go through the same rules as a sorted tray: with no valid figure the
    // tray starts its empty exit, and six of one kind clear at once.
    InternalSorting();
}

Drink* Tray::CreateADrink(std::string_view drinkName) {
    const auto kind = ParseEnum<DrinkType>(drinkName);
    // Comparing the name back rejects text that parses to a figure kind but is not exactly that
    // kind's own name.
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
    // The list size before the push is the next free slot, so the third figure takes DrinkPos[2].
    drink->transform().SetLocalPosition(DrinkPos[drinks_.size()]);
    drink->transform().SetLocalEulerAngles({angle, 0.0f, 0.0f});
    drink->transform().SetLocalScale(glm::vec3(0.8f));
    drink->SetType(*kind);
    drinks_.push_back(drink);
    return drink;
}

// Replaces only the list. Parents, positions, kinds and the clear check follow when
// InternalSorting runs.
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
    // Figures may have come from another tray; JudgeDestroy later reads the cleared group's cell
    // from the first of them.
    for (const auto& d : drinks_) d->SetHomeIndex(Index());
    drinkTypes_.clear();
    MoveDrink();
    // This fills drinkTypes_ and typeCount_, so it must run before JudgeDestroy, which decides by
    // the count.
    SortDrink();
    JudgeDestroy();
}

void Tray::MoveDrink() {
    // Slots go by kind value, smallest first, whatever order the list is in.
    size_t slot = 0;
    // For kind values a below b, a list b, a, b puts a in slot 0 and the two b in slots 1 and 2.
    // The list itself is not reordered here.
    for (int value = 0; value < kDrinkTypeNameCount; ++value) {
        for (const auto& d : drinks_) {
            if (!d || static_cast<int>(d->Type()) != value || slot >= kCapacity) continue;
            d->transform().SetParent(&transform(), true);
            engine::tween::Kill(d->gameObject());  // a move still under way gives way to the new one
            engine::tween::LocalMove(d->transform(), DrinkPos[slot++], kFigureMoveSeconds);
        }
    }
    BoardSceneKit::PlaySound("EffectAudio_MoveAnimal");
}

void Tray::SortDrink() {
    DropDestroyedDrinks();
    std::vector<DrinkType> kinds;
    for (const auto& d : drinks_) kinds.push_back(d->Type());
    // Most numerous kind first, ties by smaller value: figures of kinds 2, 1, 1 give the kind list
    // 1, 2 and the figure order 1, 1, 2. The stable sort keeps figures of one kind in their
    // earlier order.
    drinkTypes_ = Sorting::KindOrder(kinds);
    auto rank = [&](const engine::Ref<Drink>& d) {
        return std::find(drinkTypes_.begin(), drinkTypes_.end(), d->Type()) - drinkTypes_.begin();
    };
    std::stable_sort(drinks_.begin(), drinks_.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    typeCount_ = static_cast<int>(drinkTypes_.size());
}

void Tray::JudgeDestroy() {
    // Six figures of two kinds stay, and so do five of one kind; both conditions are needed.
    if (drinks_.size() != kCapacity || typeCount_ != 1) return;
    // The group is read now: the tray keeps these figures until it is gone.
    const Drink& first = *drinks_.front();
    const DrinkType kind = first.Type();
    const GridIndex home = first.HomeIndex();
    OnFullTrayDestroyAnim();
    JudgeObstacle();
    WorkBench* bench = ctrl_ ? ctrl_->GetWorkBench() : nullptr;
    Grid* cell = PlacedCell();
    if (!bench || !cell) {
        // A tray full before it was ever placed (a tool's tray) has no cell to carry it.
        ReportClear(ctrl_, kind, home, kClearReportSeconds, {}).Forget(*this);
        return;
    }
    // The task runs on the cell because the cell outlasts the tray, which may be destroyed before
    // the delay is over. The held report travels with it.
    ReportClear(ctrl_, kind, home, kClearReportSeconds, bench->HoldReport()).Forget(*cell);
}

// Collects whatever occupies the four side cells, obstacles as well as trays. From row 2, column 3
// it looks at (2,4), (2,2), (3,3) and (1,3). Cells that do not exist or hold nothing are skipped,
// and an unplaced tray has no neighbours.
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

// A clear hits boxes on the four sides but grass only under the tray itself. Lock boxes are left
// alone here; they are reached through the OnOpenBox report.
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

// Unlike the full exit, which keeps its cell until the hold is over, this one gives the cell up at
// once while the tray is still shrinking.
void Tray::OnEmptyTrayDestroyAnim() {
    if (isLeaving_) return;
    isLeaving_ = true;
    EmptyExit().Forget(*this);
    LeaveCell();
}

engine::Task<void> Tray::FullExit() {
    for (const auto& d : drinks_)
        if (d) d->AddLidAnim();
    // Ends moves already running on the tray so that they do not pull against the exit sequence.
    engine::tween::Kill(gameObject());
    co_await engine::Delay(kFullExitHoldSeconds);
    if (engine::Animator* box = boxAnimator.Get()) box->SetSpeed(1.1f);
    if (packBox) packBox->SetActive(true);
    // Up and over, a little nudge to the right, then away off the left of the screen.
    const glm::vec3 at = transform().position();
    // The nudge is inserted at 0.9, just as the rise ends, and is relative: a tray at x 1 goes to
    // 1.5. The last move goes to the fixed x of -10. The object is destroyed only when the
    // sequence completes.
    engine::tween::MakeSequence()
        .Append(engine::tween::MoveY(transform(), 1.0f, 0.9))
        .Insert(0.9, engine::tween::MoveX(transform(), at.x + 0.5f, 0.3).SetEase(engine::Ease::OutCirc))
        .Append(engine::tween::MoveX(transform(), -10.0f, 2.0).SetEase(engine::Ease::OutCirc))
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { DestroyThis({}); });
    if (Grid* cell = PlacedCell()) cell->PlayEffect();
    LeaveCell();
    ShowClearTip();
}

void Tray::ShowClearTip() {
    auto ctx = std::make_shared<WinTipDialogCtx>();
    ctx->tipText = "+1";
    // The icon is the value of the tray's leading kind, or 0 when no kind list was ever laid out.
    ctx->iconId = drinkTypes_.empty() ? 0 : static_cast<int>(drinkTypes_.front());
    ctx->origin = transform().position();
    ctx->tipType = TipType::Eliminate;
    BattleDialogs::Get().ShowWinTip(ctx);
}

engine::Task<void> Tray::EmptyExit() {
    engine::tween::Kill(gameObject());
    // Swells for 0.3 seconds, shrinks for 0.4, and only then destroys the tray. Nothing is
    // awaited, so the function returns while the sequence still runs.
    engine::tween::MakeSequence()
        .Append(engine::tween::Scale(transform(), 1.2f, 0.3))
        .Append(engine::tween::Scale(transform(), 0.01f, 0.4).SetEase(engine::Ease::OutCirc))
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { DestroyThis({}); });
    co_return;
}


// Looks the cell up by index rather than by who occupies it, so it still answers after LeaveCell
// has emptied the cell. Null before placement or without a bench.
Grid* Tray::PlacedCell() const {
    WorkBench* bench = ctrl_ ? ctrl_->GetWorkBench() : nullptr;
    return bench && isBePlaced_ ? bench->GridAt(Index()) : nullptr;
}

void Tray::LeaveCell() {
    // The cell is emptied only if it still names this tray, so a tray that has since landed there
    // is not wiped out.
    if (Grid* cell = PlacedCell(); cell && cell->GetTray() == this) cell->SetTray(nullptr);
}

// Removes the keys from the list after starting their animation. The kind list is not rebuilt, so
// it may name the key until the next InternalSorting. A tray left with no figures is destroyed
// directly, without the empty exit.
void Tray::DestroyKey() {
    if (isLeaving_) return;
    for (auto it = drinks_.begin(); it != drinks_.end();) {
        if (*it && (*it)->Type() == DrinkType::Key) {
            (*it)->Anim();
            it = drinks_.erase(it);
        } else {
            ++it;
        }
    }
    DropDestroyedDrinks();
    if (drinks_.empty()) DestroyThis({});
}

void Tray::PlaceOn(Grid& grid) {
    // Must be read first, since the tray type is reset to One further down and the upper half of a
    // pair has its own delay.
    const double reportDelay = trayType_ == TrayType::TwoTwo ? kPlaceReportSecondsTwoTwo : kPlaceReportSeconds;
    WorkBench* bench = ctrl_ ? ctrl_->GetWorkBench() : nullptr;
    WorkBench::PendingReport pending = bench ? bench->HoldReport() : WorkBench::PendingReport{};
    // Runs on the cell, so it still reports when the tray is destroyed during the delay.
    ReportPlaced(ctrl_, this, grid.Index(), id_, reportDelay, std::move(pending)).Forget(grid);
    SetIndex(grid.Index());
    for (const auto& d : drinks_)
        if (d) d->SetHomeIndex(Index());
    grid.SetTray(this);
    isBePlaced_ = true;
    // From here on the tray counts as a single one, and OnTwoTrayFinish no longer touches it.
    trayType_ = TrayType::One;
    // A slide-in onto the desk or a flight home still under way would carry the tray
    // off its cell again.
    engine::tween::Kill(gameObject());
    engine::tween::Move(transform(), grid.GridPos(), kSettleSeconds);
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}


// Centres the tray on its new parent sideways and keeps its other two local coordinates.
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

void Tray::OnPointerPressed() {
    if (ctrl_ && ctrl_->IsPause()) return;
    OnClickDown(engine::Input::pointerPosition());
    EventManager::Instance().BroadCast(EventEnum::OnGuide);
}

// The negative row tells CheckGrid to find the cell by a ray instead of by index.
void Tray::OnPointerHeld() { OnClickDrag(engine::Input::pointerPosition(), {-2, -2}, true); }

void Tray::OnPointerReleased() {
    OnCLickUp(true);
    EventManager::Instance().BroadCast(EventEnum::OnGuide);
}

void Tray::OnClickDown(glm::vec2 pos) {
    const auto hit = BoardSceneKit::PointerHit(pos);
    // A press that hits nothing leaves the selection as it was; a hit on another object clears it.
    if (!hit) return;
    if (hit->gameObject != &gameObject()) {
        beSelect_ = false;
        return;
    }
    beSelect_ = !isBePlaced_;
    if (isBePlaced_) return;  // placed trays never move again
    tilt_.Reset(transform().position());
    HighLightTray();
    SetSwaying(true);
    BoardSceneKit::HapticTick();
}

// Returns the cell the tray would land on, or (-1,-1) for none. Without isEffect the tray is not
// moved, but its landing cell is still updated. If the pointer misses the drag surface, the
// previous cell stays.
GridIndex Tray::OnClickDrag(glm::vec2 pos, GridIndex index, bool isEffect) {
    if (beSelect_) {
        if (const auto hit = BoardSceneKit::DragSurfaceHit(pos)) {
            if (isEffect) {
                transform().SetPosition(hit->point + kSelectOffset);
                OnDragEffect();
            }
            // Comes after the move because the ray starts from the tray's new position.
            CheckGrid(index);
        }
    }
    Grid* near = lastNearGrid_.Get();
    return near ? near->Index() : GridIndex{-1, -1};
}

glm::vec3 Tray::RayPoint() const {
    glm::vec3 p = rayPoint ? rayPoint->transform().position() : transform().position();
    // The upper half of a pair looks a little further up the board than its centre.
    if (trayType_ == TrayType::TwoTwo) p += glm::vec3(0.0f, 0.0f, 0.1f);
    return p;
}

void Tray::CheckGrid(GridIndex index) {
    WorkBench* bench = ctrl_ ? ctrl_->GetWorkBench() : nullptr;
    if (!bench) return;
    Grid* candidate = nullptr;
    // A negative row searches straight down from the tray, seeing only the Grid layer. Otherwise
    // the cell is derived from the given one, with 1 for the TwoOne half and -1 for the other.
    if (index.row < 0) {
        const engine::Ray down{RayPoint(), glm::vec3(0.0f, -1.0f, 0.0f)};
        if (const auto hit =
                engine::Physics::Raycast(down, engine::Physics::kInfinity, engine::LayerMask::Get({"Grid"})))
            candidate = hit->gameObject->GetComponentInParent<Grid>();
    } else {
        candidate = bench->GetGrid(index, trayType_ == TrayType::TwoOne ? 1 : -1);
    }
    if (candidate && candidate->CanTakeTray()) {
        candidate->OnTrayStayAnim();
        SetLastNearGrid(candidate);
    } else {
        // Passing over a cell that cannot take the tray also drops the earlier candidate, so a
        // release there does not land on the last good cell.
        SetLastNearGrid(nullptr);
    }
}

void Tray::SetLastNearGrid(Grid* grid) {
    Grid* old = lastNearGrid_.Get();
    // The old cell is told only when the candidate really changes, so resting over one cell does
    // not keep triggering its leave animation.
    if (old && old != grid) old->OnTrayLeftAnim();
    lastNearGrid_ = grid;
}

void Tray::OnCLickUp(bool isReturnOrigin) {
    // Ignores releases for trays that were never picked up, including placed ones.
    if (!beSelect_) return;
    BoardSceneKit::HapticTick();
    // A tray still carried when the level ended goes back: nothing lands after the end.
    if (ctrl_ && ctrl_->IsPause()) ClearLastNearGrid();
    Grid* cell = lastNearGrid_.Get();
    if (!cell) {
        // Without isReturnOrigin a tray that found no cell stays where it was released.
        if (isReturnOrigin) {
            engine::tween::Move(transform(), oriPos_, kHomeSeconds);
            transform().SetRotation(engine::QuatFromEuler({GameDefine::TrayRotateAngleX, 0.0f, 0.0f}));
        }
        BoardSceneKit::PlaySound("EffectAudio_TrayUnPlace");
    } else {
        PlaceOn(*cell);
        // The player's drops in the log: what a bug report or a window test reads back.
        engine::log::Info("tray placed on cell {},{}", cell->Index().row, cell->Index().column);
        cell->OnTrayLeftAnim();
        lastNearGrid_.Reset();
        BoardSceneKit::PlaySound("EffectAudio_TrayPlace");
    }
    beSelect_ = false;
    RemoveHighLightTray();
    SetSwaying(false);
}

// Selects the tray without a pointer test, so the caller decides which tray is picked up.
void Tray::DoubleTrayDown() {
    if (ctrl_ && ctrl_->IsPause()) return;
    beSelect_ = true;
    tilt_.Reset(transform().position());
    HighLightTray();
    SetSwaying(true);
}

void Tray::OnDragEffect() { tilt_.OnDragEffect(transform(), engine::Time::deltaTime()); }

void Tray::SetSwaying(bool on) {
    for (const auto& d : drinks_)
        if (d) d->ChangeSwayBoneState(on);
}

void Tray::HighLightTray() {
    for (const auto& o : outlines)
        if (o) o->material().outline = true;
    BoardSceneKit::PlaySound("EffectAudio_TrayLeave");
}

void Tray::RemoveHighLightTray() {
    for (const auto& o : outlines)
        if (o) o->material().outline = false;
}

void Tray::Update() {
    // Debug keys only for developers: a player's keyboard must not clear trays.
    if (!engine::Engine::Get().devMode()) return;
    // Starts only the exit: no clear is reported and no neighbouring obstacle is hit, as those
    // belong to JudgeDestroy.
    if (engine::Input::GetKeyDown(engine::Key::F)) OnFullTrayDestroyAnim();
    if (engine::Input::GetKeyDown(engine::Key::E)) OnEmptyTrayDestroyAnim();
    if (engine::Input::GetKeyDown(engine::Key::P)) EventManager::Instance().BroadCast(EventEnum::OnRevive);
}

void Tray::OnEnable() {
    // The base registers the level-left events; skipping it would leave the tray behind when the
    // level ends.
    StuffBase::OnEnable();
    EventManager::Instance().OnAddListener(EventEnum::OnTwoTrayFinish, this, &Tray::OnTwoTrayFinish);
}

void Tray::OnDisable() {
    StuffBase::OnDisable();
    EventManager::Instance().OnRemoveListener(EventEnum::OnTwoTrayFinish, this, &Tray::OnTwoTrayFinish);
}

}  // namespace game
