#include "game/level/Desk.h"

#include <algorithm>
#include <map>

#include <glm/gtc/quaternion.hpp>

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/DoubleTrayBottom.h"
#include "game/board/Grid.h"
#include "game/board/WorkBench.h"
#include "game/data/ConfigManager.h"
#include "game/data/EnumSelector.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/assets/AssetLoader.h"
#include "game/assets/InstInstance.h"
#include "game/level/BattleController.h"

namespace game {

engine::Task<void> Desk::Init(BattleController* ctrl) {
    _ctrl = ctrl;
    trays_ = {};
    held_ = {};
    _createTraysNum = 0;
    dealt_ = 0;
    co_await engine::Delay(kInitDelaySeconds);
    co_await CreateTrays();
}

engine::GameObject* Desk::doubleTrayBottom() const { return doubleTrayBottom_.Get(); }

engine::Task<void> Desk::CreateTrays() {
    if (!_ctrl) co_return;
    int slot = -1;
    OnBackHome();
    const int batch = ++_createTraysNum;
    // A level without rows (endless) has no first row to allow pairs, so it offers none.
    if (ConfigManager::Instance().AllowCreateDoubleTray() && JudgeTwoTray() &&
        engine::Random::Value() < kDoubleTrayChance) {
        slot = engine::Random::Range(kSlots);
        engine::Ref<engine::GameObject> carrier =
            co_await InstInstance::Instantiate<engine::GameObject>("DoubleTrayBottom", traysPos[slot] + createOffset);
        // A refresh or a new batch while the carrier was being made replaced this batch.
        if (batch != _createTraysNum) {
            if (carrier) engine::Destroy(carrier.Get());
            co_return;
        }
        // Without a carrier the batch is dealt as single trays: the desk must never stay empty.
        if (carrier)
            doubleTrayBottom_ = carrier.Get();
        else
            slot = -1;
    }
    const bool endless = _ctrl->GetLevelMode() == LevelMode::Endless;
    for (int i = 0; i < kSlots; ++i) {
        const std::vector<int> kinds = endless ? CreateEndlessDrinkInfo() : CreateTrayDrinkInfo();
        const glm::vec3 p = traysPos[i];
        if (i == slot) {
            CreateATray(p + doubleTrayOffset, kinds, TrayType::TwoTwo, p);
            ++_trayNum;
            CreateATray(p - doubleTrayOffset, kinds, TrayType::TwoOne, p);
            ++_trayNum;
            dealt_ += 2;
        } else {
            CreateATray(p, kinds, TrayType::One, p);
            ++_trayNum;
            ++dealt_;
        }
    }
}

Tray* Desk::CreateATray(const glm::vec3& pos, const std::vector<int>& kinds, TrayType type, const glm::vec3& origin) {
    return MakeTray(_trayNum, pos, kinds, type, origin);
}

Tray* Desk::MakeTray(int id, const glm::vec3& pos, const std::vector<int>& kinds, TrayType type,
                     const glm::vec3& origin) {
    // Trays are made from their template when the content has one, else as plain objects.
    engine::GameObject* object = nullptr;
    if (TemplatePtr tray = AssetLoader::Instance().GetObjectTemplate("Tray")) object = tray->Instantiate();
    if (!object) object = engine::GameObject::Create("Tray");
    Tray* tray = object->GetComponent<Tray>();
    if (!tray) tray = object->AddComponent<Tray>();
    object->transform().SetPosition(pos + createOffset);
    object->transform().SetRotation(glm::quat(glm::radians(glm::vec3(GameDefine::TrayRotateAngleX, 0.0f, 0.0f))));
    engine::GameObject* carrier = doubleTrayBottom();
    if (type != TrayType::One && carrier) {
        tray->SetParent(&carrier->transform());
        if (auto* bottom = carrier->GetComponent<DoubleTrayBottom>()) {
            bottom->AddTray(tray);
            // Its home from the start: a pair picked up while it still slides in flies
            // back to its slot, not to where it was picked up.
            bottom->origin = origin;
        }
    }
    tray->Init(_ctrl, pos, kinds, id, type);
    if (IsId(id)) {
        trays_[id] = tray;
        held_[id] = true;
    }
    if (type == TrayType::One)
        engine::tween::Move(tray->transform(), pos, kSlideSeconds);
    else if (type == TrayType::TwoOne && carrier)
        engine::tween::Move(carrier->transform(), origin, kSlideSeconds);
    return tray;
}

Tray* Desk::PutTray(const std::vector<int>& kinds, int slot) {
    for (int id = 0; id < static_cast<int>(trays_.size()); ++id) {
        if (trays_[id]) continue;
        const glm::vec3 pos = traysPos[static_cast<size_t>(slot)] + kPutLift;
        Tray* tray = MakeTray(id, pos, kinds, TrayType::One, pos);
        ++_trayNum;
        return tray;
    }
    return nullptr;
}

int Desk::GetDrinkCount() const { return DrinkCountFor(_ctrl->drinkDic, engine::Random::Value()); }

int Desk::DrinkCountFor(const std::vector<std::pair<int, float>>& drinkDic, float r) {
    float sum = 0.0f;
    for (const auto& [count, weight] : drinkDic) {
        sum += weight;
        // A count no tray can hold would deal a tray that never appears, or overflow one.
        if (r < sum) return std::clamp(count, 1, static_cast<int>(Tray::kCapacity));
    }
    return 3;
}

namespace {

// Lowers `kind`'s count by one; a kind drawn to nothing leaves the pool.
void TakeFromPool(std::map<int, int>& pool, int kind) {
    if (--pool[kind] <= 0) pool.erase(kind);
}

}  // namespace

int Desk::DrawFromPool() const {
    auto& pool = _ctrl->CurTargetDrinkDataBase;
    std::vector<int> candidates;
    for (const auto& [kind, count] : pool)
        if (IsFigureKind(static_cast<DrinkType>(kind)) && count > 0) candidates.push_back(kind);
    if (candidates.empty()) return -1;
    const int kind = candidates[static_cast<size_t>(engine::Random::Range(static_cast<int>(candidates.size())))];
    TakeFromPool(pool, kind);
    return kind;
}

std::vector<int> Desk::CreateTrayDrinkInfo() const {
    const int n = GetDrinkCount();
    std::vector<int> result;
    for (int i = 0; i < n; ++i) {
        int kind = DrawFromPool();
        if (kind < 0) {
            // Drawn dry: the round's kinds are stocked again, as when the round began.
            _ctrl->RefreshDrinkDataBase();
            kind = DrawFromPool();
        }
        if (kind < 0) break;  // a round without rows: the kinds of the endless supply below
        result.push_back(kind);
    }
    if (result.empty()) return CreateEndlessDrinkInfo();
    BreakUpCompleteTray(result);
    return result;
}

void Desk::BreakUpCompleteTray(std::vector<int>& kinds) const {
    if (kinds.size() < Tray::kCapacity || std::count(kinds.begin(), kinds.end(), kinds.front()) < std::ssize(kinds))
        return;
    auto& pool = _ctrl->CurTargetDrinkDataBase;
    const int dropped = kinds.back();
    kinds.pop_back();
    ++pool[dropped];  // the figure not dealt goes back
    for (const auto& [kind, count] : pool)
        if (kind != dropped && IsFigureKind(static_cast<DrinkType>(kind)) && count > 0) {
            kinds.push_back(kind);
            TakeFromPool(pool, kind);
            return;
        }
}

std::vector<int> Desk::CreateEndlessDrinkInfo() const {
    const int n = GetDrinkCount();
    EnumSelector selector;
    const std::vector<float> rates{0.9f, 0.1f};
    selector.Init(&rates);
    const int k = selector.GetRandomEnum() == 1 ? 3 : 2;
    const auto kinds = EnumSelector::SelectRandomTypesAtRange<DrinkType>(k, 0, 3);
    std::vector<int> result;
    for (int i = 0; i < n; ++i) result.push_back(static_cast<int>((*kinds)[static_cast<size_t>(i % k)]));
    return result;
}

bool Desk::JudgeTwoTray() const {
    WorkBench* bench = _ctrl ? _ctrl->GetWorkBench() : nullptr;
    if (!bench) return false;
    // A cell counts only where a tray could really be dropped: a lock box takes no tray,
    // so a pair that "fits" over one could never be placed.
    for (int column = 0; column < WorkBench::_column; ++column) {
        bool aboveFree = false;
        for (int row = 0; row < WorkBench::_row; ++row) {
            const Grid* grid = bench->GridAt({row, column});
            const bool free = grid && grid->CanTakeTray();
            if (free && aboveFree) return true;
            aboveFree = free;
        }
    }
    return false;
}

void Desk::ReduceTray(int id) {
    if (IsId(id)) {
        trays_[id].Reset();
        held_[id] = false;
    }
    --_trayNum;
    if (_trayNum <= 0) CreateTrays().Forget(*this);
    JudgeEnd().Forget(*this);
}

bool Desk::AwaitsReport(int id) const {
    if (!IsId(id) || !held_[id]) return false;
    const Tray* tray = trays_[id].Get();
    return !tray || tray->IsBePlaced();
}

engine::Task<void> Desk::JudgeEnd() {
    co_await engine::Delay(kJudgeDelaySeconds);
    if (!doubleTrayBottom() || JudgeTwoTray()) co_return;
    co_await engine::Delay(kJudgeEndSeconds);
    if (_ctrl) _ctrl->JudgeDefeat().Forget(*_ctrl);
}

void Desk::RefreshDeskTray() {
    OnBackHome();
    // Only the waiting trays go: one placed a moment ago is the bench's, whatever its
    // placement has not reported yet.
    for (auto& tray : trays_) {
        if (tray && !tray->IsBePlaced()) tray->DestroyThis({});
        tray.Reset();
    }
    held_ = {};
    _trayNum = 0;
    CreateTrays().Forget(*this);
}

void Desk::DestroyKey() {
    std::vector<int> gone;
    bool pairEmptied = false;
    for (int id = 0; id < static_cast<int>(trays_.size()); ++id) {
        Tray* tray = trays_[id].Get();
        if (!tray || tray->IsBePlaced()) continue;
        tray->DestroyKey();
        // Tray::DestroyKey destroys a tray it leaves empty; the desk counts it as placed.
        if (!tray->IsAlive()) {
            gone.push_back(id);
            pairEmptied = pairEmptied || tray->GetTrayType() != TrayType::One;
        }
    }
    // Both halves of a pair carry the same kinds: emptied, they would leave a bare carrier
    // that can never be placed. It goes, with whatever still hangs on it.
    if (pairEmptied) {
        for (int id = 0; id < static_cast<int>(trays_.size()); ++id)
            if (Tray* tray = trays_[id].Get(); tray && !tray->IsBePlaced() && tray->GetTrayType() != TrayType::One)
                gone.push_back(id);
        OnBackHome();
    }
    // Counted off last: the last of them deals the next batch.
    for (int id : gone) ReduceTray(id);
}

void Desk::OnBackHome() {
    if (engine::GameObject* carrier = doubleTrayBottom()) engine::Destroy(carrier);
    doubleTrayBottom_.Reset();
}

void Desk::OnEnable() {
    EventManager::Instance().OnAddListener(EventEnum::RefreshProp, this, &Desk::RefreshDeskTray);
    EventManager::Instance().OnAddListener(EventEnum::OnBackHome, this, &Desk::OnBackHome);
}

void Desk::OnDisable() {
    EventManager::Instance().OnRemoveListener(EventEnum::RefreshProp, this, &Desk::RefreshDeskTray);
    EventManager::Instance().OnRemoveListener(EventEnum::OnBackHome, this, &Desk::OnBackHome);
}

}  // namespace game
