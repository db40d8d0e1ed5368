// Windowed frames at 540 x 960: engine update, drawing and the swap, waiting for the
// picture. The demo scene, and a battle reached as a player would (launch, hall, the
// start button) with a new player's save in a folder of its own. Meant for Mesa's
// software rasterizer limited to two threads without a display; unless set otherwise,
// this program sets SDL_VIDEODRIVER=offscreen and LP_NUM_THREADS=2 for itself. Skipped
// (with the reason) where no GL context can be made.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "content/demo/DemoScene.h"
#include "content/flow/GameScenes.h"
#include "content/flow/PlayerRoute.h"
#include "content/sound/SoundBank.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/Window.h"
#include "engine/input/Screen.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "game/flow/GameServices.h"
#include "game/flow/GameLauncher.h"
#include "game/scenes/SceneDefines.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// A window whose renderer draws `e`, closed (renderer first) when it goes.
class BenchWindow {
public:
    BenchWindow(engine::Engine& e, std::string* error) : e_(e) {
        engine::gl::WindowOptions options;
        options.vsync = false;
        window_ = engine::gl::Window::Open(options, error);
        auto renderer = window_ ? engine::gl::GlRenderer::Create(window_->gles(), error) : nullptr;
        if (!renderer) return;
        const glm::ivec2 drawable = window_->drawableSize();
        renderer->SetDrawableSize(drawable);
        engine::Screen::SetSize(drawable.x, drawable.y);
        renderer_ = renderer.get();
        e.SetRenderer(std::move(renderer));
    }
    ~BenchWindow() {
        if (renderer_) e_.SetRenderer(nullptr);  // its GL objects go while the context exists
    }
    bool open() const { return renderer_ != nullptr; }
    void Frame() {
        window_->PumpEvents(e_, renderer_);
        e_.Tick(kFrame);
        window_->Swap();
    }
    std::string size() const {
        const glm::ivec2 d = window_->drawableSize();
        return std::to_string(d.x) + "x" + std::to_string(d.y);
    }

private:
    engine::Engine& e_;
    std::unique_ptr<engine::gl::Window> window_;
    engine::gl::GlRenderer* renderer_ = nullptr;
};

void TimeFrames(benchmark::State& state, BenchWindow& window) {
    for (int i = 0; i < 5; ++i) window.Frame();  // textures and meshes uploaded before timing
    for (auto _ : state) window.Frame();
    state.SetLabel(window.size());
}

void BM_DemoFrame540x960(benchmark::State& state) {
    engine::Engine e;
    game::content::RegisterDemoScene(e.assets());
    if (!e.assets().LoadScene("Demo", engine::LoadSceneMode::Single)) {
        state.SkipWithError("no Demo scene");
        return;
    }
    std::string error;
    BenchWindow window(e, &error);
    if (!window.open()) {
        state.SkipWithError(("cannot draw here: " + error).c_str());
        return;
    }
    TimeFrames(state, window);
}
BENCHMARK(BM_DemoFrame540x960)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(3.0);

// The first level's battle as a new player meets it: the bench, the desk's trays with
// their figures, the battle screen over it.
void BM_BattleFrame540x960(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("cb-bench-" + std::to_string(std::random_device{}()));
    engine::Paths::Overrides folders;
    folders.dataDir = dir / "data";
    folders.configDir = dir / "config";
    {
        engine::Engine e;
        e.platform().SetPaths(engine::Paths::Resolve(folders));
        game::content::SoundBank::RegisterAll(e.assets());
        game::content::RegisterGameScenes(e.assets());
        e.assets().LoadScene(game::SceneDefines::Launch, engine::LoadSceneMode::Single);
        std::string error;
        BenchWindow window(e, &error);
        if (!window.open()) {
            state.SkipWithError(("cannot draw here: " + error).c_str());
        } else if (!game::content::PlayerRoute::Reach(e, "Battle", [&] { window.Frame(); }, &error)) {
            state.SkipWithError(error.c_str());
        } else {
            TimeFrames(state, window);
        }
        e.RequestQuit();
        game::GameServices::Release();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_BattleFrame540x960)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
