#pragma once
// The supply area below the work bench: three slots offering trays to drag onto the
// bench. When the last tray of a batch has left, a new batch of three is drawn from the
// level's supply tables (kept on the controller); now and then one slot holds a pair of
// trays on a carrier that must go onto two cells one above the other. The desk also
// runs one of the two defeat checks: a pair that no longer fits anywhere loses the level.
//
// Every tray it deals can be played: it holds one to six figures, never six of one kind
// (that would be a clear nobody made), and its figures are drawn from the level's pool,
// which each figure drawn lowers. A pool drawn dry is stocked again from the round's
// table, so the desk always deals.
//
// Tray ids are indices into `trays`: three slots plus one, because a pair takes two ids
// (its TwoTwo half first). References to trays and to the carrier read as absent once
// those objects are destroyed elsewhere (placed pair, cleared or struck tray).
//
// While enabled it answers the refresh prop (RefreshProp) and the way home (OnBackHome).
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/Tray.h"
#include "game/board/TrayType.h"

namespace engine {
class GameObject;
}

namespace game {

class BattleController;

class Desk : public engine::Component {
public:
    static constexpr int kSlots = 3;
    static constexpr double kInitDelaySeconds = 0.5;
    static constexpr double kSlideSeconds = 1.0;
    static constexpr float kDoubleTrayChance = 0.25f;
    static constexpr double kJudgeDelaySeconds = 0.1;
    static constexpr double kJudgeEndSeconds = 1.0;

    // Scene values.
    std::array<glm::vec3, kSlots> traysPos{{{-2.2f, 0.42f, -6.6f}, {0.0f, 0.42f, -6.6f}, {2.2f, 0.42f, -6.6f}}};
    glm::vec3 createOffset{0.0f, 0.0f, -3.0f};
    glm::vec3 doubleTrayOffset{0.0f, 0.0f, 0.7f};

    // Called once per level, after the bench is built: the first batch comes 0.5 s later.
    engine::Task<void> Init(BattleController* ctrl);
    // Draws a new batch of three slots (one of them a pair now and then).
    engine::Task<void> CreateTrays();
    // Tray `id` has left the desk for the bench.
    void ReduceTray(int id);
    // True when the desk's tray `id` has been placed and not yet counted off, whether it
    // still stands on the bench or a prop has destroyed it since. A placement reports a
    // while after the drop; by then a refresh may have given its id to a tray of a new
    // batch, which still waits (or to none).
    bool AwaitsReport(int id) const;
    // Counts the batches dealt: a refresh deals a new one.
    int Batch() const { return _createTraysNum; }
    // Asks the level to judge a defeat when a pair waits on the desk and no column has
    // room for it.
    engine::Task<void> JudgeEnd();
    // True when some column has two cells, one above the other, that a tray could land on.
    bool JudgeTwoTray() const;
    // The refresh prop: the waiting trays are replaced by a new batch.
    void RefreshDeskTray();
    // The last lock box has opened: keys leave the desk's trays; a tray left empty counts
    // as placed.
    void DestroyKey();
    // Destroys a waiting carrier.
    void OnBackHome();

    // Makes a tray of `kinds` for slot position `pos` (a pair's half hangs on the carrier,
    // which slides to `origin`) and gives it the next id.
    Tray* CreateATray(const glm::vec3& pos, const std::vector<int>& kinds, TrayType type, const glm::vec3& origin);

    // An extra single tray of `kinds` on the desk, kPutLift above slot `slot`'s place (over
    // any tray waiting there, so a press there picks the extra one), under the first free
    // id; null when all ids are taken. For tools that play set trays.
    static constexpr glm::vec3 kPutLift{0.0f, 0.8f, 0.0f};
    Tray* PutTray(const std::vector<int>& kinds, int slot);

    // The kinds of one new tray, drawn from the controller's supply tables.
    std::vector<int> CreateTrayDrinkInfo() const;
    std::vector<int> CreateEndlessDrinkInfo() const;
    // The number of figures of one new tray.
    int GetDrinkCount() const;
    // The count for the draw `r`: the first whose running sum of weights exceeds r, else 3;
    // always within 1 ... Tray::kCapacity.
    static int DrinkCountFor(const std::vector<std::pair<int, float>>& drinkDic, float r);
    // Trays the desk has dealt in its batches since the level started (a pair is two).
    int Dealt() const { return dealt_; }

    const std::array<engine::Ref<Tray>, kSlots + 1>& trays() const { return trays_; }
    const std::array<glm::vec3, kSlots>& TrayPos() const { return traysPos; }
    int trayNum() const { return _trayNum; }
    void SetTrayNum(int n) { _trayNum = n; }
    engine::GameObject* doubleTrayBottom() const;
    // Batches drawn since the level started; the endless supply does not vary with it.
    int createTraysNum() const { return _createTraysNum; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static bool IsId(int id) { return id >= 0 && id < kSlots + 1; }
    Tray* MakeTray(int id, const glm::vec3& pos, const std::vector<int>& kinds, TrayType type, const glm::vec3& origin);

    // Draws one figure kind from the pool, lowering its count; -1 when the pool has none.
    int DrawFromPool() const;
    // Turns six of one kind into five, or swaps one for another kind the pool offers.
    void BreakUpCompleteTray(std::vector<int>& kinds) const;

    int _trayNum = 0;
    int _createTraysNum = 0;
    int dealt_ = 0;
    std::array<engine::Ref<Tray>, kSlots + 1> trays_;
    // Which ids stand for a tray of the desk's not yet counted off. Their references read
    // absent for a placed tray destroyed before its report as for a forgotten one.
    std::array<bool, kSlots + 1> held_{};
    BattleController* _ctrl = nullptr;
    engine::Ref<engine::GameObject> doubleTrayBottom_;
};

}  // namespace game
