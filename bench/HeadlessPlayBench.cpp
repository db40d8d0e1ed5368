// The game headless, as tests, bots and balancing run it:
// - one frame of the engine and the game (no drawing) in a busy battle: all 24 cells
//   with trays, figures walking between slots and playing idle animations, "+1" tips
//   flying and the target icons pulsing;
// - the balancing bot playing whole levels: plays per second and game seconds per wall
//   second, on one core.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "tools/bot/BotPlayer.h"
#include "tools/scenario/Scenario.h"
#include "tools/scenario/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle_screens/WinTipDialog.h"
#include "game/board/Drink.h"
#include "game/board/Grid.h"
#include "game/board/Tray.h"
#include "game/board/WorkBench.h"
#include "game/level/BattleController.h"
#include "game/level/Target.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/WinTipDialogCtx.h"

namespace {

using game::tools::Scenario;

constexpr float kFrame = 1.0f / 30.0f;
// Every this many frames the board is stirred again (outside the timing).
constexpr int kStirFrames = 10;

// Every cell with a tray of two to five figures of mixed kinds: none full, none of one
// kind, so nothing clears and the bench stays full.
Scenario BusyBench() {
    Scenario s;
    s.level = 2;
    s.layout = false;
    for (int r = 0; r < game::WorkBench::_row; ++r)
        for (int c = 0; c < game::WorkBench::_column; ++c) {
            std::vector<game::DrinkType> tray;
            const int count = 2 + (r + c) % 4;
            for (int k = 0; k < count; ++k) tray.push_back(static_cast<game::DrinkType>((r * 4 + c + k) % 6));
            s.board.push_back({{r, c}, tray, game::StuffType::None, 1});
        }
    game::tools::ScenarioStep settle;
    settle.kind = game::tools::ScenarioStep::Kind::Wait;
    settle.seconds = 1.0;
    s.steps.push_back(settle);
    return s;
}

// In every loaded scene and among the objects kept across scenes (the dialogs).
template <class T>
std::vector<T*> Everywhere(engine::Engine& e) {
    std::vector<engine::Scene*> scenes = e.scenes().loadedScenes();
    scenes.push_back(&e.scenes().dontDestroyScene());
    std::vector<T*> out;
    for (engine::Scene* scene : scenes)
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (T* c : root->GetComponentsInChildren<T>()) out.push_back(c);
    return out;
}

// Figures walk to other slots, a few switch to an idle animation, the target icons pulse
// and a "+1" tip flies from a cell.
void Stir(engine::Engine& e, game::BattleController& battle, int round) {
    game::WorkBench& bench = *battle.GetWorkBench();
    for (int r = 0; r < game::WorkBench::_row; ++r)
        for (int c = 0; c < game::WorkBench::_column; ++c) {
            const game::Tray* tray = bench.GridAt({r, c})->GetTray();
            if (!tray) continue;
            size_t slot = static_cast<size_t>(round + r + c);
            for (const auto& d : tray->Drinks())
                if (d)
                    engine::tween::LocalMove(d->transform(), game::Tray::DrinkPos[slot++ % game::Tray::kCapacity],
                                             game::Tray::kFigureMoveSeconds);
        }
    battle.RandomIdle();
    for (game::Target* t : Everywhere<game::Target>(e)) t->Anim();
    auto tip = std::make_shared<game::WinTipDialogCtx>();
    tip->tipText = "+1";
    tip->origin = bench.GridAt({round % 6, round % 4})->GridPos();
    game::DialogUtil::ShowDialog<game::WinTipDialog>(tip, game::DialogShowOption::kToast);
}

void BM_BusyBattleFrame(benchmark::State& state) {
    const Scenario scenario = BusyBench();
    std::vector<double> ms;
    game::tools::ScenarioWatcher watcher;
    watcher.finished = [&](engine::Engine& e) {
        game::BattleController* battle = nullptr;
        for (auto* b : Everywhere<game::BattleController>(e)) battle = b;
        if (!battle) {
            state.SkipWithError("no battle");
            return;
        }
        int frame = 0;
        for (auto _ : state) {
            if (frame % kStirFrames == 0) {
                state.PauseTiming();
                Stir(e, *battle, frame / kStirFrames);
                state.ResumeTiming();
            }
            const auto start = std::chrono::steady_clock::now();
            e.Tick(kFrame);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            ++frame;
        }
    };
    game::tools::RunScenario(scenario, watcher);
    if (ms.empty()) return;
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    state.counters["frame_median_ms"] = ms[ms.size() / 2];
}
BENCHMARK(BM_BusyBattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Levels 1 to 5 in turn, a new seed each play.
void BM_BotLevelPlay(benchmark::State& state) {
    double gameSeconds = 0.0;
    int plays = 0;
    for (auto _ : state) {
        const auto run = game::tools::BotPlayer::Play(1 + plays % 5, 1 + plays);
        gameSeconds += run.gameSeconds;
        ++plays;
    }
    state.counters["plays_per_s"] = benchmark::Counter(plays, benchmark::Counter::kIsRate);
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotLevelPlay)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

}  // namespace

int main(int argc, char** argv) {
    engine::log::Init();
    spdlog::set_level(spdlog::level::err);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
