// One windowed frame of the demo scene at 540 x 960: engine update, drawing and the
// swap that waits for the picture. Meant for Mesa's software rasterizer limited to two
// threads without a display; unless set otherwise, this program sets
// SDL_VIDEODRIVER=offscreen and LP_NUM_THREADS=2 for itself. Skipped (with the reason)
// where no GL context can be made.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "content/demo/DemoScene.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/Window.h"
#include "engine/input/Screen.h"

namespace {

void BM_DemoFrame540x960(benchmark::State& state) {
    engine::Engine e;
    game::content::RegisterDemoScene(e.assets());
    if (!e.assets().LoadScene("Demo", engine::LoadSceneMode::Single)) {
        state.SkipWithError("no Demo scene");
        return;
    }
    engine::gl::WindowOptions options;
    options.vsync = false;
    std::string error;
    auto window = engine::gl::Window::Open(options, &error);
    auto renderer = window ? engine::gl::GlRenderer::Create(window->gles(), &error) : nullptr;
    if (!renderer) {
        state.SkipWithError(("cannot draw here: " + error).c_str());
        return;
    }
    const glm::ivec2 drawable = window->drawableSize();
    renderer->SetDrawableSize(drawable);
    engine::Screen::SetSize(drawable.x, drawable.y);
    engine::gl::GlRenderer* gl = renderer.get();
    e.SetRenderer(std::move(renderer));
    for (int i = 0; i < 5; ++i) {  // textures and meshes uploaded before timing
        e.Tick(1.0f / 30.0f);
        window->Swap();
    }
    for (auto _ : state) {
        window->PumpEvents(e, gl);
        e.Tick(1.0f / 30.0f);
        window->Swap();
    }
    state.SetLabel(std::to_string(drawable.x) + "x" + std::to_string(drawable.y));
    e.SetRenderer(nullptr);  // its GL objects go while the context exists
}
BENCHMARK(BM_DemoFrame540x960)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
