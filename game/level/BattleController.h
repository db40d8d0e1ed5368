#pragma once
// One level from its start to its end. It reads the level's rounds and targets, builds
// the work bench, starts the desk's supply, runs the sorting after every placement,
// counts every cleared group and removed obstacle, advances rounds, opens lock boxes for
// keys, decides victory and defeat, computes the coin reward and opens the end dialogs.
//
// A win is judged before a defeat. The full-board timer and the desk's stranded-pair
// check only ask for a defeat (JudgeDefeat): it is judged once the bench has settled
// (every landing and clear reported, no prop still acting) and only if the level is
// still stuck and its last round's targets are not met. A level ends once; a revive
// (OnRevive) reopens play, and a revived level plays, wins and pays like any other.
//
// Every cleared key group opens its own lock box, the nearest one still closed. Once no
// closed lock box is left on the bench (opened, struck by a prop, cleared by the revive)
// the supply deals no more keys and the keys left on the desk and the bench go.
//
// While enabled it counts obstacle removals (OnRefreshTarget) and hears the revive; from
// Init until it is destroyed the way home (OnBackHome) stops its idle animations, and a
// level end still waiting for its last tip is dropped: the player has left the level.
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Timers.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/BoardFactory.h"
#include "game/board/IBoardController.h"
#include "game/board/WorkBench.h"
#include "game/level/LevelMode.h"

namespace game {

class Desk;
class Drink;
class LockBoxObs;
class Tray;

enum class LevelResult { Playing, Won, Lost, ReviveOffered };

class BattleController : public engine::Component, public IBoardController {
public:
    static constexpr double kJudgeDelaySeconds = 0.1;
    static constexpr double kFullRetestSeconds = 1.0;
    static constexpr double kIdleSeconds = 5.0;

    // What the level reports as it goes, for tools that follow a game (the scenario
    // runner). Nothing in the game depends on it.
    struct Observer {
        virtual ~Observer() = default;
        virtual void OnGroupCleared(DrinkType /*kind*/) {}
        virtual void OnRoundStarted(int /*round*/) {}
        virtual void OnLevelEnded(LevelResult /*result*/) {}
        virtual void OnLockBoxOpened(GridIndex /*index*/) {}
    };

    // Scene values.
    engine::Ref<Desk> desk;
    // Makes the bench's cells and figures (the scene's templates); null for plain objects.
    std::shared_ptr<BoardFactory> boardFactory;

    // Supply tables (read and drawn from by the desk).
    std::map<int, int> CurTargetDrinkDataBase;
    std::vector<std::pair<int, float>> drinkDic;  // figure count -> weight, ascending weight
    std::map<int, int> CurTargetDrink;            // round targets: kind -> groups still to clear
    int CurSmallLevel = 0;
    int CurSmallLevelSumNum = 0;
    int TotalLockBoxCount = 0;

    ~BattleController() override;

    // Starts the saved current level.
    engine::Task<void> Init();
    void RefreshTargetDrink();
    void RefreshDrinkDataBase();
    // Ends the level; a second end while it has already ended does nothing. A defeat
    // still turns into a win when the last targets are met by the time it is shown.
    engine::Task<void> OnGameEnd(bool isWin);
    // The bench is full or a pair on the desk fits nowhere: a defeat, once the bench has
    // settled, if the level is still stuck then and not won.
    engine::Task<void> JudgeDefeat();
    // True while the level is being played: not ended, no revive on offer, not left.
    bool IsPlaying() const;
    // True once the last round's targets have been met (never in endless mode).
    bool TargetsMet() const;
    // The lock boxes on the bench changed (one opened or removed, or a tool put some
    // there): recounts the closed ones and, with none left, stops the keys.
    void OnLockBoxesChanged();
    // Removes the work bench with its cells, and the level's guide if it is open.
    void ClearAll();
    void ResetBattle();

    // The board's view of its level.
    WorkBench* GetWorkBench() override { return workBench_.get(); }
    // Presses on trays are ignored while paused, and once the level has ended or been left.
    bool IsPause() const override { return isPause_ || ended_ || left_; }
    void SetIsPause(bool pause) { isPause_ = pause; }
    // A tray that came from the desk landed. A tray dealt onto the board when the level
    // was set up (id kDealtTray) is already in place: no sorting, no desk change.
    static constexpr int kDealtTray = -1;
    void DeskReduce(GridIndex index, int id) override;
    void DeskTrayLost(int id) override;
    // A cleared group of `type`.
    void OnSomeTypeRemove(DrinkType type) override;
    void OnOpenBox(DrinkType type, GridIndex index) override;

    // Placed trays standing on the bench, row by row.
    std::vector<Tray*> GetTrayOnDesk() const;
    // A few random figures of `trays` for the idle animations.
    static std::vector<Drink*> GetAnimals(const std::vector<Tray*>& trays);
    // A few placed figures switch to a random idle animation, now and every 5 s.
    void RandomIdle();
    void TimingPlay();
    void CancelTimer();
    bool IdleTimerActive() const { return register_.IsActive(); }

    // The player turned the revive offer down: the level is lost.
    void OnReviveDeclined();

    Desk* GetDesk() const;
    LevelMode GetLevelMode() const { return levelMode_; }
    LevelResult Result() const { return result_; }
    int SumRemoveNum() const { return _sumRemoveNum; }
    bool CanRevive() const { return _canRevive; }
    // Key groups cleared while a closed lock box was left, and lock boxes opened by them.
    int KeyGroupsForLockBoxes() const { return keyGroupsForLockBoxes_; }
    int LockBoxesOpened() const { return lockBoxesOpened_; }
    // The coins the level would pay if it ended now.
    int Reward() const;
    void SetObserver(Observer* observer) { observer_ = observer; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static void DestroyCells(const WorkBench& bench);
    // Sorts from `sortFrom` when given, then counts the desk's tray `id` off.
    engine::Task<void> DeskReduceAsync(std::optional<GridIndex> sortFrom, int id);
    // Coins earned are paid when the level ends, with the rest of what the end saves; the
    // end dialog only shows them.
    void PayReward(int reward);
    void Win(int reward);
    void Lose(int reward);
    void OnRevive();
    void OnLeave();  // OnBackHome
    // A removal of any kind: a cleared group, or an obstacle (OnRefreshTarget).
    void CountRemoval(DrinkType type);
    void OnRefreshTarget(DrinkType type);
    // True when every landing and clear has been reported and no prop is acting.
    bool Settled() const;
    // The bench is full, or a pair waits on the desk and no column has room for it.
    bool Stuck() const;
    // The closed lock boxes on the bench.
    std::vector<LockBoxObs*> ClosedLockBoxes() const;

    std::shared_ptr<WorkBench> workBench_;  // shared with Init while its cells are made
    LevelMode levelMode_ = LevelMode::Normal;
    LevelResult result_ = LevelResult::Playing;
    int _sumRemoveNum = 0;
    bool _canRevive = false;
    bool isPause_ = false;
    bool ended_ = false;
    bool left_ = false;
    int keyGroupsForLockBoxes_ = 0;
    int lockBoxesOpened_ = 0;
    double startTime = 0.0;
    engine::TimerHandle register_;
    bool listensToBackHome_ = false;
    Observer* observer_ = nullptr;
};

}  // namespace game
