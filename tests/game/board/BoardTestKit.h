#pragma once
// A headless board for tests: an engine with a stepped clock, a built work bench, a
// controller that records what the board tells it (and, like the battle controller,
// sorts on DeskReduce), and helpers to make trays and obstacles from letters.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/board/Drink.h"
#include "game/board/Grid.h"
#include "game/board/IBoardController.h"
#include "game/board/StuffBase.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/data/EventManager.h"

namespace game::testkit {

// A..G are the kinds 0..6, K the key.
inline DrinkType Kind(char c) { return c == 'K' ? DrinkType::Key : static_cast<DrinkType>(c - 'A'); }

inline std::string Letters(const std::vector<DrinkType>& kinds) {
    std::string out;
    for (DrinkType k : kinds) out += k == DrinkType::Key ? 'K' : static_cast<char>('A' + static_cast<int>(k));
    return out;
}

inline std::string Letters(const Tray& tray) {
    std::vector<DrinkType> kinds;
    for (const auto& d : tray.Drinks()) kinds.push_back(d->Type());
    return Letters(kinds);
}

class RecordingController : public IBoardController {
public:
    struct Call {
        std::string what;  // "DeskReduce", "DeskTrayLost", "OnSomeTypeRemove", "OnOpenBox"
        GridIndex index;
        int id = 0;
        DrinkType kind = DrinkType::Udon;
        double time = 0.0;
    };

    explicit RecordingController(WorkBench& bench) : bench_(bench) {}

    WorkBench* GetWorkBench() override { return &bench_; }
    bool IsPause() const override { return false; }
    void DeskReduce(GridIndex index, int id) override {
        calls.push_back({"DeskReduce", index, id, DrinkType::Udon, engine::Time::time()});
        if (sortOnDeskReduce) bench_.Classify(index);
    }
    void DeskTrayLost(int id) override { calls.push_back({"DeskTrayLost", {}, id, DrinkType::Udon, engine::Time::time()}); }
    void OnSomeTypeRemove(DrinkType kind) override {
        calls.push_back({"OnSomeTypeRemove", {}, 0, kind, engine::Time::time()});
    }
    void OnOpenBox(DrinkType kind, GridIndex index) override {
        calls.push_back({"OnOpenBox", index, 0, kind, engine::Time::time()});
    }

    std::vector<Call> Calls(const std::string& what) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what) out.push_back(c);
        return out;
    }

    std::vector<Call> calls;
    bool sortOnDeskReduce = true;

private:
    WorkBench& bench_;
};

// An obstacle that records the hits it takes and reports itself gone at once.
class RecordingObstacle : public StuffBase {
public:
    void DestroyThis(std::function<void()> callback) override {
        if (hits) hits->push_back(Index());
        if (callback) callback();
    }
    std::vector<GridIndex>* hits = nullptr;
};

class BoardTest : public testing::Test {
protected:
    BoardTest() : ctrl(bench) {
        EventManager::ResetInstance();
        auto built = bench.Init();
        EXPECT_TRUE(built.IsDone());
    }
    ~BoardTest() override { EventManager::ResetInstance(); }

    Grid& Cell(int row, int column) { return *bench.GridAt({row, column}); }

    // A tray made on the desk with the figures `letters`.
    Tray* MakeTray(const std::string& letters, int id = 0, TrayType type = TrayType::One) {
        std::vector<int> kinds;
        for (char c : letters) kinds.push_back(static_cast<int>(Kind(c)));
        auto* tray = engine::GameObject::Create("Tray")->AddComponent<Tray>();
        tray->Init(&ctrl, {0.0f, 0.0f, -6.0f}, kinds, id, type);
        return tray;
    }

    // A tray placed on (row, column) without sorting, as if the board had been dealt.
    Tray* Put(const std::string& letters, int row, int column) {
        ctrl.sortOnDeskReduce = false;
        Tray* tray = MakeTray(letters);
        tray->PlaceOn(Cell(row, column));
        Advance(0.25);
        ctrl.sortOnDeskReduce = true;
        ctrl.calls.clear();
        return tray;
    }

    RecordingObstacle* PutObstacle(StuffType type, int row, int column, bool canPlace) {
        auto* obstacle = engine::GameObject::Create(std::string(EnumName(type)))->AddComponent<RecordingObstacle>();
        obstacle->Init(type, 1, {row, column});
        obstacle->SetIsCanPlace(canPlace);
        obstacle->hits = &hits;
        Cell(row, column).SetStuff(obstacle);
        return obstacle;
    }

    // Steps the game clock by `seconds`, rounded to whole frames.
    void Advance(double seconds) {
        for (long n = std::lround(seconds / kFrame); n > 0; --n) engine.Tick(static_cast<float>(kFrame));
    }

    static constexpr double kFrame = 0.05;
    engine::Engine engine;
    WorkBench bench;
    RecordingController ctrl;
    std::vector<GridIndex> hits;
};

}  // namespace game::testkit
