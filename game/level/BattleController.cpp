/*
 * Runs one battle level from set-up to its result. Init builds the bench and desk; cleared groups
 * then arrive through OnSomeTypeRemove or OnRefreshTarget and are counted by CountRemoval, which
 * moves to the next round or reports a win. Placed trays arrive through DeskReduce, which may lead
 * to JudgeDefeat. Wins and defeats both pass through OnGameEnd, guarded by ended_, while left_
 * turns away reports once the player has gone home. Several steps wait across frames, so they
 * check this state again before acting.
 */
#include "game/level/BattleController.h"

#include <cmath>
#include <string>

#include "engine/async/Wait.h"
#include "engine/async/Timers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/board/AnimationController.h"
#include "game/board/Drink.h"
#include "game/board/Grid.h"
#include "game/board/StuffBase.h"
#include "game/board/Tray.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/GameDefine.h"
#include "game/data/UserDataManager.h"
#include "game/audio/AudioManager.h"
#include "game/ui/BattleDialogs.h"
#include "game/level/Desk.h"
#include "game/level/LockBoxObs.h"
#include "game/level/PropManager.h"
#include "game/level/PropsBase.h"
#include "game/platform/FireBaseConstant.h"
#include "game/platform/FirebaseManager.h"
#include "game/base/TextFormat.h"
#include "game/ui/CameraManager.h"

namespace game {
namespace {

constexpr int kKeyPool = 48;

}  // namespace

// The event manager may already have been reset by now, hence the HasInstance test before the
// listener is removed.
BattleController::~BattleController() {
    if (listensToBackHome_ && EventManager::HasInstance())
        EventManager::Instance().OnRemoveListener(EventEnum::OnBackHome, this, &BattleController::OnLeave);
}

Desk* BattleController::GetDesk() const { return desk.Get(); }

engine::Task<void> BattleController::Init() {
    const int level = UserDataManager::UserData().CurLevel;
    FirebaseManager::Instance().SendEventWithInfo(FireBaseConstant::LevelStart,
                                                  TextFormat::Format(FireBaseConstant::LevelStartInfo, level));
    startTime = engine::Time::time();
    CurTargetDrinkDataBase.clear();
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetBattleCamera();
    CurSmallLevel = 0;
    _sumRemoveNum = 0;
    isPause_ = false;
    ended_ = false;
    left_ = false;
    keyGroupsForLockBoxes_ = 0;
    lockBoxesOpened_ = 0;
    result_ = LevelResult::Playing;
    const ConfigManager& config = ConfigManager::Instance();
    CurSmallLevelSumNum = config.GetCurLevelSmallTargetSumNum();
    // A level with no small targets is endless: it has no last round to win and offers no revive.
    levelMode_ = CurSmallLevelSumNum == 0 ? LevelMode::Endless : LevelMode::Normal;
    _canRevive = CurSmallLevelSumNum > 0;
    // Must be set before RefreshDrinkDataBase, which adds keys to the pool only when there are
    // lock boxes.
    TotalLockBoxCount = config.GetCurrentLevelLockBoxCount();
    RefreshTargetDrink();
    RefreshDrinkDataBase();
    // The cells may take frames to make; a level cleared meanwhile (the player went home)
    // drops this bench, which is kept alive here until its building ends.
    auto bench = std::make_shared<WorkBench>(boardFactory);
    // Stored before the wait, so that ClearAll can drop the bench while its cells are still being
    // made.
    workBench_ = bench;
    co_await bench->Init();
    // A different pointer means that ClearAll or another Init ran during the wait. Only this
    // bench's cells are destroyed, and the desk and timers are left to the newer level.
    if (workBench_ != bench) {
        DestroyCells(*bench);
        co_return;
    }
    if (Desk* d = GetDesk()) d->Init(this).Forget(*d);
    TimingPlay();
    // Init runs again for each ResetBattle; the flag keeps the listener from being added a second
    // time.
    if (!listensToBackHome_) {
        EventManager::Instance().OnAddListener(EventEnum::OnBackHome, this, &BattleController::OnLeave);
        listensToBackHome_ = true;
    }
    PropManager::Instance().Init(this);
    if (!UserDataManager::UserData().IsGuideFinish) {
        auto ctx = std::make_shared<GuideDialogCtx>();
        ctx->Controller = this;
        BattleDialogs::Get().ShowGuide(ctx);
    }
}

// Maps each drink of the current round to the groups still to be cleared. The broadcast comes
// last, so listeners find the new targets in place.
void BattleController::RefreshTargetDrink() {
    CurTargetDrink.clear();
    for (const LevelConfigData& row : ConfigManager::Instance().CurLevelConfigData)
        if (row.TargetId == CurSmallLevel) CurTargetDrink[row.DrinkId] = row.DrinkGroupNum;
    EventManager::Instance().BroadCast(EventEnum::OnLoadNewSmallLevelTarget);
}

// Rebuilds the tray fillings and tops up the drink pool for the current round. Fillings come from
// the round's first row alone: unreadable entries are skipped, the first entry for a count wins,
// and the stable sort puts the lowest weight first.
void BattleController::RefreshDrinkDataBase() {
    drinkDic.clear();
    std::vector<const LevelConfigData*> rows;
    for (const LevelConfigData& row : ConfigManager::Instance().CurLevelConfigData)
        if (row.TargetId == CurSmallLevel) rows.push_back(&row);
    if (!rows.empty()) {
        for (const std::string& entry : rows.front()->DrinkNumPerTray) {
            const std::optional<TrayFilling> filling = LevelConfigData::ParseFilling(entry);
            if (!filling) continue;
            bool known = false;
            for (const auto& [c, w] : drinkDic) known = known || c == filling->count;
            if (!known) drinkDic.emplace_back(filling->count, filling->weight);
        }
        std::stable_sort(drinkDic.begin(), drinkDic.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    }
    // A target of 2 groups gives a pool of 6 * 2 + 36 = 48. Other drinks' entries from earlier
    // rounds stay, since only Init clears this map.
    for (const LevelConfigData* row : rows) CurTargetDrinkDataBase[row->DrinkId] = 6 * row->DrinkGroupNum + 36;
    const int key = static_cast<int>(DrinkType::Key);
    if (TotalLockBoxCount > 0 && !CurTargetDrinkDataBase.contains(key)) CurTargetDrinkDataBase[key] = kKeyPool;
}

void BattleController::DeskReduce(GridIndex index, int id) {
    // A report arriving on the way home belongs to a level already left.
    if (id < 0 || left_) return;
    DeskReduceAsync(index, id).Forget(*this);
}

// Follows the same path as DeskReduce but without a cell to sort from, so only the full-board
// check and the desk's count take place.
void BattleController::DeskTrayLost(int id) {
    if (id < 0 || left_) return;
    DeskReduceAsync(std::nullopt, id).Forget(*this);
}

engine::Task<void> BattleController::DeskReduceAsync(std::optional<GridIndex> sortFrom, int id) {
    // Whether the desk counts this placement is decided now: the sorting below may clear
    // the tray before the desk hears of it, and a refresh deals a new batch whose trays
    // reuse the ids.
    Desk* desk = GetDesk();
    const bool desksTray = desk && desk->AwaitsReport(id);
    const int batch = desk ? desk->Batch() : 0;
    if (workBench_ && sortFrom) workBench_->Classify(*sortFrom);
    co_await engine::Delay(kJudgeDelaySeconds);
    if (workBench_ && workBench_->CheckFull()) {
        // A full board is only suspected here. It must still be full after kFullRetestSeconds
        // before JudgeDefeat is started, which gives a clearing under way time to free a cell.
        engine::Engine::Get().timers().After(
            kFullRetestSeconds,
            [this] {
                if (workBench_ && workBench_->CheckFull()) JudgeDefeat().Forget(*this);
            },
            {this});
    }
    // The desk is fetched again because it may have gone during the wait. If the batch was 3 at
    // the start and is 4 now, the id belongs to a new tray and is not counted.
    if (Desk* d = GetDesk(); d && desksTray && d->Batch() == batch) d->ReduceTray(id);
}

void BattleController::OnSomeTypeRemove(DrinkType type) {
    // A clear reported after the level was left belongs to no level.
    if (left_) return;
    if (observer_) observer_->OnGroupCleared(type);
    if (type == DrinkType::Key && TotalLockBoxCount > 0) ++keyGroupsForLockBoxes_;
    CountRemoval(type);
}

// Counts a group like OnSomeTypeRemove, but without telling the observer of a cleared group.
void BattleController::OnRefreshTarget(DrinkType type) {
    if (left_) return;
    CountRemoval(type);
    // Comes after the count: CountRemoval may start a round whose pool still uses the old
    // TotalLockBoxCount, and this call corrects both the number and the key entry.
    OnLockBoxesChanged();
}

bool BattleController::IsPlaying() const {
    return result_ == LevelResult::Playing && !ended_ && !left_ && workBench_ != nullptr;
}

bool BattleController::TargetsMet() const {
    return levelMode_ == LevelMode::Normal && CurSmallLevel >= CurSmallLevelSumNum;
}

// No bench counts as settled, so a JudgeDefeat still waiting when the level is cleared wakes up
// and is then stopped by IsPlaying.
bool BattleController::Settled() const {
    return (!workBench_ || workBench_->Settled()) && PropsBase::Acting() == 0;
}

// Play is stuck when the board is full, or when the desk reports doubleTrayBottom and its
// JudgeTwoTray fails.
bool BattleController::Stuck() const {
    if (!workBench_) return false;
    if (workBench_->CheckFull()) return true;
    const Desk* d = GetDesk();
    return d && d->doubleTrayBottom() && !d->JudgeTwoTray();
}

engine::Task<void> BattleController::JudgeDefeat() {
    co_await engine::WaitUntil([this] { return Settled(); });
    // Everything is tested again after the wait, since a clearing or a prop may have freed the
    // board, met the targets or ended the level.
    if (!IsPlaying() || TargetsMet() || !Stuck()) co_return;
    OnGameEnd(false).Forget(*this);
}

// Counts every reported group towards the reward, but only groups of a target drink towards the
// round. With 2 groups of one drink left, the first report lowers it to 1 and the second removes
// the entry; once the map is empty, the round is over.
void BattleController::CountRemoval(DrinkType type) {
    ++_sumRemoveNum;
    const auto it = CurTargetDrink.find(static_cast<int>(type));
    if (it == CurTargetDrink.end()) return;
    if (--it->second <= 0) CurTargetDrink.erase(it);
    EventManager::Instance().BroadCast(EventEnum::OnRemoveSomeType, type);
    if (!CurTargetDrink.empty()) return;
    ++CurSmallLevel;
    auto tip = std::make_shared<WinTipDialogCtx>();
    tip->tipType = TipType::RoundFinish;
    BattleDialogs::Get().ShowWinTip(tip);
    // Rounds count from 0, so with 3 small targets the third finished round makes CurSmallLevel 3
    // and wins. In an endless level the sum is 0, which the raised number does not equal, so
    // another round is loaded.
    if (CurSmallLevel == CurSmallLevelSumNum) {
        OnGameEnd(true).Forget(*this);
        return;
    }
    RefreshTargetDrink();
    RefreshDrinkDataBase();
    if (observer_) observer_->OnRoundStarted(CurSmallLevel);
}

// Collects bare pointers to boxes the cells own; use them at once, before any cell or box is
// destroyed.
std::vector<LockBoxObs*> BattleController::ClosedLockBoxes() const {
    std::vector<LockBoxObs*> closed;
    if (!workBench_) return closed;
    for (const auto& row : workBench_->Grids())
        for (const auto& cell : row)
            if (auto* lockBox = cell ? dynamic_cast<LockBoxObs*>(cell->GetStuff()) : nullptr;
                lockBox && lockBox->IsClosed())
                closed.push_back(lockBox);
    return closed;
}

// A cleared group of keys opens the closed lock box nearest to the cell where it was cleared. With
// distances 2, 1.5 and 1.5 the second box is taken, as a tie keeps the one found first.
void BattleController::OnOpenBox(DrinkType type, GridIndex index) {
    if (type != DrinkType::Key || !workBench_ || left_) return;
    const glm::vec3 origin = WorkBench::GetPoint(index);
    LockBoxObs* nearest = nullptr;
    float best = 0.0f;
    for (LockBoxObs* lockBox : ClosedLockBoxes()) {
        const float d = glm::length(lockBox->transform().position() - origin);
        if (!nearest || d < best) {
            best = d;
            nearest = lockBox;
        }
    }
    if (nearest) {
        auto tip = std::make_shared<WinTipDialogCtx>();
        tip->tipType = TipType::OpenBox;
        tip->origin = origin;
        tip->target = nearest->transform().position();
        BattleDialogs::Get().ShowWinTip(tip);
        // Told before DestroyThis, while the box can still give its index.
        if (observer_) observer_->OnLockBoxOpened(nearest->Index());
        nearest->DestroyThis({});
        ++lockBoxesOpened_;
    }
    // Runs even when no box was found, so that keys left without a use are taken away.
    OnLockBoxesChanged();
}

void BattleController::OnLockBoxesChanged() {
    if (!workBench_) return;
    // Counted afresh from the board rather than lowered by one, so it holds however a box came to
    // be opened or removed.
    TotalLockBoxCount = static_cast<int>(ClosedLockBoxes().size());
    const int key = static_cast<int>(DrinkType::Key);
    if (TotalLockBoxCount > 0) {
        if (!CurTargetDrinkDataBase.contains(key)) CurTargetDrinkDataBase[key] = kKeyPool;
        return;
    }
    // No lock box is left for a key to open: keys would only take room.
    CurTargetDrinkDataBase.erase(key);
    for (const auto& row : workBench_->Grids())
        for (const auto& cell : row)
            if (cell)
                if (Tray* tray = cell->GetTray()) tray->DestroyKey();
    if (Desk* d = GetDesk()) d->DestroyKey();
}

// Pays for all groups counted in the level, including those that were no target; the rate depends
// on whether the level is endless.
int BattleController::Reward() const {
    return _sumRemoveNum * (CurSmallLevelSumNum == 0 ? GameDefine::CoinRewardPerRemoveInEndless
                                                     : GameDefine::CoinRewardPerRemoveInNormal);
}

engine::Task<void> BattleController::OnGameEnd(bool isWin) {
    // The full-board timer and the desk's pair check can both report the same defeat.
    if (ended_) co_return;
    // Set before the wait below, so a second report arriving during the tip returns at once. Only
    // OnRevive and Init clear it again.
    ended_ = true;
    isPause_ = true;
    // The guide teaches a level in play; over an ended one its mask and hand would stay.
    BattleDialogs::Get().CloseGuide();
    // Despite its name this is true once no tip is showing, which is the condition WaitUntil
    // needs.
    const auto tipShowing = [] { return !BattleDialogs::Get().IsWinTipShowing(); };
    co_await engine::WaitUntil(tipShowing);
    // Left for the hall while the last tip played: the level is abandoned, not judged. Its
    // end dialog would otherwise open over the hall, and a defeat would cost stamina twice.
    if (left_) co_return;
    // A group reported while the tip played may have met the last target.
    isWin = isWin || TargetsMet();
    // Read after the wait, so groups cleared while the tip played are paid for too.
    const int reward = Reward();
    if (isWin)
        Win(reward);
    else
        Lose(reward);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayShotWithLoad(isWin ? "EffectAudio_Victory" : "EffectAudio_Lose", 1.0f);
    CancelTimer();
    // The result may be ReviveOffered here, so the observer can hear of an end more than once in a
    // level.
    if (observer_) observer_->OnLevelEnded(result_);
}

void BattleController::RandomIdle() {
    for (Drink* figure : GetAnimals(GetTrayOnDesk()))
        if (AnimationController* animation = figure->AnimationController()) animation->ChangeIdleAni();
}

void BattleController::TimingPlay() {
    // Cancelled first, so that starting a level again does not leave two idle timers running.
    CancelTimer();
    RandomIdle();
    register_ = engine::Engine::Get().timers().Every(kIdleSeconds, [this] { RandomIdle(); }, {this});
}

// Turns an open revive offer into a final loss and tells the observer. With no offer open, as on a
// second call, it does nothing.
void BattleController::OnReviveDeclined() {
    if (result_ != LevelResult::ReviveOffered) return;
    result_ = LevelResult::Lost;
    if (observer_) observer_->OnLevelEnded(result_);
}

// Marks the level as abandoned without destroying anything; the cells stay until ClearAll, and
// Init lifts the mark.
void BattleController::OnLeave() {
    left_ = true;
    isPause_ = true;
    CancelTimer();
}

void BattleController::CancelTimer() {
    register_.Cancel();
    register_ = {};
}

void BattleController::PayReward(int reward) { ConfigManager::Instance().OnCoinNumChange(reward); }

void BattleController::Win(int reward) {
    // The reward and the next level are the player's from this moment, in one write: a
    // game killed on the end dialog keeps both.
    const UserDataManager::SaveBatch oneSave;
    result_ = LevelResult::Won;
    const float seconds = static_cast<float>(engine::Time::time() - startTime);
    // Sent before OnPassCurLevel, which can move CurLevel on, so the event names the level just
    // won.
    FirebaseManager::Instance().SendEventWithInfo(
        FireBaseConstant::LevelPass,
        TextFormat::Format(FireBaseConstant::LevelPassInfo, UserDataManager::UserData().CurLevel, seconds));
    PayReward(reward);
    // The next level becomes the player's only once its tables load; when they are
    // refused, the victory stands and the end dialog's next button leads to the hall.
    ConfigManager::Instance().OnPassCurLevel();
    auto ctx = std::make_shared<GameEndDialogCtx>();
    ctx->IsWin = true;
    ctx->RewardCoinNum = reward;
    BattleDialogs::Get().ShowGameEnd(ctx);
}

// The first defeat of a level with small targets only offers a revive, paying nothing and spending
// no stamina here. A later defeat, or one in an endless level, is final: it costs one stamina and
// pays the reward.
void BattleController::Lose(int reward) {
    FirebaseManager::Instance().SendEventWithInfo(
        FireBaseConstant::LevelFail,
        TextFormat::Format(FireBaseConstant::LevelFailInfo, UserDataManager::UserData().CurLevel, CurSmallLevel + 1));
    if (_canRevive) {
        // Spent by the offer itself, whether or not the player accepts it.
        _canRevive = false;
        result_ = LevelResult::ReviveOffered;
        auto ctx = std::make_shared<ReviveDialogCtx>();
        ctx->BattleController = this;
        ctx->RewardCoinNum = reward;
        ctx->CurSmallLevel = CurSmallLevel;
        BattleDialogs::Get().ShowRevive(ctx);
        return;
    }
    result_ = LevelResult::Lost;
    {
        // The inner braces end the batch before the end dialog is asked for.
        const UserDataManager::SaveBatch oneSave;  // the stamina spent and the coins earned
        UserDataManager::OnPhysicalPowerChange(-1);
        PayReward(reward);
    }
    auto ctx = std::make_shared<GameEndDialogCtx>();
    ctx->IsWin = false;
    ctx->RewardCoinNum = reward;
    ctx->PhysicalPower = -1;
    BattleDialogs::Get().ShowGameEnd(ctx);
}

void BattleController::OnRevive() {
    // Play goes on: the next defeat ends the level again (and, the revive spent, for good).
    if (result_ != LevelResult::ReviveOffered) return;
    // Must be cleared before the check below, because OnGameEnd returns at once while ended_ is
    // set.
    ended_ = false;
    isPause_ = false;
    result_ = LevelResult::Playing;
    // The revive's own clearing may meet the last target: that is a win.
    if (TargetsMet()) OnGameEnd(true).Forget(*this);
}

// Takes the bench as an argument because Init also uses it for one that is no longer workBench_.
void BattleController::DestroyCells(const WorkBench& bench) {
    // Obstacles go quietly with their cells: left for their own OnNextLevel listeners they
    // would report their removal to the level that starts next.
    for (const auto& row : bench.Grids())
        for (const auto& cell : row) {
            if (!cell) continue;
            if (StuffBase* stuff = cell->GetStuff()) engine::Destroy(&stuff->gameObject());
            engine::Destroy(&cell->gameObject());
        }
}

// The cells are destroyed while the bench still lists them, and only then is it dropped. The empty
// workBench_ is also what tells an Init still waiting that its level is gone.
void BattleController::ClearAll() {
    BattleDialogs::Get().CloseGuide();  // it belongs to the level cleared
    if (workBench_) DestroyCells(*workBench_);
    workBench_.reset();
    if (Desk* d = GetDesk()) d->SetTrayNum(0);
}

// Clears first, because Init replaces workBench_ and the old cells could then no longer be
// reached.
void BattleController::ResetBattle() {
    ClearAll();
    Init().Forget(*this);
}

// Despite its name this walks the bench's cells, not the desk, and keeps the trays marked as
// placed.
std::vector<Tray*> BattleController::GetTrayOnDesk() const {
    std::vector<Tray*> trays;
    if (!workBench_) return trays;
    for (const auto& row : workBench_->Grids())
        for (const auto& cell : row)
            if (cell)
                if (Tray* tray = cell->GetTray(); tray && tray->IsBePlaced()) trays.push_back(tray);
    return trays;
}

// Draws up to three trays at random, then one or two figures from each, skipping empty trays. Five
// trays give 3 draws and so at most 6 figures. The same tray or figure can be drawn twice, so the
// result may hold duplicates.
std::vector<Drink*> BattleController::GetAnimals(const std::vector<Tray*>& trays) {
    std::vector<Drink*> out;
    if (trays.empty()) return out;
    const int picks = std::min(static_cast<int>(trays.size()), 3);
    for (int i = 0; i < picks; ++i) {
        const Tray* tray = trays[static_cast<size_t>(engine::Random::Range(static_cast<int>(trays.size())))];
        std::vector<Drink*> figures;
        for (const auto& d : tray->Drinks())
            if (d) figures.push_back(d.Get());
        if (figures.empty()) continue;
        const int n = static_cast<int>(figures.size());
        if (n == 1) {
            out.push_back(figures.front());
            continue;
        }
        for (int k = 0; k < 2; ++k) out.push_back(figures[static_cast<size_t>(engine::Random::Range(n))]);
    }
    return out;
}

// These two listeners follow the enabled state and are removed in OnDisable. The one for
// OnBackHome is added by Init and stays until the destructor, so leaving is noticed even while the
// component is disabled.
void BattleController::OnEnable() {
    EventManager::Instance().OnAddListener(EventEnum::OnRefreshTarget, this, &BattleController::OnRefreshTarget);
    EventManager::Instance().OnAddListener(EventEnum::OnRevive, this, &BattleController::OnRevive);
}

void BattleController::OnDisable() {
    EventManager::Instance().OnRemoveListener(EventEnum::OnRefreshTarget, this, &BattleController::OnRefreshTarget);
    EventManager::Instance().OnRemoveListener(EventEnum::OnRevive, this, &BattleController::OnRevive);
}

}  // namespace game
